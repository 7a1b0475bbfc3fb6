#!/usr/bin/python3
"""Start-up of the real programs against two stock Qt windows built with the same flags, in
one virtual display with its own session bus: the bare window (tests/bench/bare_window.cpp, one
label) and one of a program's size with a menu bar and a label (sized_window.cpp), both with
the toolkit's stock font configuration.

Each start is timed from exec to the first frame the program paints, read from the display's
Damage events (no polling); its peak resident memory (VmHWM) and CPU time are read once the
frame is up. After WARMUP rounds, ROUNDS rounds each start the two windows and then every
program once, so that the machine's drift falls on all alike. Printed: each program's median
ratio to the bare window of the same round, with the interquartile range, and its start-up
against the sized window's, as a Markdown table.

    startup_bench.py BUILD_DIR [PROGRAM ...]
"""

import os
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, display, protocol
from Xlib.ext import damage

from session import Session

ROUNDS = int(os.environ.get("ROUNDS", "15"))
WARMUP = int(os.environ.get("WARMUP", "2"))
TIMEOUT = 15


class BenchError(Exception):
    pass


def proc_figures(pid):
    with open(f"/proc/{pid}/status") as status:
        peak_kib = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    # Nanoseconds on the CPU, summed over the process's threads.
    cpu_ns = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
            cpu_ns += int(stat.read().split()[0])
    return peak_kib, cpu_ns / 1e9


def close_windows(dpy, windows):
    protocols = dpy.intern_atom("WM_PROTOCOLS")
    delete = dpy.intern_atom("WM_DELETE_WINDOW")
    for w in windows:
        try:
            if w.get_attributes().map_state != X.IsViewable:
                continue
            event = protocol.event.ClientMessage(window=w, client_type=protocols,
                                                 data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            w.send_event(event, event_mask=X.NoEventMask)
        except Exception:  # a window may go away while we look
            pass
    dpy.flush()


def start_once(path, dpy, env):
    """Seconds from exec to the first painted frame, peak KiB, CPU seconds."""
    created = []
    start = time.monotonic()
    proc = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    painted = None
    try:
        deadline = start + TIMEOUT
        while painted is None:
            while dpy.pending_events() == 0:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise BenchError(f"{os.path.basename(path)} painted nothing")
                select.select([dpy.fileno()], [], [], left)
                # Reading the socket queues whatever arrived.
                dpy.pending_events()
            event = dpy.next_event()
            if event.type == X.CreateNotify:
                created.append(event.window)
                event.window.damage_create(damage.DamageReportNonEmpty)
                dpy.flush()
            elif event.type == dpy.extension_event.DamageNotify:
                painted = time.monotonic() - start
        time.sleep(0.2)
        peak, cpu = proc_figures(proc.pid)
        close_windows(dpy, created)
        proc.wait(TIMEOUT)
        return painted, peak, cpu
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        # Late events of this start must not count for the next.
        while dpy.pending_events():
            dpy.next_event()


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], statistics.median(values), q[2]


def main(build_dir, names):
    bare = os.path.join(build_dir, "tests", "bench", "bare-window")
    sized = os.path.join(build_dir, "tests", "bench", "sized-window")
    quizzes = os.path.join(build_dir, "quizzes")
    if not names:
        names = sorted(n for n in os.listdir(quizzes)
                       if os.access(os.path.join(quizzes, n, n), os.X_OK))
    paths = {n: os.path.join(quizzes, n, n) for n in names}
    for path in [bare, sized, *paths.values()]:
        if not os.access(path, os.X_OK):
            raise BenchError(f"no executable {path}; build first")
    with Session() as session:
        dpy = display.Display(session.display)
        # Windows may go before their damage is set up; that is no error of the bench.
        dpy.set_error_handler(lambda *_: None)
        if not dpy.has_extension("DAMAGE"):
            raise BenchError("the display has no Damage extension")
        dpy.damage_query_version()
        dpy.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        runs = {name: [] for name in ["bare-window", "sized-window", *names]}
        for round_ in range(WARMUP + ROUNDS):
            figures = {"bare-window": start_once(bare, dpy, session.env),
                       "sized-window": start_once(sized, dpy, session.env)}
            for name, path in paths.items():
                figures[name] = start_once(path, dpy, session.env)
            if round_ >= WARMUP:
                for name, f in figures.items():
                    runs[name].append((f, figures["bare-window"], figures["sized-window"]))
        dpy.close()

    b_time = statistics.median(f[0] for f, _, _ in runs["bare-window"]) * 1000
    b_peak = statistics.median(f[1] for f, _, _ in runs["bare-window"]) / 1024
    b_cpu = statistics.median(f[2] for f, _, _ in runs["bare-window"]) * 1000
    print(f"Bare Qt window: first frame {b_time:.0f} ms, peak {b_peak:.1f} MiB, "
          f"CPU {b_cpu:.0f} ms (medians of {ROUNDS} rounds after {WARMUP} of warm-up).\n")
    print("| program | start-up to first frame | peak memory | CPU time "
          "| start-up against the sized window |")
    print("|---|---|---|---|---|")

    def cell(pairs):
        ratios = [a / b for a, b in pairs if b > 0]
        if len(ratios) < 2:
            return "-"
        low, mid, high = quartiles(ratios)
        return f"{mid:.2f} ({low:.2f}-{high:.2f})"

    for name in ["sized-window", *names]:
        cells = [cell((f[i], b[i]) for f, b, _ in runs[name]) for i in range(3)]
        cells.append("1.00" if name == "sized-window"
                     else cell((f[0], m[0]) for f, _, m in runs[name]))
        print(f"| {name} | " + " | ".join(cells) + " |")
    print("\nEach figure is the median ratio to the window started in the same round, with the "
          "interquartile range; 1.00 is the bare window (the last column: the sized window).")


if __name__ == "__main__":
    try:
        main(sys.argv[1] if len(sys.argv) > 1 else "build", sys.argv[2:])
    except BenchError as e:
        print(f"bench: {e}", file=sys.stderr)
        sys.exit(1)
