#!/usr/bin/python3
"""Takes a real program's whole quiz with the keyboard alone under Orca, the screen reader, and
checks what Orca says at every step, as a blind pupil hears it: the window on start, each
question's prompt and option with its place, the choice, what it uncovered, the result with its
verdict or mark, the About and Instructions boxes, the way out. One answer is wrong, so the
verdict or mark is not the top one and a tile stays closed (or turns red).

    orca_e2e.py PROGRAM [russian]

With "russian" the run is on a Russian desktop (ru_RU.UTF-8, built with localedef where the
system lacks it), where Orca speaks its own words in Russian: where-am-I on a tab says its place
among the tabs alone, and on a single sheet's result the verdict once.

Exits with 77 (skipped) where Orca cannot run; the accessibility-bus run (a11y_e2e.py) still
checks the same program there.
"""

import os
import re
import subprocess
import sys
import tempfile

import expectations
from a11y_e2e import COUNT_BUTTON, EXIT
from orca import (ORCA_48, SAID_ON_CHOOSING, SKIP_RETURN_CODE, NoLocale, NotHeard, Orca,
                  missing, russian_locale, said, window_heard)
from session import Session

RADIO = "not selected radio button"
NEXT = "Следующий вопрос link"
RESULT_BUTTON = "Результат тестирования"
INSTRUCTIONS = "Будьте внимательны при выборе варианта ответа!Повторный выбор ответа на вопрос " \
               "недоступен!"
SPELLING_HELP = "Если ответить правильно на все вопросы то откроется вся картинка"
ANY = re.compile(".*", re.S)


def option_heard(options, i):
    return [options[i], RADIO, f"{i + 1} из {len(options)}"]


def entering(question):
    """What entering a question says: its prompt (the options' list), its first option and that
    option's place."""
    prompt, _, options = question
    return [prompt, *option_heard(options, 0)]


class Pupil:
    def __init__(self, orca, program):
        self.orca = orca
        self.name = program.name
        self.program = program
        self.bank = self.program.bank
        self.right = 0

    def press(self, key, expected, what, exact=True):
        """Presses `key`: Orca must say `expected`, in order, and (where exact) nothing else."""
        return self.orca.press(key, expected, f"{what} ({key})", exact=exact)

    def choose(self, k, then, what=None):
        """Arrows to the chosen option of question k, Space; `then` is what Space must say after
        "selected"."""
        prompt, right, options = self.bank[k - 1]
        wrong = k in self.program.orca_wrong
        pick = (0 if right else 1) if wrong else right
        what = what or f"question {k}"
        if k == self.first:
            # Up and Down wrap round the options; arrows only move.
            self.press("Up", option_heard(options, len(options) - 1), f"{what}: Up from the top")
            self.press("Down", option_heard(options, 0), f"{what}: Down from the bottom")
        for i in range(1, pick + 1):
            self.press("Down", option_heard(options, i), f"{what}: Down to option {i + 1}")
        self.right += not wrong
        self.press("space", [*SAID_ON_CHOOSING, *then(wrong)],
                   f"{what}: choosing {options[pick]!r} ({'wrong' if wrong else 'right'})")

    def enter(self, question, what, limit=4):
        """Tab until the question's group is heard; that Tab says the whole entry."""
        for _ in range(limit):
            got = self.orca.press("Tab", [ANY], f"{what} (Tab)")
            if any(said(u, question[0]) for u in got):
                self.orca.heard(entering(question), f"{what} (Tab)", exact=True,
                                since=len(self.orca.log.utterances) - len(got))
                return
        raise NotHeard(f"{self.name}: {what}: {limit} presses of Tab never reached "
                       f"{question[0]!r}; last heard {' | '.join(got)}")

    def menu(self, path, expected, what):
        """F10, then Down (and Right to the next menu, or into a submenu) until Orca says each
        item of `path` after the first, then Enter: driven by what is heard, as a pupil does."""
        key = self._menu_key
        key("F10", f"{what}: F10")
        for depth, item in enumerate(path[1:]):
            if depth and any(_menu_item(u, item)
                             for u in key("Right", f"{what}: Right into {path[depth]!r}")):
                continue
            seen = []
            for _ in range(12):
                heard = key("Down", f"{what}: Down to {item!r}")
                if any(_menu_item(u, item) for u in heard):
                    break
                # Round the whole drop-down (or a drop-down of one item): the next menu.
                if not heard or heard[-1] in seen:
                    if any(_menu_item(u, item)
                           for u in key("Right", f"{what}: Right to the next menu")):
                        break
                    seen = []
                seen += heard
            else:
                raise NotHeard(f"{self.name}: {what}: the menu never said {item!r}")
        return self.press("Return", expected, f"{what}: {' > '.join(path)}", exact=bool(expected))

    def result(self, text):
        """What the result label says when it takes the focus; it keeps the focus after."""
        self.focus = f"{text} label"
        return self.focus

    def _menu_key(self, key, what):
        """What a key in the menus says: nothing, where it has nowhere to go."""
        try:
            return self.orca.press(key, [ANY], what, timeout=4)
        except NotHeard:
            return []

    # The four designs

    def tabbed(self):
        n = len(self.bank)
        graded = self.program.design == "graded"
        order = [n] + list(range(1, n)) if graded else list(range(1, n + 1))
        self.first = order[0]
        opened = red = 0
        for step, k in enumerate(order):
            question = self.bank[k - 1]
            self.press("Tab", entering(question), f"question {k}: entering it")

            def news(wrong):
                nonlocal opened, red
                opened += not wrong
                red += wrong and graded
                tile = self.tile(k)
                tiles = f"Открыто фрагментов: {opened} из {n}" + (f", красных: {red}"
                                                                   if red else "")
                done = ""
                if step == len(order) - 1:
                    menu = "Меню" if graded else "Тест"
                    done = f" Все вопросы отвечены. Результат: меню «{menu}», пункт «Результат»."
                return [f"{k} вопрос, отвечен, фрагмент {tile}, {k} из {n}. {tiles}.{done} "
                        "page tab list"]
            self.choose(k, news)
            if step + 1 < len(order):
                nxt = order[step + 1]
                key = "Home" if nxt == 1 else "Right"
                self.press(key, [f"{nxt} вопрос, {nxt} из {n} page tab"], f"to question {nxt}")
        # Along the answered row: each tab says what its question uncovered.
        for key, k in (("Home", 1), ("End", n), ("Left", n - 1)):
            self.press(key, [f"{k} вопрос, отвечен, фрагмент {self.tile(k)}, {k} из {n} page tab"],
                       f"the tab of question {k}")
        if graded:
            self.menu(("Меню", "Результат"), [self.result("Ваша оценка равна: 4")], "the mark")
            self.spelling_again()
        else:
            self.menu(("Тест", "Результат"),
                      [self.result(f"{self.right} правильных ответов из {n} вопросов")],
                      "the result")

    def tile(self, k):
        """What answering question k did to its tile."""
        if k not in self.program.orca_wrong:
            return "открыт"
        return "красный" if self.program.design == "graded" else "закрыт"

    def spelling_again(self):
        n = len(self.bank)
        k = n - 1  # its last answer was its last option, not its first
        red = len(self.program.orca_wrong)
        self.menu(("Меню", "Тест", "Заново"),
                  [f"{k} вопрос, {k} из {n}. Тест начат заново. Открыто фрагментов: 0 из {n}, "
                   f"красных: {red}. page tab list"], "the restart")
        # Open again, the question starts from its first option.
        self.press("Tab", entering(self.bank[k - 1]), f"question {k} after the restart")
        self.press("shift+Tab", [f"{k} вопрос, {k} из {n} page tab list"], "back to the tab row")
        # Nothing answered since the restart: the lowest mark.
        self.menu(("Меню", "Тест", "Закончить"),
                  [self.result("Тест закончен. Ваша оценка равна: 2")],
                  "the finish")
        self.menu(("Справка", "Помощь"), ["alert Information", SPELLING_HELP, "OK push button"],
                  "the Help box")
        self.press("Return", [window_heard(self.program.caption), self.focus],
                   "closing the Help box", exact=False)
        self.press("Tab", [f"{k} вопрос, закрыт, {k} из {n} page tab list"],
                   "the finished question")

    def stepwise(self):
        n = len(self.bank)
        self.first = 1
        self.press("Tab", entering(self.bank[0]), "question 1: entering it from the exit button")
        for k in range(1, n + 1):
            if k < n:
                self.choose(k, lambda wrong: [NEXT])
                self.press("space" if k % 2 else "Return", entering(self.bank[k]),
                           f"question {k + 1}: the link")
            else:
                self.choose(k, lambda wrong: [f"{RESULT_BUTTON} push button"])
        self.press("space", [self.result(f"{self.right} правильных ответов из {n} вопросов. "
                                         f"{self.program.orca_verdict}")], "the result")

    def sheet(self):
        order = self.program.tab_order
        self.first = order[0]
        self.enter(self.bank[order[0] - 1], f"question {order[0]}: entering the sheet")
        for step, k in enumerate(order):
            if step + 1 < len(order):
                self.choose(k, lambda wrong, nxt=order[step + 1]: entering(self.bank[nxt - 1]))
            else:
                self.choose(k, lambda wrong: [f"{COUNT_BUTTON} push button"])
        # The count and its verdict, as the two labels show them side by side.
        self.press("space", [self.result(f"{self.right} {self.program.orca_verdict}")], "the count")

    # The boxes and the way out

    def boxes(self):
        about = self.program.about
        if not about:
            return
        # Closed, each box gives the focus back to the result, and it is read again.
        back = [window_heard(self.program.caption), self.focus]
        self.menu(("Помощь", "О программе"),
                  [f"About dialog {about} 1.0 © 2026 the quiz authors Comments", "OK push button"],
                  "the About box")
        self.press("Escape", back, "closing the About box", exact=False)
        self.menu(("Помощь", self.program.instructions),
                  ["alert Information", INSTRUCTIONS, "OK push button"], "the Instructions")
        self.press("Return", back, "closing the Instructions", exact=False)

    def leave(self):
        if self.program.design in ("tabbed", "graded"):
            menu = "Меню" if self.program.design == "graded" else "Тест"
            self.menu((menu, "Выход"), [], "leaving")
            return
        for _ in range(6):
            got = self.orca.press("Tab", [ANY], "Tab to the exit button")
            if any(said(u, f"{EXIT} push button") for u in got):
                self.orca.keys.press("space")
                return
        raise NotHeard(f"{self.name}: Tab never reached {EXIT!r}")


def _menu_item(utterance, item):
    return re.fullmatch(rf"{re.escape(item)}( (expanded|collapsed|menu( item)?))*\.?",
                        " ".join(utterance.split())) is not None


def run(path):
    program = expectations.of(path)
    name = program.name
    with Session(accessibility=True) as session, \
            open(os.path.join(session.scratch, "output"), "w+b") as output:
        orca = Orca(session, name)
        try:
            pupil = Pupil(orca, program)
            proc = orca.launch([path], stdout=output, stderr=subprocess.STDOUT)
            if program.design in ("tabbed", "graded"):
                n = len(program.bank)
                k = n if program.design == "graded" else 1
                opening = f"{k} вопрос, {k} из {n} page tab list"
            else:
                opening = f"{program.opening} push button"
            orca.heard([window_heard(program.caption), opening], "at start", timeout=40, exact=True)
            {"tabbed": pupil.tabbed, "graded": pupil.tabbed, "stepwise": pupil.stepwise,
             "sheet": pupil.sheet}[program.design]()
            pupil.boxes()
            pupil.leave()
            try:
                code = proc.wait(20)
            except subprocess.TimeoutExpired:
                raise NotHeard(f"{name}: the program did not end on {EXIT!r}")
            output.seek(0)
            if code != 0:
                raise NotHeard(f"{name}: exit code {code}; output:\n"
                               + output.read().decode(errors="replace"))
        except NotHeard:
            # What came before the step that failed, to see where the run went.
            for what, got in orca.transcript[-20:]:
                print(f"  {what}: {' | '.join(got)}")
            raise
        else:
            if os.environ.get("ORCA_TRANSCRIPT"):  # every step, to read what a run says
                for what, got in orca.transcript:
                    print(f"  {what}: {' | '.join(got)}")
        finally:
            orca.close()


WHERE_AM_I = "KP_Enter"  # Orca's desktop layout


def said_once(name, what, words, got, at_most=False):
    times = " ".join(got).count(words.strip())
    if times > 1 or (times == 0 and not at_most):
        raise NotHeard(f"{name}: {what}: {words.strip()!r} said {times} times: {' | '.join(got)}")


def run_russian(path):
    """Where-am-I on a Russian desktop: on a tab, the tab's place among the tabs; on a single
    sheet once the count button is pressed, the verdict once. Orca's own words are Russian, the
    program's the same as on any desktop."""
    program = expectations.of(path)
    name = program.name
    with tempfile.TemporaryDirectory() as locales, \
            Session(accessibility=True, extra_env=russian_locale(locales)) as session:
        orca = Orca(session, name)
        try:
            proc = orca.launch([path], stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
            if program.design in ("tabbed", "graded"):
                n = len(program.bank)
                k = n if program.design == "graded" else 1
                orca.heard([re.compile(f"{k} вопрос, {k} из {n} .+")], "at start", timeout=40)
                # The focus on a tab itself, as the arrows leave it, then back.
                back = k - 1 if program.design == "graded" else k + 1
                orca.press("Left" if program.design == "graded" else "Right",
                           [re.compile(f"{back} вопрос, {back} из {n} .+")], "to the next tab")
                orca.press("Right" if program.design == "graded" else "Left",
                           [re.compile(f"{k} вопрос, {k} из {n} .+")], "back to the first tab")
                # Orca 43's Russian says "1 of 10" as "1 в 10".
                orca.press(WHERE_AM_I, [re.compile(f"{k} (?:в|из) {n}")], "where am I on the tab")
                heard = " | ".join(orca.transcript[-1][1])
                if re.search(rf"\b{k} (?:в|из) (?!{n}\b)\d+", heard):
                    raise NotHeard(f"{name}: where am I on the tab: a wrong place: {heard}")
            elif program.design == "sheet":
                orca.heard([re.compile(re.escape(program.opening) + " .+")], "at start",
                           timeout=40)
                if program.opening != COUNT_BUTTON:
                    orca.press("Tab", [re.compile(re.escape(COUNT_BUTTON) + " .+")],
                               "to the count button")
                count, verdict = program.get("results")[0]
                said_once(name, "the count button", verdict, orca.press(
                    "space", [re.compile(re.escape(count + verdict) + ".*")], "the count button"))
                # Orca 48 says nothing where it is on a label that took the focus by itself.
                said_once(name, "where am I on the result", verdict, orca.press(
                    WHERE_AM_I, [] if ORCA_48 else [re.compile(".*" + re.escape(verdict.strip())
                                                               + ".*")],
                    "where am I on the result"), at_most=ORCA_48)
            else:
                orca.heard([re.compile(re.escape(program.opening) + " .+")], "at start",
                           timeout=40)
                orca.press("Tab", [re.compile(".+")], "into the first question")
                options = len(program.bank[0][2])
                orca.press(WHERE_AM_I, [re.compile(f".*1 (из|в) {options}.*")],
                           "where am I on the first option")
            proc.kill()
        except NotHeard:
            for what, got in orca.transcript[-20:]:
                print(f"  {what}: {' | '.join(got)}")
            raise
        finally:
            orca.close()


def main():
    args = sys.argv[1:]
    russian = args[1:] == ["russian"]
    if russian:
        args = args[:1]
    if len(args) != 1:
        print(__doc__)
        return 2
    name = os.path.basename(args[0])
    try:
        expectations.of(args[0])
    except expectations.Error as e:
        print(e)
        return 2
    reason = missing()
    if reason:
        print(f"skipped {name}: Orca cannot run here: {reason}; the accessibility-bus test "
              f"a11y.{name} checks what it would be told")
        return SKIP_RETURN_CODE
    try:
        (run_russian if russian else run)(args[0])
    except NoLocale as e:
        print(f"skipped {name}: {e}")
        return SKIP_RETURN_CODE
    except NotHeard as e:
        print(f"FAIL {e}")
        return 1
    print(f"ok {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
