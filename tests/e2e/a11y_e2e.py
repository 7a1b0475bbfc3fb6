#!/usr/bin/python3
"""Takes a real program's quiz with the keyboard alone, the way a blind pupil does with a screen
reader: it follows the focus as the accessibility bus reports it, never a pixel position,
answers every question right, asks for the result, reads it, and leaves. At every step it checks
what the screen reader is told: the window, the question each option answers, each option's
place, the choice, the picture, the result.

    a11y_e2e.py [--keep-going] PROGRAM

--keep-going reports every difference and goes on while the run can, to see them all at once.
"""

import os
import re
import subprocess
import sys

import expectations
import screen_reader as sr
from screen_reader import Heard
from session import Session

TILES_LINE = re.compile(r"\d+")
COUNT_BUTTON = "Число правильных ответов"
EXIT = "Выход"

# Menu paths: the result command and the About command, as (menu, item, ...).
RESULT_COMMAND = {"tabbed": ("Тест", "Результат"), "graded": ("Меню", "Результат")}
ABOUT_COMMAND = ("Помощь", "О программе")
SPELLING_EXIT = ("Меню", "Выход")


def _not_in_order(expected, names):
    """The first of `expected` that does not follow the ones before it in `names`, or None."""
    at = 0
    for item in expected:
        try:
            at = names.index(item, at) + 1
        except ValueError:
            return item
    return None


def _window_of(obj):
    while obj is not None and sr.Snapshot(obj).role not in ("frame", "dialog", "alert"):
        obj = obj.get_parent()
    return obj


def _tab_named(name, page):
    """A tab is heard by its caption, then what its page has become and its place."""
    return name == page or name.startswith(page + ", ")


def _on_tab_row(snap, page):
    """The tab row says which page it is on: the tab itself, or the row named by it."""
    return snap.role in ("page tab", "page tab list") and _tab_named(snap.name, page)


def _in_menu(item, menu):
    """Whether a menu item lies in the drop-down of the top-level menu named `menu`."""
    obj = item.obj.get_parent()
    while obj is not None:
        snap = sr.Snapshot(obj)
        if snap.role == "menu item":
            return snap.name == menu
        if snap.role == "menu bar":
            return False
        obj = obj.get_parent()
    return False


KEEP_GOING = []  # the differences seen, when going on past them


def expect(condition, message):
    if condition:
        return
    if KEEP_GOING:
        KEEP_GOING.append(message)
        print("  differs: " + message, flush=True)
        return
    raise Heard(message)


class Pupil:
    """One run of one program: the keys a pupil presses and what the screen reader says."""

    def __init__(self, session, path, program, keys=None):
        """`keys`: what presses the keys, where not the session's X display; made before the
        program starts, as a keyboard that comes later changes the program's key map."""
        self.name = os.path.basename(path)
        self.program = program
        self.reader = sr.Reader(session)
        self.output = open(os.path.join(session.home, "output"), "w+b")
        self.proc = session.adopt(subprocess.Popen(
            [path], env=session.env, stdout=self.output, stderr=subprocess.STDOUT))
        self.app = self.reader.application(self.name)
        self.keys = keys or sr.Keyboard(session.display)
        self.frame = None
        self.focused = None
        self.before_menu = None
        self._picture = None

    # What is heard

    def press(self, key):
        self.keys.press(key)

    def focus(self, what):
        self.focused, before = self.reader.focus(what)
        return self.focused, before

    def expect_focus(self, role, name, what):
        got, before = self.focus(what)
        named = _tab_named(got.name, name) if role == "page tab" else got.name == name
        expect(got.role == role and named,
               f"{what}: the focus went to {got!r}, not to the {role} {name!r}")
        return got, before

    def press_until_focus(self, key, found, what, limit=12):
        """Presses `key` until the focus lands on what `found` accepts; returns it."""
        passed = []
        for _ in range(limit):
            self.press(key)
            got, _ = self.focus(what)
            if found(got):
                return got, passed
            passed.append(got)
        raise Heard(f"{what}: {limit} presses of {key} went through {passed}")

    # The window

    def opening(self):
        p = self.program
        taken = self.reader.take_all({
            "the main window activated": lambda e: e.type == "window:activate",
            "the opening focus": lambda e: e.gained_focus,
        }, "at start")
        activated = next(e.source for e in taken if e.type == "window:activate")
        expect(activated.role == "frame" and activated.name == p.caption,
               f"the window activated is {activated!r}, not the frame {p.caption!r}")
        self.frame = activated.obj
        self.focused = next(e.source for e in taken if e.gained_focus)
        if p.design in ("tabbed", "graded"):
            expect(_on_tab_row(self.focused, p.opening),
                   f"at start the focus is on {self.focused!r}, not on the tab {p.opening!r}")
        else:
            expect(self.focused.role == "push button" and self.focused.name == p.opening,
                   f"at start the focus is on {self.focused!r}, not on {p.opening!r}")
        windows = [sr.Snapshot(c) for c in sr.children(self.app)]
        frames = [w for w in windows if w.role == "frame" and w.name == p.caption]
        expect(len(frames) == 1, f"the application's windows are {windows}")
        self.check_reading_order()

    def check_reading_order(self):
        """The menu bar first; then the controls a pupil reads, top to bottom, left to right."""
        p = self.program
        kids = [sr.Snapshot(c) for c in sr.children(self.frame)]
        shown = [k for k in kids if "showing" in k.states]
        if p.design != "sheet":
            expect(shown and shown[0].role == "menu bar",
                   f"the window's first child is not the menu bar: {shown}")
        names = [s.name for _, s in sr.descendants(self.frame, showing_only=True)]
        expected = []
        for prompt, _, options in self.shown_questions():
            expected += [prompt, *options]
        if p.design == "sheet":
            expected += [COUNT_BUTTON, EXIT]
        elif p.design == "stepwise":
            expected += [EXIT]
        missing = _not_in_order(expected, names)
        expect(missing is None, f"{missing!r} is not read where it stands on screen; the "
               f"window reads {names}")

    def shown_questions(self):
        """The questions a sighted pupil sees now: prompt and options showing."""
        shown = set(s.name for _, s in sr.descendants(self.frame, showing_only=True))
        return [q for q in self.program.bank if q[0] in shown and set(q[2]) <= shown]

    def showing_options(self):
        return sorted(s.name for _, s in sr.descendants(self.frame, showing_only=True)
                      if s.role == "radio button")

    # The picture

    def picture(self):
        if self._picture is None:
            found = [o for o, s in sr.descendants(self.frame, showing_only=True)
                     if s.role == "image"]
            expect(len(found) == 1, f"the window shows {len(found)} pictures")
            self._picture = found[0]
        snap = sr.Snapshot(self._picture)
        expect(snap.name.strip(), "the picture has no name")
        return snap

    def check_tiles(self, opened):
        snap = self.picture()
        numbers = [int(n) for n in TILES_LINE.findall(snap.description)]
        total = len(self.program.bank)
        expect(numbers[:2] == [opened, total] and not any(numbers[2:]),
               f"with {opened} of {total} tiles open the picture says {snap.description!r}")

    # One question

    def check_option(self, got, question, i):
        prompt, right, options = question
        expect(got.role == "radio button" and got.name == options[i],
               f"the focus is on {got!r}, not on the option {options[i]!r}")
        expect(sr.position(got.description) == (i + 1, len(options)),
               f"{got!r} does not say it is {i + 1} из {len(options)}")
        expect("checked" not in got.states, f"{got!r} is chosen before Space")
        group = sr.Snapshot(got.obj.get_parent())
        expect(group.name == prompt,
               f"the option {got.name!r} answers {group!r}, not the question {prompt!r}")
        for label in sr.relation_targets(got.obj.get_parent(), sr.Atspi.RelationType.LABELLED_BY):
            expect(sr.Snapshot(label).name == prompt,
                   f"the group of {prompt!r} is labelled by {sr.Snapshot(label)!r}")

    def answer(self, question, first):
        """With the focus on the group's first option: arrows to the right one, Space. Returns
        the events heard from Space to the next focus."""
        prompt, right, options = question
        self.check_option(self.focused, question, 0)
        steps = []
        if first:
            # Enter never chooses; Up and Down wrap.
            steps += [("Return", None), ("Up", len(options) - 1), ("Down", 0)]
        steps += [("Down", i) for i in range(1, right + 1)]
        for key, i in steps:
            self.press(key)
            if i is None:
                continue
            got, before = self.focus(f"{key} among the options of {prompt!r}")
            for event in before:
                expect(not event.checked, f"{key} chose {event.source!r}")
            self.check_option(got, question, i)
        option = self.focused
        self.press("space")
        taken = self.reader.take_all({
            "the choice": lambda e: e.checked and e.source.obj == option.obj,
            "the focus moving on": lambda e: e.gained_focus and e.source.obj != option.obj,
        }, f"Space on {option.name!r}")
        checked = next(i for i, e in enumerate(taken) if e.checked and e.source.obj == option.obj)
        moved = next(i for i, e in enumerate(taken) if e.gained_focus)
        expect(checked < moved, f"the focus moved on to {taken[moved].source!r} before "
               f"{option.name!r} said it was chosen")
        self.focused = taken[moved].source
        group = sr.Snapshot(option.obj.get_parent())
        expect("showing" not in group.states, f"the answered group {group!r} is still showing")
        return taken

    def enter_group(self, question, what):
        got, passed = self.press_until_focus(
            "Tab", lambda s: s.role == "radio button", what)
        self.check_option(got, question, 0)
        return passed

    # Commands

    def menu_focus(self, key, what):
        """The menu item that has the focus once `key` is handled. A drop-down may open with
        its first item along with the menu, so the last item to gain the focus counts; the
        window beneath may report its focus as a drop-down opens, which a menu walk skips."""
        self.press(key)
        got = self.reader.take(lambda e: e.gained_focus and e.source.role == "menu item",
                               what)[0].source
        self.reader.settle(self.app)
        for event in self.reader.queue:
            if event.gained_focus and event.source.role == "menu item":
                got = event.source
        self.reader.heard += self.reader.queue
        self.reader.queue.clear()
        return got

    def menu(self, *path):
        """F10, then arrows along the menu bar and down the drop-downs, then Enter."""
        self.before_menu = self.focused
        got = self.menu_focus("F10", "the menu bar on F10")
        for _ in range(6):
            if got.name == path[0] or _in_menu(got, path[0]):
                break
            got = self.menu_focus("Right", f"Right along the menu bar to {path[0]!r}")
        expect(got.name == path[0] or _in_menu(got, path[0]),
               f"no menu {path[0]!r} on the menu bar")
        if got.name == path[0]:
            got = self.menu_focus("Down", f"the drop-down of {path[0]!r}")
        for depth, item in enumerate(path[1:], 1):
            for _ in range(8):
                if got.name == item:
                    break
                got = self.menu_focus("Down", f"Down to {item!r}")
            expect(got.name == item, f"the menu {path[depth - 1]!r} has no item {item!r}")
            if depth < len(path) - 1:
                got = self.menu_focus("Right", f"the submenu {item!r}")
        self.press("Return")

    def focus_after_menu(self, what):
        """The focus a command puts somewhere, past its return to where it was before the
        menu."""
        got, _ = self.focus(what)
        if self.before_menu and got.obj == self.before_menu.obj:
            got, _ = self.focus(what)
        return got

    def result_heard(self, after_menu):
        p = self.program
        got = self.focus_after_menu("the result") if after_menu else self.focus("the result")[0]
        expect(got.role == "label" and got.name == p.result,
               f"the result moved the focus to {got!r}, not to a label {p.result!r}")

    def about_box(self):
        back_to = self.focused
        self.menu(*ABOUT_COMMAND)
        taken = self.reader.take_all({
            "the About box activated": lambda e: e.type == "window:activate"
            and e.source.name == "About",
            "the focus in the About box": lambda e: e.gained_focus
            and _window_of(e.source.obj) != self.frame,
        }, "the About command")
        box = next(e.source for e in taken if e.type == "window:activate"
                   and e.source.name == "About")
        expect(box.role == "dialog", f"the About box is a {box.role}, not a dialog")
        labels = [s.name for _, s in sr.descendants(box.obj, showing_only=True)
                  if s.role == "label"]
        for text in (self.program.about, "1.0", "Comments"):
            expect(text in labels, f"the About box does not read {text!r}; it reads {labels}")
        expect(len([t for t in labels if t.strip()]) >= 4,
               f"the About box reads no copyright line: {labels}")
        self.press("Escape")
        self.reader.take(lambda e: e.type == "window:deactivate" and e.source.name == "About",
                         "the About box closing on Escape")
        expect("showing" not in sr.Snapshot(box.obj).states, "Escape left the About box open")
        self.keys.give_focus(self.program.caption)
        got, _ = self.focus("the main window after the About box")
        expect(got.obj == back_to.obj, f"after the About box the focus is on {got!r}, not "
               f"back on {back_to!r}")

    def leave_by_exit_button(self):
        self.press_until_focus("Tab", lambda s: s.role == "push button" and s.name == EXIT,
                               "Tab to the exit button")
        self.press("space")

    def ended(self):
        try:
            code = self.proc.wait(self.reader.timeout)
        except subprocess.TimeoutExpired:
            raise Heard("the program did not end")
        self.output.seek(0)
        output = self.output.read().decode(errors="replace")
        expect(code == 0, f"exit code {code}; output:\n{output}")

    def printed(self):
        """What the program has written to its standard output and error."""
        self.output.seek(0)
        return self.output.read().decode(errors="replace").strip()

    def explained(self, heard):
        """A failure with what the program said of itself, which may tell why (a bus that did
        not answer, say)."""
        said = self.printed()
        return Heard(f"{heard}\nthe program printed:\n{said}") if said else heard

    def close(self):
        self.keys.close()
        self.output.close()


def take_tabbed(pupil):
    """Pages in order from the tab row; a right answer opens a tile."""
    p = pupil.program
    bank = p.bank
    pupil.check_tiles(0)
    if p.design == "graded":
        # It opens on the last page: answer it, then go back to the first.
        order = [len(bank)] + list(range(1, len(bank)))
    else:
        order = list(range(1, len(bank) + 1))
    for n, k in enumerate(order):
        question = bank[k - 1]
        if n == 0:  # later pages are checked once answered: then none shows options
            expect(pupil.showing_options() == sorted(question[2]),
                   f"on page {k} the options showing are {pupil.showing_options()}")
        pupil.enter_group(question, f"Tab into the options of page {k}")
        taken = pupil.answer(question, first=n == 0)
        expect(_on_tab_row(pupil.focused, f"{k} вопрос"),
               f"after the choice on page {k} the focus is on {pupil.focused!r}, "
               f"not on its tab")
        expect(any(_picture_changed(e) for e in taken) or _picture_changes_later(pupil),
               f"no change of the picture heard on page {k}")
        pupil.check_tiles(n + 1)
        expect(pupil.showing_options() == [], f"page {k} still shows options once answered")
        if n + 1 < len(order):
            nxt = order[n + 1]
            if nxt == 1:
                for j in range(k - 1, 0, -1):
                    pupil.press("Left")
                    pupil.expect_focus("page tab", f"{j} вопрос", "Left along the tab row")
            else:
                pupil.press("ctrl+Tab" if n % 2 else "Right")
                pupil.expect_focus("page tab", f"{nxt} вопрос", "the next page")
                # Where-am-I says the tab's place from these: its tabs alone are counted.
                tab = pupil.focused.obj
                count, at = tab.get_parent().get_child_count(), tab.get_index_in_parent() + 1
                expect((count, at) == (len(bank), nxt),
                       f"the tab row holds {count} children, {nxt} вопрос at place {at}: a "
                       f"screen reader would say \"{at} из {count}\"")
    pupil.menu(*RESULT_COMMAND[p.design])
    pupil.result_heard(after_menu=True)
    pupil.check_tiles(len(bank))


def _picture_changed(event):
    return event.type == "object:property-change:accessible-description" \
        and event.source.role == "image"


def _picture_changes_later(pupil):
    """The picture may say so after the focus has moved on: their order is free."""
    try:
        pupil.reader.take(_picture_changed, "a change of the picture", timeout=3)
        return True
    except Heard:
        return False


def take_stepwise(pupil):
    """One question at a time: the link shows the next one and takes the focus onto it."""
    p = pupil.program
    bank = p.bank
    # Tab from the exit button reaches the open question before the link that skips it.
    passed = pupil.enter_group(bank[0], "Tab from the exit button into the first question")
    expect(passed == [], f"Tab went through {passed} on its way to the first question")
    first = 1
    if p.skip_first:
        # Skipped, question 1 stays in front of question 2, under question 2's prompt: the
        # new prompt is read out, and Tab goes on past the exit button to the options in
        # view, which still say which question they answer.
        pupil.press("Tab")
        pupil.expect_focus("link", "Следующий вопрос", "Tab after the first question")
        pupil.press("space")
        pupil.expect_focus("label", bank[1][0], "the link pressed with question 1 open")
        pupil.enter_group(bank[0], "Tab from the new prompt to the options in view")
        expect(pupil.showing_options() == sorted(bank[0][2]),
               f"with question 1 skipped the options showing are {pupil.showing_options()}")
        pupil.answer(bank[0], first=True)
        pupil.check_option(pupil.focused, bank[1], 0)
        first = 2
    for k in range(first, len(bank) + 1):
        question = bank[k - 1]
        prompt = question[0]
        expect(pupil.showing_options() == sorted(question[2]),
               f"at question {k} the options showing are {pupil.showing_options()}")
        expect(prompt in _labels(pupil), f"question {k}'s prompt is not shown: {_labels(pupil)}")
        pupil.answer(question, first=k == 1)
        if k < len(bank):
            expect(pupil.focused.role == "link" and pupil.focused.name == "Следующий вопрос",
                   f"after question {k} the focus is on {pupil.focused!r}, not on the link")
            pupil.press("space" if k % 2 else "Return")
            got, _ = pupil.focus(f"the link after question {k}")
            pupil.check_option(got, bank[k], 0)
        else:
            expect(pupil.focused.role == "push button"
                   and pupil.focused.name == "Результат тестирования",
                   f"after the last question the focus is on {pupil.focused!r}")
    expect(pupil.showing_options() == [], "options still show after the tenth answer")
    pupil.press("space")
    pupil.result_heard(after_menu=False)


def _labels(pupil):
    return [s.name for _, s in sr.descendants(pupil.frame, showing_only=True)
            if s.role == "label"]


def take_sheet(pupil):
    """Every question on one sheet: Tab reaches the first open group, each choice moves on to the
    next in tab order, and the last to the count button."""
    p = pupil.program
    for n, k in enumerate(p.tab_order):
        question = p.bank[k - 1]
        if n == 0:
            passed = pupil.enter_group(question, "Tab from the buttons into the first question")
            expect(all(s.role == "push button" for s in passed),
                   f"Tab went through {passed} on its way to the first question")
        else:
            pupil.check_option(pupil.focused, question, 0)
        _in_view(pupil, pupil.focused)
        pupil.answer(question, first=n == 0)
    expect(pupil.focused.role == "push button" and pupil.focused.name == COUNT_BUTTON,
           f"after the last question the focus is on {pupil.focused!r}")
    _in_view(pupil, pupil.focused)
    expect(pupil.showing_options() == [], "options still show once every question is answered")
    pupil.check_reading_order()
    pupil.press("space")
    pupil.result_heard(after_menu=False)
    # Read once, as a review of the window reads the labels: with the count beside it.
    verdicts = [n.strip() for n in _labels(pupil)]
    times = sum(n.count(p.verdict) for n in verdicts)
    expect(times == 1, f"the labels read the verdict {times} times: {verdicts}")


def _in_view(pupil, snap):
    """The focused control lies whole in the sheet's view, or, where it is wider (taller) than
    the view, starts at the view's left (top) edge."""
    x, y, w, h = sr.extents(snap.obj)
    view = [float("-inf"), float("-inf"), float("inf"), float("inf")]
    obj = snap.obj.get_parent()
    while obj is not None and obj != pupil.app:
        ax, ay, aw, ah = sr.extents(obj)
        view = [max(view[0], ax), max(view[1], ay), min(view[2], ax + aw), min(view[3], ay + ah)]
        obj = obj.get_parent()
    for start, size, low, high in ((x, w, view[0], view[2]), (y, h, view[1], view[3])):
        whole = low <= start and start + size <= high
        expect(whole or (size > high - low and start == low),
               f"{snap!r} at {(x, y, w, h)} is not whole in the view {tuple(view)}")


TAKE = {"tabbed": take_tabbed, "graded": take_tabbed, "stepwise": take_stepwise,
        "sheet": take_sheet}


def run(path):
    program = expectations.of(path)
    with Session(accessibility=True) as session:
        pupil = Pupil(session, path, program)
        try:
            pupil.opening()
            TAKE[program.design](pupil)
            if program.about:
                pupil.about_box()
            if program.design == "graded":
                pupil.menu(*SPELLING_EXIT)
            else:
                pupil.leave_by_exit_button()
            pupil.ended()
        except Heard as e:
            raise pupil.explained(e) from None
        finally:
            pupil.close()


def main():
    args = sys.argv[1:]
    if args[:1] == ["--keep-going"]:
        KEEP_GOING.append(None)
        args = args[1:]
    if len(args) != 1:
        print(__doc__)
        return 2
    name = os.path.basename(args[0])
    try:
        expectations.of(args[0])
    except expectations.Error as e:
        print(e)
        return 2
    try:
        run(args[0])
    except Heard as e:
        print(f"FAIL {name}: {e}")
        return 1
    if len(KEEP_GOING) > 1:
        print(f"FAIL {name}: {len(KEEP_GOING) - 1} differences")
        return 1
    print(f"ok {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
