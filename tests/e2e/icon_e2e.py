#!/usr/bin/python3
"""The window icons a task bar shows: each program installed the freedesktop way shows its own
icon, the one its menu entry shows, and so no two programs look alike; a program whose icon is
not installed shows the built-in emblem.

    icon_e2e.py BUILD_DIR PROGRAM...
"""

import os
import subprocess
import sys
import tempfile

from Xlib import Xatom, display

import expectations
import program_e2e
from program_e2e import Failure, send_close_request, wait_for, windows_named
from session import Session


def icons_of(dpy, window):
    """_NET_WM_ICON as {(width, height): pixels}."""
    prop = window.get_full_property(dpy.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
    data = list(prop.value) if prop else []
    found = {}
    while len(data) >= 2:
        w, h = data[0], data[1]
        found[(w, h)] = tuple(data[2:2 + w * h])
        data = data[2 + w * h:]
    return found


def window_icons(session, path, data_dirs):
    """Starts the program, reads its main window's icons, closes it: exit 0, nothing said."""
    name = os.path.basename(path)
    env = dict(session.env, XDG_DATA_DIRS=data_dirs)
    proc = session.adopt(subprocess.Popen([path], env=env, stdout=subprocess.PIPE,
                                          stderr=subprocess.PIPE))
    dpy = display.Display(session.display)
    try:
        caption = expectations.of(path).caption
        window = wait_for(lambda: windows_named(dpy, caption), f"the window of {name}")[0]
        icons = wait_for(lambda: icons_of(dpy, window), f"the icon of {name}")
        send_close_request(dpy, window)
        dpy.sync()  # the request reaches the server before the connection goes
    finally:
        dpy.close()
    try:
        out, err = proc.communicate(timeout=program_e2e.TIMEOUT)
    except subprocess.TimeoutExpired:
        proc.kill()
        raise Failure(f"{name} did not end after a close request")
    if proc.returncode != 0 or err:
        raise Failure(f"{name}: exit code {proc.returncode}, standard error {err.decode()!r}")
    return icons


def main():
    build, programs = sys.argv[1], [os.path.abspath(p) for p in sys.argv[2:]]
    with tempfile.TemporaryDirectory() as prefix, Session() as session:
        for path in programs:
            subprocess.run(["cmake", "--install", build, "--prefix", prefix, "--component",
                            os.path.basename(path)], check=True, stdout=subprocess.DEVNULL)
        installed = os.path.join(prefix, "share") + ":/usr/share"
        failures = []
        seen = {}
        try:
            builtin = window_icons(session, programs[0], "/usr/share")
            # The built-in emblem at whole multiples, pixels kept square.
            if sorted(builtin) != [(32, 32), (64, 64), (96, 96), (128, 128)]:
                failures.append(f"the built-in icon comes at {sorted(builtin)}")
            for path in programs:
                icons = window_icons(session, path, installed)
                name = os.path.basename(path)
                small = icons.get((32, 32))
                if not small:
                    failures.append(f"{name}'s window icon has no 32 x 32 size: {sorted(icons)}")
                elif small == builtin.get((32, 32)):
                    failures.append(f"{name}'s window shows the built-in icon, not its own")
                elif small in seen:
                    failures.append(f"{name}'s window icon is {seen[small]}'s")
                else:
                    seen[small] = name
                if any(w > 64 for w, _ in icons):
                    failures.append(f"{name}'s window icon carries sizes a task bar never shows: "
                                    f"{sorted(icons)}")
        except Failure as e:
            failures.append(str(e))
    for f in failures:
        print("FAIL", f)
    if not failures:
        print(f"ok {len(programs)} programs, {len(seen)} different window icons")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
