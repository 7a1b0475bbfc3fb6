#!/usr/bin/python3
"""Runs a real program in a Wayland session, under a headless compositor: natively, and through
Xwayland as the program takes it wherever DISPLAY is set. The window opens with nothing said on
standard error, the quiz is taken with the keyboard alone as the screen reader follows it, the
Instructions box stays above the main window after a click on that window and Escape returns to
it, and the program ends with exit code 0.

    wayland_e2e.py PROGRAM COMPOSITOR MODE

COMPOSITOR is sway or weston, MODE native, xwayland or runtime-folder (native, the session's
runtime folder open to others, which the program sets aside: it still finds the compositor's
socket there and creates nothing). A compositor or tool that is not
installed skips the run (exit code 77), naming its Debian package. Keys reach a native window
through sway's virtual-keyboard protocol. Weston offers none, and its headless seat has no
keyboard, so that through Xwayland the X focus follows a pointer that cannot be moved there:
under weston a run opens the window, finds it whole through the accessibility bus and ends it
by the accessible Exit command; the quiz by keys and the box-above check run under sway.
"""

import argparse
import glob
import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from gi.repository import GLib

import a11y_e2e
import expectations
import program_e2e
import screen_reader as sr
from screen_reader import Heard
from session import Session, _die_with_parent
from virtual_keyboard import VirtualKeyboard

SKIPPED = 77
TIMEOUT = 15

# Sway as a lab's desktop would be set up for pupils: a window that asks for the focus (a box
# taking it back from the window it blocks) gets it, where sway's default only marks it urgent.
SWAY_CONFIG = """output HEADLESS-1 resolution 1280x1024
focus_on_window_activation focus
xwayland {xwayland}
"""

# No on-screen keyboard: weston starts one by default, which takes windows' focus.
WESTON_CONFIG = """[input-method]
path=
"""


class Skip(Exception):
    pass


class NoXDisplay(Skip):
    pass


def need(command, package):
    if not shutil.which(command):
        raise Skip(f"{command} is not installed (Debian package {package})")


def wait_for(predicate, what, timeout=TIMEOUT):
    return program_e2e.wait_for(predicate, what, timeout, failure=Heard)


class Compositor:
    """A headless compositor with its own runtime folder. Sway refuses to run as root: a root
    test runs it as nobody, the program finding its socket by full path."""

    def __init__(self, name, xwayland):
        self.name = name
        self.xwayland = xwayland
        self.folder = None
        self.proc = None
        self.socket = None  # full path
        self.x_display = None
        self.swaysock = None

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix=f"quiz-{self.name}-")
        os.chmod(self.folder, 0o700)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.folder,
               "XDG_RUNTIME_DIR": self.folder, "LANG": "C.UTF-8"}
        as_user = []
        if self.name == "sway":
            config = os.path.join(self.folder, "config")
            with open(config, "w") as f:
                f.write(SWAY_CONFIG.format(xwayland="enable" if self.xwayland else "disable"))
            env.update(WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                       WLR_RENDERER="pixman")
            argv = ["sway", "-c", config]
            if os.geteuid() == 0:
                nobody = pwd.getpwnam("nobody")
                os.chown(self.folder, nobody.pw_uid, nobody.pw_gid)
                os.chown(config, nobody.pw_uid, nobody.pw_gid)
                as_user = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                           "--clear-groups"]
        else:
            config = os.path.join(self.folder, "weston.ini")
            with open(config, "w") as f:
                f.write(WESTON_CONFIG)
            argv = ["weston", "--backend=headless-backend.so", "--width=1280", "--height=1024",
                    "--config=" + config,
                    "--socket=wayland-quiz", "--idle-time=0",
                    "--log=" + os.path.join(self.folder, "log")]
            if self.xwayland:
                argv.append("--xwayland")
        log = open(os.path.join(self.folder, "stderr"), "wb")
        self.proc = subprocess.Popen(as_user + argv, env=env, stdin=subprocess.DEVNULL,
                                     stdout=log, stderr=log, start_new_session=True,
                                     preexec_fn=_die_with_parent)
        log.close()
        try:
            self.socket = wait_for(self._socket, f"{self.name}'s socket")
            if self.name == "sway":
                self.swaysock = wait_for(lambda: next(iter(
                    glob.glob(os.path.join(self.folder, "sway-ipc.*.sock"))), None),
                    "sway's IPC socket")
            if self.xwayland and self.name == "sway":
                # Sway's Xwayland display, asked of sway once it runs; run as nobody, its
                # Xwayland lets a root program in only when told to.
                grant = "xhost +si:localuser:root >/dev/null; " if os.geteuid() == 0 else ""
                subprocess.run(["swaymsg", "-s", self.swaysock, "exec",
                                f"sh -c '{grant}echo \"$DISPLAY\" > {self.folder}/display'"],
                               stdout=subprocess.DEVNULL, check=True)
            if self.xwayland:
                try:
                    self.x_display = wait_for(self._x_display, f"{self.name}'s Xwayland display")
                except Heard as e:
                    raise Heard(f"{e}; {self.name} said:\n{self._said()}") from None
        except BaseException:
            self.__exit__()
            raise
        return self

    def _said(self):
        with open(os.path.join(self.folder, "stderr"), errors="replace") as f:
            return "".join(line for line in f.readlines()[-15:])

    def _socket(self):
        if self.proc.poll() is not None:
            raise Heard(f"{self.name} ended at start (exit code {self.proc.returncode})")
        for path in glob.glob(os.path.join(self.folder, "wayland-*")):
            if not path.endswith(".lock"):
                return path
        return None

    def _x_display(self):
        if "No display available" in self._said():
            raise NoXDisplay(f"{self.name} found no free X display number for Xwayland (the "
                             "machine's other X servers hold them)")
        if self.name == "sway":
            try:
                with open(os.path.join(self.folder, "display")) as f:
                    return f.read().strip() or None
            except OSError:
                return None
        try:
            with open(os.path.join(self.folder, "log")) as f:
                found = re.search(r"xserver listening on display (:\d+)", f.read())
        except OSError:
            return None
        return found.group(1) if found else None

    def tree(self):
        out = subprocess.run(["swaymsg", "-s", self.swaysock, "-t", "get_tree"],
                             capture_output=True, check=True).stdout
        return json.loads(out)

    def windows(self):
        """Sway's windows as {name: (floating, focused)}."""
        found = {}

        def walk(node, floating):
            if node.get("type") in ("con", "floating_con") and node.get("name") and \
                    (node.get("pid") or node.get("shell")):
                found[node["name"]] = (floating, node.get("focused", False))
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)
        walk(self.tree(), False)
        return found

    def click(self, x, y):
        for command in (f"cursor set {x} {y}", "cursor press button1", "cursor release button1"):
            subprocess.run(["swaymsg", "-s", self.swaysock, "seat", "-", *command.split()],
                           stdout=subprocess.DEVNULL, check=True)
        time.sleep(0.3)

    def __exit__(self, *exc):
        if self.proc and self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
        return False


class XwaylandKeys:
    """XTest presses on the Xwayland display, through xdotool: Python's X library cannot open
    a display with Xwayland's set of extensions."""

    def __init__(self, x_display):
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": x_display}

    def press(self, combo):
        subprocess.run(["xdotool", "key", combo], env=self.env, check=True)

    def give_focus(self, caption):
        pass  # the compositor gives it back as a window above closes

    def close(self):
        pass


class SessionView:
    """The hermetic session as the pupil's run sees it, with the program's environment in the
    Wayland session."""

    def __init__(self, session, env):
        self._session = session
        self.env = env
        self.home = session.home
        self.display = session.display
        self.a11y_address = session.a11y_address

    def adopt(self, proc):
        return self._session.adopt(proc)


def program_env(session, compositor, mode):
    env = dict(session.env, WAYLAND_DISPLAY=compositor.socket, XDG_SESSION_TYPE="wayland")
    if mode == "native":
        env.pop("DISPLAY", None)
    else:
        env["DISPLAY"] = compositor.x_display
    return env


def instructions_box_stays_above(pupil, compositor, program):
    """Opens the Instructions box by keys, clicks the main window it blocks, and sees the box
    still above it with the keyboard; Escape closes it and the main window has the keyboard."""
    top = "Справка" if program.design == "graded" else "Помощь"
    pupil.menu(top, program.instructions)
    windows = wait_for(lambda: (lambda w: w if "Information" in w else None)(
        compositor.windows()), "the Instructions box")
    floating, focused = windows["Information"]
    a11y_e2e.expect(floating and focused, f"the Instructions box is not above with the "
                    f"keyboard: {windows}")
    compositor.click(40, 1000)  # the main window's bare lower left, beside no control
    windows = compositor.windows()
    a11y_e2e.expect("Information" in windows and windows["Information"] == (True, True),
                    f"after a click on the main window the box is not above with the keyboard: "
                    f"{windows}")
    pupil.press("Escape")
    wait_for(lambda: "Information" not in compositor.windows(), "the box to close on Escape")
    wait_for(lambda: compositor.windows().get(program.caption, (0, False))[1],
             "the main window to have the keyboard again")
    pupil.reader.settle(pupil.app)
    pupil.reader.queue.clear()


def main_frame(reader, name, caption):
    app = reader.application(name)
    return wait_for(lambda: next((s.obj for _, s in sr.descendants(app)
                                  if s.role == "frame" and s.name == caption), None),
                    "the main window's frame")


def leave_by_accessible_exit(frame):
    """Where no key can be sent: the Exit button (or menu item) pressed through the
    accessibility bus."""
    for _, snap in sr.descendants(frame):
        if snap.role in ("push button", "menu item") and snap.name == a11y_e2e.EXIT:
            try:
                snap.obj.do_action(0)
            except GLib.Error:
                pass  # the program may end before it answers; its exit code tells
            return
    raise Heard("no Exit button or menu item in the accessibility tree")


def run(path, compositor_name, mode):
    program = expectations.of(path)
    need(compositor_name, compositor_name)
    if mode == "xwayland":
        need("Xwayland", "xwayland")
        need("xdotool", "xdotool")
        if compositor_name == "sway" and os.geteuid() == 0:
            need("xhost", "x11-xserver-utils")
    if mode == "runtime-folder":
        need("strace", "strace")
    elif mode == "native" and compositor_name == "sway":
        need("xkbcomp", "x11-xkb-utils")
    if compositor_name == "sway":
        need("swaymsg", "sway")
    for attempt in range(5):
        try:
            return run_once(path, program, compositor_name, mode)
        except NoXDisplay:
            if attempt == 4:
                raise
            time.sleep(2)


def run_runtime_folder(path, program, compositor_name):
    """The session's runtime folder open to others, which the program sets aside: it still finds
    the compositor's socket there, opens its window natively, says nothing and creates
    nothing."""
    with Session(accessibility=True) as session, \
            Compositor(compositor_name, False) as compositor:
        os.chmod(compositor.folder, 0o755)
        env = dict(program_env(session, compositor, "native"), XDG_RUNTIME_DIR=compositor.folder,
                   WAYLAND_DISPLAY=os.path.basename(compositor.socket))
        if "ASAN_OPTIONS" in env:  # the leak check cannot run traced
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        trace = os.path.join(session.scratch, "trace")
        reader = sr.Reader(SessionView(session, env))
        proc = session.adopt(subprocess.Popen(
            ["strace", "-f", "-qq", "-o", trace, "-e", "trace=mkdir,mkdirat,open,openat,creat",
             path], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT))
        try:
            leave_by_accessible_exit(main_frame(reader, os.path.basename(path), program.caption))
        except Heard as e:
            proc.kill()
            said = proc.communicate()[0].decode(errors="replace").strip()
            raise Heard(f"{e}\nthe program printed:\n{said}" if said else str(e)) from None
        try:
            out, _ = proc.communicate(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Heard("the program did not end")
        said = out.decode(errors="replace")
        a11y_e2e.expect(proc.returncode == 0, f"exit code {proc.returncode}; output:\n{said}")
        a11y_e2e.expect(not said, f"the program said:\n{said}")
        try:
            program_e2e.check_trace(trace)
        except program_e2e.Failure as e:
            raise Heard(str(e)) from None


def run_once(path, program, compositor_name, mode):
    if mode == "runtime-folder":
        return run_runtime_folder(path, program, compositor_name)
    with Session(accessibility=True) as session, \
            Compositor(compositor_name, mode == "xwayland") as compositor:
        view = SessionView(session, program_env(session, compositor, mode))
        keys = None
        if mode == "xwayland":
            keys = XwaylandKeys(compositor.x_display)
        elif compositor_name == "sway":
            # The virtual display's key map: the same keys as the X11 runs press.
            keymap = subprocess.run(["xkbcomp", "-xkb", session.display, "-"],
                                    capture_output=True, text=True, check=True).stdout
            keys = VirtualKeyboard(compositor.socket, keymap)
        pupil = a11y_e2e.Pupil(view, path, program, keys=keys)
        try:
            if compositor_name == "weston":
                leave_by_accessible_exit(main_frame(pupil.reader, pupil.name, program.caption))
            else:
                pupil.opening()
                a11y_e2e.TAKE[program.design](pupil)
                if program.has_menu:
                    instructions_box_stays_above(pupil, compositor, program)
                if program.design == "graded":
                    pupil.menu(*a11y_e2e.SPELLING_EXIT)
                else:
                    pupil.leave_by_exit_button()
            pupil.ended()
            said = pupil.printed()
            a11y_e2e.expect(not said, f"the program said:\n{said}")
        except Heard as e:
            raise pupil.explained(e) from None
        finally:
            pupil.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("compositor", choices=["sway", "weston"])
    parser.add_argument("mode", choices=["native", "xwayland", "runtime-folder"])
    args = parser.parse_args()
    name = os.path.basename(args.program)
    try:
        run(os.path.abspath(args.program), args.compositor, args.mode)
    except Skip as e:
        print(f"skipped: {e}")
        return SKIPPED
    except (Heard, expectations.Error) as e:
        print(f"FAIL {name} {args.compositor} {args.mode}: {e}")
        return 1
    print(f"ok {name} {args.compositor} {args.mode}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
