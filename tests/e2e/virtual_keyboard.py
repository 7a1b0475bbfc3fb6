"""Keys for a native Wayland window: one virtual keyboard (zwp_virtual_keyboard_v1, which sway
and other wlroots compositors offer) that lives as long as the run, spoken over the Wayland wire
protocol directly. A keyboard made afresh for every key (wtype) makes the compositor take the
keyboard focus away and give it back each time, which the window sees as losing its activation.

    keys = VirtualKeyboard(socket_path, keymap_text)
    keys.press("shift+Tab")
"""

import os
import socket
import struct
import time

# evdev key codes
CODES = {
    "Escape": 1, "Tab": 15, "Return": 28, "Control_L": 29, "Shift_L": 42, "Alt_L": 56,
    "space": 57, "F10": 68, "Home": 102, "Up": 103, "Prior": 104, "Left": 105, "Right": 106,
    "End": 107, "Down": 108, "Next": 109,
}
MODIFIERS = {"shift": ("Shift_L", 1), "ctrl": ("Control_L", 4), "alt": ("Alt_L", 8)}
KEYMAP_XKB_V1 = 1


class Error(Exception):
    pass


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class VirtualKeyboard:
    def __init__(self, socket_path, keymap):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(socket_path)
        self.next_id = 2
        self.buffer = b""
        registry = self._new_id()
        self._send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
        globals_ = {}
        for object_id, opcode, body in self._roundtrip():
            if object_id == registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("<II", body)
                interface = body[8:8 + length - 1].decode()
                globals_[interface] = name
        for interface in ("wl_seat", "zwp_virtual_keyboard_manager_v1"):
            if interface not in globals_:
                raise Error(f"the compositor offers no {interface}")
        seat = self._bind(registry, globals_["wl_seat"], "wl_seat", 1)
        manager = self._bind(registry, globals_["zwp_virtual_keyboard_manager_v1"],
                             "zwp_virtual_keyboard_manager_v1", 1)
        self.keyboard = self._new_id()
        self._send(manager, 0, struct.pack("<II", seat, self.keyboard))
        data = keymap.encode() + b"\0"
        fd = os.memfd_create("keymap")
        os.write(fd, data)
        self._send(self.keyboard, 0, struct.pack("<II", KEYMAP_XKB_V1, len(data)), fds=[fd])
        os.close(fd)
        self._roundtrip()
        # The first key after the key map can be lost while the client takes it in.
        self._key(CODES["Shift_L"])
        self._roundtrip()
        time.sleep(0.2)
        self.started = time.monotonic()

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def _bind(self, registry, name, interface, version):
        new = self._new_id()
        self._send(registry, 0, struct.pack("<I", name) + _string(interface) +
                   struct.pack("<II", version, new))
        return new

    def _send(self, object_id, opcode, body, fds=()):
        message = struct.pack("<II", object_id, (8 + len(body)) << 16 | opcode) + body
        if fds:
            self.sock.sendmsg([message], [(socket.SOL_SOCKET, socket.SCM_RIGHTS,
                                           struct.pack(f"<{len(fds)}i", *fds))])
        else:
            self.sock.sendall(message)

    def _roundtrip(self):
        """Every event until the compositor has handled all sent so far."""
        callback = self._new_id()
        self._send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        events = []
        while True:
            while len(self.buffer) < 8:
                chunk = self.sock.recv(65536)
                if not chunk:
                    raise Error("the compositor closed the connection")
                self.buffer += chunk
            object_id, size_opcode = struct.unpack_from("<II", self.buffer)
            size = size_opcode >> 16
            while len(self.buffer) < size:
                self.buffer += self.sock.recv(65536)
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            opcode = size_opcode & 0xffff
            if object_id == 1 and opcode == 0:  # wl_display.error
                _, code, length = struct.unpack_from("<III", body)
                raise Error(f"protocol error {code}: {body[12:12 + length - 1].decode()}")
            if object_id == callback:
                return events
            events.append((object_id, opcode, body))

    def _now(self):
        return int((time.monotonic() - getattr(self, "started", time.monotonic())) * 1000)

    def _key(self, code):
        for state in (1, 0):
            self._send(self.keyboard, 1, struct.pack("<III", self._now(), code, state))

    def _modifiers(self, mask):
        self._send(self.keyboard, 2, struct.pack("<IIII", mask, 0, 0, 0))

    def press(self, combo):
        """`combo` as "Tab", "shift+Tab", "ctrl+Next"."""
        *mods, key = combo.split("+")
        mask = 0
        for m in mods:
            name, bit = MODIFIERS[m]
            self._send(self.keyboard, 1, struct.pack("<III", self._now(), CODES[name], 1))
            mask |= bit
        if mask:
            self._modifiers(mask)
        self._key(CODES[key])
        for m in reversed(mods):
            self._send(self.keyboard, 1,
                       struct.pack("<III", self._now(), CODES[MODIFIERS[m][0]], 0))
        if mask:
            self._modifiers(0)
        self._roundtrip()

    def give_focus(self, caption):
        pass  # the compositor gives it back as a window above closes

    def close(self):
        self.sock.close()
