#!/usr/bin/python3
"""Start-up of the real programs: time from exec to the main window on screen, and peak memory,
each program started RUNS times in a virtual display. Prints a Markdown table."""

import os
import statistics
import subprocess
import sys
import time

from Xlib import display

import program_e2e as e2e
from session import Session

RUNS = int(os.environ.get("RUNS", "10"))


def measure(path, caption, disp, env):
    dpy = display.Display(disp)
    start = time.monotonic()
    proc = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = e2e.wait_for(lambda: e2e.windows_named(dpy, caption), "the main window")[0]
    shown = time.monotonic() - start
    time.sleep(0.2)
    with open(f"/proc/{proc.pid}/status") as status:
        peak = next(int(l.split()[1]) for l in status if l.startswith("VmHWM:"))
    e2e.send_close_request(dpy, window)
    proc.wait(e2e.TIMEOUT)
    dpy.close()
    return shown, peak


def main(build_dir):
    with Session() as session:
        table(build_dir, session.display, session.env)


def table(build_dir, disp, env):
    print("| program | start to window, median ms (min-max) | peak resident memory, MiB |")
    print("|---|---|---|")
    for name, row in e2e.PROGRAMS.items():
        path = os.path.join(build_dir, "quizzes", name, name)
        if not os.path.exists(path):
            continue
        runs = [measure(path, row[0], disp, env) for _ in range(RUNS)]
        times = [shown * 1000 for shown, _ in runs]
        rss = max(peak for _, peak in runs) / 1024
        print(f"| {name} | {statistics.median(times):.0f} ({min(times):.0f}-{max(times):.0f}) "
              f"| {rss:.1f} |")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build")
