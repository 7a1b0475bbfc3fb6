#!/usr/bin/python3
"""The Windows installer under Wine, as a lab's administrator uses it: /S installs every file of
the Windows folder into Program Files and one Start-menu shortcut a program for all users, a
shortcut starts its program, and the uninstaller (/S) leaves nothing behind: no file, no folder,
no shortcut, no entry in the list of programs.

    installer_test.py WINDOWS_BUILD_DIR

Skipped (77) where Wine is not installed."""

import glob
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from program_e2e import Failure, send_close_request, wait_for  # noqa: E402
from session import Session  # noqa: E402
from Xlib import display  # noqa: E402
import expectations  # noqa: E402
import wine  # noqa: E402
from program_e2e import windows_named as named  # noqa: E402

MENU_FOLDER = "Тесты по информатике"
KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\quizzes"
STARTED = "quiz-keyboard"


def files_under(top):
    found = set()
    for folder, _, names in os.walk(top):
        found |= {os.path.relpath(os.path.join(folder, n), top) for n in names}
    return found


def run(build):
    dist = os.path.join(build, "dist")
    installers = glob.glob(os.path.join(build, "quizzes-*-windows-setup.exe"))
    if len(installers) != 1:
        raise Failure(f"{len(installers)} installers in {build}")
    with Session() as session:
        prefix = wine.prepare(session)
        env = session.env
        try:
            started = time.monotonic()
            code = subprocess.run(["wine", installers[0], "/S"], env=env, timeout=120).returncode
            if code != 0:
                raise Failure(f"the installer ended with code {code}")
            subprocess.run(["wineserver", "-w"], env=env, timeout=120)
            print(f"installed in {time.monotonic() - started:.1f} s")
            target = os.path.join(prefix, "drive_c", "Program Files", "Quizzes")
            want = files_under(dist) | {"uninstall.exe"}
            got = files_under(target)
            if got != want:
                raise Failure(f"installed {sorted(got ^ want)} unlike the Windows folder")
            for name in want - {"uninstall.exe"}:
                with open(os.path.join(dist, name), "rb") as a, \
                        open(os.path.join(target, name), "rb") as b:
                    if a.read() != b.read():
                        raise Failure(f"{name} was installed changed")
            menu = os.path.join(prefix, "drive_c", "ProgramData", "Microsoft", "Windows",
                                "Start Menu", "Programs", MENU_FOLDER)
            programs = sorted(n[:-4] for n in want if n.startswith("quiz-") and n.endswith(".exe"))
            links = sorted(glob.glob(os.path.join(menu, "*.lnk")))
            if len(links) != len(programs):
                raise Failure(f"{len(links)} shortcuts in the Start menu for {len(programs)} "
                              f"programs: {[os.path.basename(n) for n in links]}")
            found = {}
            for link in links:
                with open(link, "rb") as f:
                    data = f.read()
                for p in programs:
                    exe = p + ".exe"
                    if exe.encode() in data or exe.encode("utf-16-le") in data:
                        found[p] = link
            if sorted(found) != programs:
                raise Failure(f"no shortcut starts {sorted(set(programs) - set(found))}")
            if subprocess.run(["wine", "reg", "query", KEY], env=env, capture_output=True,
                              timeout=60).returncode != 0:
                raise Failure("no entry in the list of programs")

            # A shortcut, opened as Explorer opens it, starts its program.
            caption = expectations.of(STARTED).caption
            windows_path = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\" + \
                MENU_FOLDER + "\\" + os.path.basename(found[STARTED])
            subprocess.Popen(["wine", "start", windows_path], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            dpy = display.Display(session.display)
            try:
                window = wait_for(lambda: named(dpy, caption), "the program's window", 60)[0]
                send_close_request(dpy, window)
                wait_for(lambda: not named(dpy, caption), "the program to end", 30)
            finally:
                dpy.close()

            uninstaller = "C:\\Program Files\\Quizzes\\uninstall.exe"
            code = subprocess.run(["wine", uninstaller, "/S"], env=env, timeout=120).returncode
            if code != 0:
                raise Failure(f"the uninstaller ended with code {code}")
            # It runs on from a copy of itself, so that it can remove its own file.
            wait_for(lambda: not os.path.exists(target), "the installation folder to go", 60)
            subprocess.run(["wineserver", "-w"], env=env, timeout=120)
            left = [p for p in (target, menu) if os.path.exists(p)]
            if left:
                raise Failure(f"the uninstaller left {left}")
            if subprocess.run(["wine", "reg", "query", KEY], env=env, capture_output=True,
                              timeout=60).returncode == 0:
                raise Failure("the entry in the list of programs is still there")
        finally:
            wine.end(session)


if __name__ == "__main__":
    sys.exit(wine.main_of(__doc__, run, "ok: installed, started from its shortcut, uninstalled without a trace"))
