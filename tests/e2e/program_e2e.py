#!/usr/bin/python3
"""Runs a real program in a virtual X display and uses it as a pupil would: every way out ends
it with exit code 0, its command line changes nothing, and it opens no network socket and
writes no file. One scenario a run: program_e2e.py PROGRAM SCENARIO."""

import argparse
import os
import re
import subprocess
import sys
import time

from Xlib import X, display, protocol

import expectations
from session import Session

def scenarios_of(program):
    found = ["close-request", "command-line", "no-files-or-network", "no-session-bus"]
    if program.exit_button:
        found.append("exit-button")
    if program.exit_item:
        found.append("exit-menu")
    if program.about_item:
        found.append("about-then-close")
    if program.enter_exits:
        found.append("focused-button-enter")
    return found


MENU_BAR_HEIGHT = 19
TIMEOUT = 15


class Failure(Exception):
    pass


def windows_named(dpy, caption):
    net_name = dpy.intern_atom("_NET_WM_NAME")
    utf8 = dpy.intern_atom("UTF8_STRING")
    found = []
    for w in dpy.screen().root.query_tree().children:
        try:
            # Read whole at once: read in two parts, python-xlib keeps only the second of the
            # name Wine sets.
            prop = w.get_full_property(net_name, utf8, sizehint=1024)
            if prop and prop.value.decode("utf-8") == caption and \
                    w.get_attributes().map_state == X.IsViewable:
                found.append(w)
        except Exception:  # a window may go away while we look
            pass
    return found


def wait_for(predicate, what, timeout=TIMEOUT, failure=None):
    """The first true result of `predicate`, asked every 50 ms; `failure` (Failure by default)
    once `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.05)
    raise (failure or Failure)("timed out waiting for " + what)


def send_close_request(dpy, window):
    protocols = dpy.intern_atom("WM_PROTOCOLS")
    delete = dpy.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    dpy.flush()


def xdotool(env, *args):
    subprocess.run(["xdotool", *map(str, args)], env=env, check=True)


def origin(window):
    g = window.get_geometry()
    return g.x, g.y


def click(env, window, x, y):
    ox, oy = origin(window)
    xdotool(env, "mousemove", ox + x, oy + y, "click", "1")
    time.sleep(0.3)


def popups(dpy):
    found = []
    for w in dpy.screen().root.query_tree().children:
        try:
            a = w.get_attributes()
            if a.override_redirect and a.map_state == X.IsViewable:
                found.append(w)
        except Exception:  # a window may go away while we look
            pass
    return found


def choose_menu(env, dpy, window, menu, item):
    # Open the first drop-down with a click, walk to the menu and item with the arrow keys. A
    # drop-down reached with an arrow key opens with its first item highlighted; one opened by
    # the mouse with none. Keys wait for the drop-down: sent early they would reach the window.
    click(env, window, 12, MENU_BAR_HEIGHT // 2)
    wait_for(lambda: popups(dpy), "the drop-down menu")
    for _ in range(menu):
        xdotool(env, "key", "Right")
    for _ in range(item if menu else item + 1):
        xdotool(env, "key", "Down")
    xdotool(env, "key", "Return")
    time.sleep(0.3)


def run(program_path, scenario):
    name = os.path.basename(program_path)
    with Session() as session:
        run_in(session, program_path, name, scenario)


def run_in(session, program_path, name, scenario):
    program = expectations.of(program_path)
    caption, exit_button, has_menu = program.caption, program.exit_button, program.has_menu
    env, disp = session.env, session.display
    trace = os.path.join(session.scratch, "trace")
    argv = [program_path]
    if scenario == "command-line":
        argv += ["-platform", "nosuch", "-style", "nosuch", "-reverse", "--help", "-qwindowgeometry",
                 "10x10+0+0"]
    if scenario == "no-files-or-network":
        argv = ["strace", "-f", "-qq", "-o", trace, "-e",
                "trace=socket,connect,bind,open,openat,creat,rename,renameat,unlink,unlinkat,"
                "mkdir,mkdirat"] + argv
    if scenario == "no-session-bus":
        # A bare X session: with no bus to find, libdbus would launch one (dbus-x11's
        # dbus-launch) that outlives the program; whether dbus-x11 is installed or not, the
        # attempt shows as an exec.
        env = {k: v for k, v in env.items() if k != "DBUS_SESSION_BUS_ADDRESS"}
        argv = ["strace", "-f", "-qq", "-o", trace, "-e", "trace=execve"] + argv
    if argv[0] == "strace" and "ASAN_OPTIONS" in env:  # the leak check cannot run traced
        env = dict(env, ASAN_OPTIONS=env["ASAN_OPTIONS"] + ":detect_leaks=0")
    dpy = None
    proc = None
    try:
        proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        dpy = display.Display(disp)
        main = wait_for(lambda: windows_named(dpy, caption), "the main window")[0]
        time.sleep(0.5)
        # The desktop groups windows and finds launchers by WM_CLASS: the program's own name.
        wm_class = main.get_wm_class()
        if wm_class != (name, name):
            raise Failure(f"WM_CLASS is {wm_class}, not ({name!r}, {name!r})")

        if scenario == "exit-button":
            if not exit_button:
                raise Failure("no exit button known")
            left, top, width, height = exit_button
            offset = MENU_BAR_HEIGHT if has_menu else 0
            click(env, main, left + width // 2, top + height // 2 + offset)
        elif scenario == "exit-menu":
            choose_menu(env, dpy, main, *program.exit_item)
        elif scenario == "about-then-close":
            choose_menu(env, dpy, main, *program.about_item)
            wait_for(lambda: windows_named(dpy, "About"), "the About box")
            send_close_request(dpy, main)
        elif scenario == "focused-button-enter":
            xdotool(env, "key", "Return")
        else:  # close-request, command-line, no-files-or-network
            send_close_request(dpy, main)

        try:
            code = proc.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")
        output = proc.stdout.read().decode(errors="replace")
        if code != 0:
            raise Failure(f"exit code {code}; output:\n{output}")
        # Whatever the way in or out, the home stays as it was given: empty.
        written = session.home_files()
        if written:
            hint = ("\n(fontconfig found the system font cache stale: ./scripts/setup refreshes it)"
                    if ".cache/fontconfig" in written else "")
            raise Failure("the program wrote in its home:\n" + "\n".join(written[:20]) + hint)
        if scenario == "no-files-or-network":
            check_trace(trace)
        if scenario == "no-session-bus":
            with open(trace) as f:
                launches = [line.strip() for line in f if "dbus-launch" in line]
            if launches:
                raise Failure("the program tried to launch a session bus:\n" + launches[0])
    finally:
        if proc and proc.poll() is None:
            proc.kill()
        if dpy:
            dpy.close()


WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC")


def check_trace(trace):
    problems = []
    with open(trace) as f:
        for line in f:
            if re.search(r"\bsocket\((?!AF_UNIX|AF_LOCAL)", line):
                problems.append(line.strip())
            elif re.search(r"\bconnect\(.*sa_family=AF_INET", line):
                problems.append(line.strip())
            elif re.search(r"\b(creat|rename|renameat|unlink|unlinkat|mkdir|mkdirat)\(", line) \
                    and "= -1" not in line:
                problems.append(line.strip())
            elif re.search(r"\bopen(at)?\(", line) and WRITE_FLAGS.search(line) \
                    and "= -1" not in line and "/dev/" not in line:
                problems.append(line.strip())
    if problems:
        raise Failure("unexpected file or network access:\n" + "\n".join(problems[:20]))


def run_cases(program, cases, run):
    """Runs run(program, case) for each case, printing ok or FAIL a case; 1 if any failed."""
    name = os.path.basename(program)
    failed = 0
    for case in cases:
        try:
            run(program, case)
            print(f"ok {name} {case}")
        except Failure as e:
            failed += 1
            print(f"FAIL {name} {case}: {e}")
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("scenario", nargs="?", default="all",
                        help="one of the program's scenarios, or all of them (the default)")
    args = parser.parse_args()
    try:
        program = expectations.of(args.program)
    except expectations.Error as e:
        print(e)
        return 2
    scenarios = scenarios_of(program) if args.scenario == "all" else [args.scenario]
    return run_cases(args.program, scenarios, run)


if __name__ == "__main__":
    sys.exit(main())
