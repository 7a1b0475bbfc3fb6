#!/usr/bin/python3
"""A Windows program has no console: where it cannot start (here: its platform plugin is gone
from the folder), the line that says why is shown in a message box named by the program, and the
program ends with code 1 once the box is closed.

    start_failure_test.py WINDOWS_BUILD_DIR

Skipped (77) where Wine is not installed."""

import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from desktop_e2e import save_png  # noqa: E402
from program_e2e import Failure, wait_for  # noqa: E402
from session import Session  # noqa: E402
from Xlib import X, display  # noqa: E402
from Xlib.ext import xtest  # noqa: E402
import wine  # noqa: E402
from program_e2e import windows_named as named  # noqa: E402

PROGRAM = "quiz-keyboard"


def run(build):
    with Session() as session:
        wine.prepare(session)
        folder = os.path.join(session.scratch, "damaged")
        shutil.copytree(os.path.join(build, "dist"), folder)
        shutil.rmtree(os.path.join(folder, "platforms"))
        out = open(os.path.join(session.scratch, "output"), "w+b")
        proc = session.adopt(wine.start(session, os.path.join(folder, PROGRAM + ".exe"),
                                        stdout=out))
        dpy = display.Display(session.display)
        try:
            # Qt says it first, in a box of its own words; the program's box names the file.
            boxes = 0
            while proc.poll() is None and boxes < 3:
                try:
                    box = wait_for(lambda: named(dpy, PROGRAM) or proc.poll() is not None,
                                   "a message box named by the program", 60)
                except Failure:
                    break
                if box is True:
                    break
                boxes += 1
                folder = os.environ.get("QUIZ_E2E_SHOTS")
                if folder:
                    g = box[0].get_geometry()
                    save_png(os.path.join(folder, f"start-failure-box-{boxes}.png"), g.width,
                             box[0].get_image(0, 0, g.width, g.height, X.ZPixmap,
                                              0xFFFFFFFF).data)
                # Its OK button, centred along the bottom edge.
                g = box[0].get_geometry()
                xtest.fake_input(dpy, X.MotionNotify, x=g.x + g.width // 2,
                                 y=g.y + g.height - 20)
                dpy.sync()
                time.sleep(0.1)
                xtest.fake_input(dpy, X.ButtonPress, 1)
                xtest.fake_input(dpy, X.ButtonRelease, 1)
                dpy.sync()
                gone = box[0].id
                wait_for(lambda: gone not in [w.id for w in named(dpy, PROGRAM)]
                         or proc.poll() is not None, "the box to close", 30)
            if boxes < 2:
                raise Failure(f"{boxes} message boxes, not Qt's and the program's")
            try:
                code = proc.wait(30)
            except subprocess.TimeoutExpired:
                raise Failure("the program did not end once its boxes were closed")
            out.seek(0)
            said = out.read().decode(errors="replace")
            if code != 1:
                raise Failure(f"exit code {code}, not 1; it said:\n{said}")
            if "platforms\\qwindows.dll" not in said:
                raise Failure(f"the line does not name the missing plugin:\n{said}")
        finally:
            dpy.close()
            wine.end(session)


if __name__ == "__main__":
    sys.exit(wine.main_of(__doc__, run, "ok: the failure shown in a message box, exit code 1"))
