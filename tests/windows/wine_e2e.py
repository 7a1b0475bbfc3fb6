#!/usr/bin/python3
"""Takes a program's quiz on the Windows build under Wine and on the Linux build side by side,
each in a virtual display of its own: the same clicks and keys reach both at the designed places,
and after every step the Wine window must look as the Linux one does, within TOLERANCE. The
Instructions and About boxes are opened, compared and closed; both programs end with code 0.

    wine_e2e.py WINDOWS_EXE LINUX_EXE

The Linux build's accessibility tree says where a control is and what has the focus (Wine has
no screen reader's road to Qt's controls); the clicks go to both windows at the same place.
Skipped (77) where Wine is not installed."""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from Xlib import X, display  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

import expectations  # noqa: E402
import screen_reader as sr  # noqa: E402
from desktop_e2e import save_png, settled_image  # noqa: E402
from icon_e2e import icons_of  # noqa: E402
from program_e2e import MENU_BAR_HEIGHT, Failure, popups, wait_for  # noqa: E402
from program_e2e import windows_named as named  # noqa: E402
from session import Session  # noqa: E402
import wine  # noqa: E402

# Windows draws the same faces through its own rasteriser: glyph edges are smoothed a little
# otherwise (measured: 1 to 2 % of quiz-keyboard's pixels). A pixel counts as different only where
# no pixel within NEAR of it in the other window is within CHANNEL of its colour, each channel;
# a window may have at most TOLERANCE of its pixels different, and none where the sizes differ.
# A chosen option's dot, a tile, a prompt or a result line differ by far more.
NEAR = 1
CHANNEL = 72
TOLERANCE = 0.003
# A message box's buttons carry no icon on Windows, as Windows' own do (Qt's X11 theme gives them
# one): the box may be up to BOX_SLACK pixels lower, and what stands above its buttons is
# compared.
BOX_SLACK = 4
BOX_BUTTON_ROW = 40

# The result command's place in the menus: (menu, item), as the designs have it.
RESULT_COMMAND = {"tabbed": (0, 0), "graded": (0, 1)}
COUNT_BUTTON = "Число правильных ответов"
EXIT = "Выход"


def mismatches(a, b, width):
    """How many pixels of two windows' images (X's BGRX) differ beyond smoothing."""
    stride = 4 * width
    height = len(a) // stride

    def close(p, q, x, y):
        i = y * stride + 4 * x
        for yy in range(max(0, y - NEAR), min(height, y + NEAR + 1)):
            for xx in range(max(0, x - NEAR), min(width, x + NEAR + 1)):
                j = yy * stride + 4 * xx
                if (abs(p[i] - q[j]) <= CHANNEL and abs(p[i + 1] - q[j + 1]) <= CHANNEL
                        and abs(p[i + 2] - q[j + 2]) <= CHANNEL):
                    return True
        return False

    count = 0
    for y in range(height):
        row = slice(y * stride, (y + 1) * stride)
        if a[row] == b[row]:
            continue
        for x in range(width):
            i = y * stride + 4 * x
            if a[i:i + 3] == b[i:i + 3]:
                continue
            if not close(a, b, x, y) or not close(b, a, x, y):
                count += 1
    return count


class Twin:
    """The same program twice: the Linux build and the Windows build under Wine."""

    def __init__(self, linux, windows, linux_exe, windows_exe, program):
        self.program = program
        self.name = program.name
        self.reader = sr.Reader(linux)
        self.out_l = open(os.path.join(linux.scratch, "output"), "w+b")
        self.out_w = open(os.path.join(windows.scratch, "output"), "w+b")
        self.proc_l = linux.adopt(subprocess.Popen(
            [linux_exe], env=linux.env, stdout=self.out_l, stderr=subprocess.STDOUT))
        self.proc_w = windows.adopt(wine.start(windows, windows_exe, stdout=self.out_w))
        self.app = self.reader.application(self.name)
        self.dl = display.Display(linux.display)
        self.dw = display.Display(windows.display)
        caption = program.caption
        self.main_l = wait_for(lambda: named(self.dl, caption), "the Linux window")[0]
        try:
            self.main_w = wait_for(lambda: named(self.dw, caption), "the Wine window",
                                   timeout=60)[0]
        except Failure as e:
            self.out_w.seek(0)
            raise Failure(f"{e}; Wine's output:\n" + self.out_w.read().decode(errors="replace"))
        self.keys_l = sr.Keyboard(linux.display)
        self.keys_w = sr.Keyboard(windows.display)
        self.frame = next(c for c in sr.children(self.app)
                          if sr.Snapshot(c).role == "frame" and sr.Snapshot(c).name == caption)
        self.steps = 0
        self.worst = 0.0  # the largest share of pixels that differed at a step
        self.focus_main()

    def close(self):
        for d in (self.dl, self.dw):
            d.close()
        self.keys_l.close()
        self.keys_w.close()

    # Input, to both

    def focus_main(self):
        # No window manager gives a window the keyboard: each display's window is given it.
        for keys in (self.keys_l, self.keys_w):
            keys.give_focus(self.program.caption)
        time.sleep(0.3)

    def press(self, key):
        for keys in (self.keys_l, self.keys_w):
            keys.press(key)
        time.sleep(0.15)

    def click(self, x, y):
        """A click at (x, y) of the client area of both main windows."""
        for dpy, window in ((self.dl, self.main_l), (self.dw, self.main_w)):
            g = window.get_geometry()
            xtest.fake_input(dpy, X.MotionNotify, x=g.x + x, y=g.y + y)
            dpy.sync()
            time.sleep(0.05)
            xtest.fake_input(dpy, X.ButtonPress, 1)
            xtest.fake_input(dpy, X.ButtonRelease, 1)
            dpy.sync()
        time.sleep(0.3)

    def click_on(self, obj, left=None):
        """A click on a control of the Linux window, where the design places it."""
        x, y, w, h = sr.extents(obj)
        g = self.main_l.get_geometry()
        dx = min(left, w // 2) if left else w // 2
        self.click(x - g.x + dx, y - g.y + h // 2)

    def menu(self, menu, item):
        """F10 opens the first drop-down with no item highlighted; one reached with an arrow
        key opens with its first item highlighted."""
        self.press("F10")
        wait_for(lambda: popups(self.dl) and popups(self.dw), "the drop-down menus")
        for key in ["Right"] * menu + ["Down"] * (item if menu else item + 1) + ["Return"]:
            self.press(key)

    # What the Linux build's tree says

    def showing(self, role, name, parent_name=None):
        for obj, snap in sr.descendants(self.frame, showing_only=True):
            if snap.role == role and (snap.name == name or
                                      (role == "page tab" and snap.name.startswith(name))):
                if parent_name is None or sr.Snapshot(obj.get_parent()).name == parent_name:
                    return obj
        return None

    def find(self, role, name, parent_name=None):
        found = wait_for(lambda: self.showing(role, name, parent_name),
                         f"the {role} {name!r} on the Linux window")
        return found

    def focused(self):
        for obj, snap in sr.descendants(self.frame, showing_only=True):
            if "focused" in snap.states:
                return snap
        return None

    # Comparing

    def compare(self, what, caption=None):
        """The two windows of that caption (the main one by default) once settled."""
        self.steps += 1
        box = caption is not None
        caption = caption or self.program.caption
        win_l = wait_for(lambda: named(self.dl, caption), f"{caption!r} on Linux")[0]
        win_w = wait_for(lambda: named(self.dw, caption), f"{caption!r} under Wine")[0]
        look_l = settled_image(win_l, f"the Linux window at {what}")
        look_w = settled_image(win_w, f"the Wine window at {what}")
        gl, gw = win_l.get_geometry(), win_w.get_geometry()
        problem = None
        slack = BOX_SLACK if box else 0
        if gl.width != gw.width or abs(gl.height - gw.height) > slack:
            problem = (f"{what}: the Wine window is {gw.width} x {gw.height}, the Linux one "
                       f"{gl.width} x {gl.height}")
        else:
            rows = min(gl.height, gw.height) - (BOX_BUTTON_ROW if box else 0)
            size = 4 * gl.width * rows
            count = mismatches(look_l[:size], look_w[:size], gl.width)
            self.worst = max(self.worst, count / (gl.width * rows))
            if count > TOLERANCE * gl.width * rows:
                problem = (f"{what}: {count} of {gl.width * rows} pixels differ beyond "
                           f"smoothing (at most {int(TOLERANCE * gl.width * rows)})")
        folder = os.environ.get("QUIZ_E2E_SHOTS")
        if folder and (problem or os.environ.get("QUIZ_E2E_SHOTS_ALL")):
            stem = os.path.join(folder, f"{self.name}-{self.steps:02d}")
            save_png(stem + "-linux.png", gl.width, look_l)
            save_png(stem + "-wine.png", gw.width, look_w)
        if problem:
            raise Failure(problem)

    def own_icon(self):
        """The Wine window's title-bar icon is the program's own, from its executable, and not
        the built-in emblem that the Linux build shows when run from its build folder."""
        mine = wait_for(lambda: icons_of(self.dw, self.main_w).get((32, 32)),
                        "a 32 x 32 icon on the Wine window")
        emblem = icons_of(self.dl, self.main_l).get((32, 32))
        if emblem is None:
            raise Failure("the Linux window has no 32 x 32 icon")
        apart = sum(1 for a, b in zip(mine, emblem)
                    if max(abs((a >> s & 255) - (b >> s & 255)) for s in (0, 8, 16)) > 64)
        if apart < len(mine) // 10:
            raise Failure(f"the Wine window shows the built-in emblem ({apart} of {len(mine)} "
                          "pixels apart), not the program's icon")

    # The quiz

    def answer(self, question):
        prompt, right, options = question
        self.click_on(self.find("radio button", options[right], prompt), left=30)

    def ended(self):
        for proc, out, where in ((self.proc_l, self.out_l, "Linux"),
                                 (self.proc_w, self.out_w, "Wine")):
            try:
                code = proc.wait(30)
            except subprocess.TimeoutExpired:
                raise Failure(f"the {where} program did not end")
            if code != 0:
                out.seek(0)
                raise Failure(f"the {where} program ended with code {code}:\n"
                              + out.read().decode(errors="replace"))


def take_stepwise(twin):
    bank = twin.program.bank
    for k, question in enumerate(bank, 1):
        twin.answer(question)
        twin.compare(f"question {k} answered")
        if k < len(bank):
            twin.click_on(twin.find("link", "Следующий вопрос"))
            twin.compare(f"question {k + 1} shown")
    twin.click_on(twin.find("push button", "Результат тестирования"))
    twin.compare("the result")


def take_tabbed(twin):
    p = twin.program
    bank = p.bank
    # The graded design opens on its last page.
    order = [len(bank)] + list(range(1, len(bank))) if p.design == "graded" else \
        list(range(1, len(bank) + 1))
    for n, k in enumerate(order):
        if n:
            twin.click_on(twin.find("page tab", f"{k} вопрос"))
            twin.compare(f"page {k}")
        twin.answer(bank[k - 1])
        twin.compare(f"page {k} answered")
    twin.menu(*RESULT_COMMAND[p.design])
    twin.compare("the result")


def take_sheet(twin):
    """By keys: Tab into the first question, arrows and Space for each; each choice moves the
    focus (and the view) on to the next question, the last to the count button."""
    p = twin.program
    for _ in range(8):
        now = twin.focused()
        if now and now.role == "radio button":
            break
        twin.press("Tab")
    for k in p.tab_order:
        prompt, right, options = p.bank[k - 1]
        wait_for(lambda: (twin.focused() or sr.Snapshot(twin.frame)).name == options[0],
                 f"the focus on question {k}'s first option")
        for _ in range(right):
            twin.press("Down")
        twin.press("space")
        twin.compare(f"question {k} answered")
    wait_for(lambda: (twin.focused() or sr.Snapshot(twin.frame)).name == COUNT_BUTTON,
             "the focus on the count button")
    twin.press("space")
    twin.compare("the result")


TAKE = {"stepwise": take_stepwise, "tabbed": take_tabbed, "graded": take_tabbed,
        "sheet": take_sheet}


def boxes(twin):
    p = twin.program
    for item, caption, what in ((p.instructions_item, "Information", "the Instructions box"),
                                (p.about_item, "About", "the About box")):
        if not item:
            continue
        twin.menu(*item)
        twin.compare(what, caption)
        twin.press("Escape")
        wait_for(lambda: not named(twin.dl, caption) and
                 not named(twin.dw, caption), f"{what} to close")
        twin.focus_main()


def leave(twin):
    p = twin.program
    if p.exit_button:
        left, top, width, height = p.exit_button
        twin.click(left + width // 2, top + height // 2 + (MENU_BAR_HEIGHT if p.has_menu else 0))
    elif p.has_menu:
        twin.menu(*p.exit_item)
    else:  # a sheet: the exit button follows the count button, which has the focus
        for _ in range(4):
            now = twin.focused()
            if now and now.role == "push button" and now.name == EXIT:
                break
            twin.press("Tab")
        twin.press("space")
    twin.ended()


def run(windows_exe, linux_exe):
    program = expectations.of(linux_exe)
    with Session(accessibility=True) as linux, Session() as windows:
        wine.prepare(windows)
        twin = Twin(linux, windows, linux_exe, windows_exe, program)
        try:
            twin.compare("the start")
            twin.own_icon()
            TAKE[program.design](twin)
            if program.has_menu:
                boxes(twin)
            leave(twin)
        finally:
            twin.close()
            wine.end(windows)
    return twin


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    windows_exe, linux_exe = sys.argv[1:]
    missing = wine.missing_here() or wine.built(windows_exe)
    if missing:
        print(missing)
        return 77
    name = os.path.basename(linux_exe)
    try:
        twin = run(windows_exe, linux_exe)
    except (Failure, sr.Heard) as e:
        print(f"FAIL {name}: {e}")
        return 1
    print(f"ok {name}: {twin.steps} steps matched the Linux build's windows (at most "
          f"{100 * twin.worst:.2f} % of a window's pixels differed beyond smoothing)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
