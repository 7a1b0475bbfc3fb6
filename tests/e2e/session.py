"""A hermetic desktop session for the end-to-end runs: its own virtual display, session bus,
runtime folder and home, so that nothing a machine happens to have installed or running (a
desktop's bus, dbus-x11's autolaunch, a user's font cache) changes what a test sees.

    with Session() as s:
        subprocess.run([program], env=s.env)

With accessibility=True the session also has an accessibility bus, switched on the way a screen
reader switches it on (org.a11y.Status.ScreenReaderEnabled), so the programs are tested on the
road a pupil's screen reader takes, not on a switch only tests use.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import tempfile


class SessionError(Exception):
    pass


def _read_line(fd, what):
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 256)
        if not chunk:
            raise SessionError(what + " did not start")
        data += chunk
    os.close(fd)
    return data.decode().strip()


def _die_with_parent():
    # A test killed on its timeout cannot end its servers; the kernel ends them instead.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _start_reporting(argv, what, flag, env=None):
    # Both servers print their address on a pipe once they are ready: no polling, no races.
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(argv + [flag, str(write_end)], pass_fds=[write_end], env=env,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True,
                            preexec_fn=_die_with_parent)
    os.close(write_end)
    try:
        return proc, _read_line(read_end, what)
    except SessionError:
        proc.kill()
        proc.wait()
        raise


def _enable_accessibility(address):
    """Starts the accessibility bus on the session bus at `address` and tells every program, as
    a screen reader does, that one is listening. Returns the accessibility bus's address."""
    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib

    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
             | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    try:
        bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                          "Set", GLib.Variant("(ssv)", ("org.a11y.Status", prop,
                                                        GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, 10000, None)
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000,
                              None)
        bus.close_sync(None)
    except GLib.Error as e:
        raise SessionError("the accessibility bus did not start: " + e.message)
    return reply.unpack()[0]


class Session:
    def __init__(self, screen="1280x1024x24", extra_env=None, accessibility=False):
        self.screen = screen
        self.extra_env = extra_env or {}
        self.accessibility = accessibility
        self.env = None
        self.display = None
        self.home = None
        self.runtime = None
        self.scratch = None
        self.a11y_address = None
        self._root = None
        self._procs = []

    def __enter__(self):
        # Home, runtime folder and the test's own files (traces) side by side, so that the home
        # holds only what the programs write there: nothing.
        self._root = tempfile.mkdtemp(prefix="quiz-e2e-")
        self.home, self.runtime, self.scratch = (os.path.join(self._root, d)
                                                 for d in ("home", "runtime", "scratch"))
        for folder in (self.home, self.runtime, self.scratch):
            os.mkdir(folder, 0o700)
        runtime = self.runtime
        try:
            xvfb, number = _start_reporting(
                ["Xvfb", "-screen", "0", self.screen, "-nolisten", "tcp", "-noreset"],
                "Xvfb", "-displayfd")
            self._procs.append(xvfb)
            self.display = ":" + number
            base = {"DISPLAY": self.display, "HOME": self.home, "XDG_RUNTIME_DIR": runtime,
                    "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8"}
            # The services the bus starts (the accessibility bus) get the session's display and
            # home, not the test runner's.
            bus, address = _start_reporting(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile"], "the session bus",
                "--print-address", env=base)
            self._procs.append(bus)
            # A sanitizer build's settings reach the programs it tests.
            sanitizers = {k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")}
            self.env = dict(base, DBUS_SESSION_BUS_ADDRESS=address, **sanitizers,
                            **self.extra_env)
            if self.accessibility:
                self.a11y_address = _enable_accessibility(address)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def home_files(self):
        """Everything under the home, as paths relative to it."""
        found = []
        for top, dirs, files in os.walk(self.home):
            found += [os.path.relpath(os.path.join(top, n), self.home) for n in dirs + files]
        return sorted(found)

    def adopt(self, proc):
        """Ends `proc` with the session, should a test leave it running."""
        self._procs.append(proc)
        return proc

    def __exit__(self, *exc):
        # Newest first: programs before the bus they talk to, the bus before the display.
        for proc in reversed(self._procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except (ProcessLookupError, PermissionError):
                    proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        self._procs.clear()
        if self._root:
            shutil.rmtree(self._root, ignore_errors=True)
            self._root = None
        return False
