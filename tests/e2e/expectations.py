"""Each program's expectations as its data file under tests/expectations gives them: written from
its design apart from its code, and the same file its C++ tests and random runs read.

The build names a run's file in QUIZ_EXPECTATIONS; run by hand, a driver finds it by the program's
name. A file that is missing, malformed or lacks what a driver asks for is an Error naming it."""

import functools
import json
import os
from typing import NamedTuple

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "expectations")
_MISSING = object()


class Error(Exception):
    pass


class Question(NamedTuple):
    """One question as the pupil meets it: the prompt, the position of the right option (from 0)
    and the options from the top down."""
    prompt: str
    right: int
    options: tuple


class Program:
    def __init__(self, path, data):
        self.path = path
        self._data = data

    def get(self, *keys, default=_MISSING):
        """The value at keys (a path into the file); without a default it must be there."""
        value = self._data
        for depth, key in enumerate(keys):
            if not isinstance(value, dict) or key not in value:
                if default is not _MISSING:
                    return default
                raise Error(f"{self.path}: {'.'.join(keys[:depth + 1])} is missing")
            value = value[key]
        return value

    def _pair(self, *keys):
        value = self.get(*keys)
        return tuple(value) if value is not None else None

    # The window and its questions
    name = property(lambda self: self.get("program"))
    design = property(lambda self: self.get("design"))  # tabbed, graded, stepwise or sheet
    caption = property(lambda self: self.get("caption"))
    outer = property(lambda self: tuple(self.get("outer")))  # left, top, width, height
    corner = property(lambda self: self.outer[:2])  # the outer top-left corner, frame included
    # The client window's size: the outer size less the designed frame (4 px a side) and title
    # bar (19 px); a menu bar is drawn inside it.
    client_size = property(lambda self: (self.outer[2] - 8, self.outer[3] - 8 - 19))
    about = property(lambda self: self.get("about"))  # the About box's product name, or None
    # The Debian packages of the font faces it draws
    faces = property(lambda self: tuple(self.get("faces")))

    @functools.cached_property
    def bank(self):
        questions = []
        for i, q in enumerate(self.get("bank")):
            try:
                question = Question(q["prompt"], q["right"], tuple(q["options"]))
            except (KeyError, TypeError):
                raise Error(f"{self.path}: bank[{i}] is not a prompt, options and right") from None
            if not 0 <= question.right < len(question.options):
                raise Error(f"{self.path}: bank[{i}].right is not the position of an option")
            questions.append(question)
        return tuple(questions)

    # Commands: menu items as (menu, item), both from 0; buttons in client coordinates
    has_menu = property(lambda self: self.get("menu") is not None)
    exit_item = property(lambda self: self._pair("menu", "exit") if self.has_menu else None)
    about_item = property(lambda self: self._pair("menu", "about") if self.has_menu else None)
    instructions_item = property(
        lambda self: self._pair("menu", "instructions") if self.has_menu else None)
    instructions = property(lambda self: self.get("menu", "instructions_caption"))
    instructions_centred = property(lambda self: self.get("menu", "instructions_centred"))
    # (left, top, width, height) below the menu bar, or None
    exit_button = property(lambda self: self._pair("exit_button_bounds"))
    enter_exits = property(lambda self: self.get("enter_exits"))  # the focused button at start

    # What a screen reader is told
    opening = property(lambda self: self.get("heard", "opening"))  # what has the focus at start
    result = property(lambda self: self.get("heard", "result"))  # the result label, all right
    verdict = property(lambda self: self.get("heard", "verdict"))  # sheets: the verdict label
    skip_first = property(lambda self: self.get("heard", "skip_first", default=False))
    tab_order = property(lambda self: tuple(self.get("sheet", "tab_order")))  # questions, from 1

    # The run under Orca: the questions answered wrong and the verdict that earns
    orca_wrong = property(lambda self: tuple(self.get("orca", "wrong")))
    orca_verdict = property(lambda self: self.get("orca", "verdict"))


_loaded = {}


def of(program_path):
    """The expectations of the program at program_path."""
    name = os.path.basename(program_path)
    path = os.environ.get("QUIZ_EXPECTATIONS") or os.path.join(FOLDER, name + ".json")
    path = os.path.normpath(path)
    if path not in _loaded:
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except OSError as e:
            raise Error(f"{path}: cannot be read: {e.strerror}") from None
        except ValueError as e:
            raise Error(f"{path}: not JSON: {e}") from None
        if not isinstance(data, dict):
            raise Error(f"{path}: not a JSON object")
        _loaded[path] = Program(path, data)
    program = _loaded[path]
    if program.name != name:
        raise Error(f"{path}: the expectations of {program.name}, not of {name}")
    return program
