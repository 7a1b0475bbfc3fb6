#!/usr/bin/python3
"""Start-up under Wine on Xvfb: each program of the Windows build against a stock Qt window
built the same way (tests/bench/bare_window.cpp), timed from exec to the first frame drawn
(the window mapped with more than one colour in it, looked at every 5 ms). Warm: the prefix's
Wine server already runs; cold: it is ended before each start. Printed: the median, least and
greatest of ROUNDS starts each, in seconds.

    startup_bench.py WINDOWS_BUILD_DIR [PROGRAM ...]   (default: quiz-keyboard quiz-internet)
"""

import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from Xlib import X, display  # noqa: E402

import expectations  # noqa: E402
from session import Session  # noqa: E402
import wine  # noqa: E402
from program_e2e import windows_named as named  # noqa: E402

ROUNDS = int(os.environ.get("ROUNDS", "10"))


def first_frame(session, dpy, exe, caption):
    started = time.monotonic()
    proc = wine.start(session, exe)
    try:
        while time.monotonic() - started < 30:
            for w in named(dpy, caption):
                g = w.get_geometry()
                data = w.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
                if data != data[:4] * (len(data) // 4):
                    return time.monotonic() - started
            time.sleep(0.005)
        raise RuntimeError(f"{exe}: no frame in 30 s")
    finally:
        proc.kill()
        proc.wait()


def main():
    build = sys.argv[1]
    programs = sys.argv[2:] or ["quiz-keyboard", "quiz-internet"]
    subjects = [(os.path.join(build, "bin", "bare-window.exe"), "bare-window", "a stock Qt window")]
    subjects += [(os.path.join(build, "dist", p + ".exe"), expectations.of(p).caption, p)
                 for p in programs]
    with Session() as session:
        wine.prepare(session)
        dpy = display.Display(session.display)
        print("| window | warm: median (least-greatest) | cold: median (least-greatest) |")
        print("|---|---|---|")
        for exe, caption, what in subjects:
            figures = {}
            for mode in ("warm", "cold"):
                times = []
                for _ in range(ROUNDS):
                    if mode == "cold":
                        wine.end(session)
                        time.sleep(0.5)
                    else:  # the server up, the files read
                        first_frame(session, dpy, exe, caption)
                    times.append(first_frame(session, dpy, exe, caption))
                figures[mode] = (f"{statistics.median(times):.2f} s "
                                 f"({min(times):.2f}-{max(times):.2f})")
            print(f"| {what} | {figures['warm']} | {figures['cold']} |")
        dpy.close()
        wine.end(session)


if __name__ == "__main__":
    sys.exit(main())
