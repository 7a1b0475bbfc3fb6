#!/usr/bin/python3
"""Start-up of the real programs: time from exec to the main window on screen, and peak memory,
each program started RUNS times in a virtual display. Prints a Markdown table."""

import os
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import display

import program_e2e as e2e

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
    xvfb, disp = e2e.start_xvfb()
    home = tempfile.mkdtemp(prefix="quiz-bench-")
    env = {"DISPLAY": disp, "HOME": home, "XDG_RUNTIME_DIR": home, "PATH": "/usr/bin:/bin"}
    print("| program | start to window, median ms (min-max) | peak resident memory, MiB |")
    print("|---|---|---|")
    try:
        for name, row in e2e.PROGRAMS.items():
            path = os.path.join(build_dir, "quizzes", name, name)
            if not os.path.exists(path):
                continue
            runs = [measure(path, row[0], disp, env) for _ in range(RUNS)]
            times = [shown * 1000 for shown, _ in runs]
            rss = max(peak for _, peak in runs) / 1024
            print(f"| {name} | {statistics.median(times):.0f} ({min(times):.0f}-{max(times):.0f}) "
                  f"| {rss:.1f} |")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build")
