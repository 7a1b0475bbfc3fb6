"""What a screen reader hears of one program, and a keyboard to drive it: the accessibility tree
read through AT-SPI, its events in the order the program sent them, and keys sent through XTest.

A Reader belongs to one Session (AT-SPI finds its bus once a process), so one run a process.
"""

import functools
import os
import re
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from Xlib import X, XK, display  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

EVENTS = (
    "object:state-changed:focused",
    "object:state-changed:checked",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "window:activate",
    "window:deactivate",
)

STATE_NAMES = ("showing", "visible", "focused", "focusable", "checked", "active")

# Role names as the tests write them, whatever the release's AT-SPI calls them: from AT-SPI 2.5x
# (Debian 13) the push button is "button", as Orca says it in both.
ROLE_NAMES = {"button": "push button"}


class Heard(AssertionError):
    """What the screen reader was told differs from what the pupil must hear."""


class Snapshot:
    """An accessible object as it was when looked at: its live proxy changes under us. Each
    property is asked for once, when first read; `eager` reads them all at once."""

    def __init__(self, obj, eager=True):
        self.obj = obj
        if eager:
            self.role, self.name, self.description, self.states  # noqa: B018

    def _ask(self, getter, default):
        try:
            return getter()
        except GLib.Error:  # gone while we looked
            return default

    @functools.cached_property
    def role(self):
        name = self._ask(self.obj.get_role_name, "")
        return ROLE_NAMES.get(name, name)

    @functools.cached_property
    def name(self):
        return self._ask(self.obj.get_name, "") or ""

    @functools.cached_property
    def description(self):
        return self._ask(self.obj.get_description, "") or ""

    @functools.cached_property
    def states(self):
        states = self._ask(self.obj.get_state_set, None)
        if states is None:
            return set()
        return {n for n in STATE_NAMES if states.contains(getattr(Atspi.StateType, n.upper()))}

    def __repr__(self):
        return f"{self.role} {self.name!r} ({self.description!r})"


class Event:
    def __init__(self, event):
        self.type = event.type
        self.detail1 = event.detail1
        self.source = Snapshot(event.source)

    @property
    def gained_focus(self):
        return self.type == "object:state-changed:focused" and self.detail1 == 1

    @property
    def checked(self):
        return self.type == "object:state-changed:checked" and self.detail1 == 1

    def __repr__(self):
        return f"{self.type}({self.detail1}) {self.source!r}"


class Reader:
    """Listens to every event a screen reader would, from the moment it is made."""

    def __init__(self, session, timeout=10.0):
        # AT-SPI finds the bus from the environment of this process.
        os.environ["DISPLAY"] = session.display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["AT_SPI_BUS_ADDRESS"] = session.a11y_address
        Atspi.init()
        self.timeout = timeout
        self.queue = []
        self.heard = []  # every event taken from the queue, for the failure report
        self._listener = Atspi.EventListener.new(self._on_event)
        for kind in EVENTS:
            self._listener.register(kind)

    def _on_event(self, event):
        # The session's bus has no other program on it: every event is the program's.
        self.queue.append(Event(event))

    def pump(self, seconds=0.02, until_heard=False):
        """Dispatches what the bus has delivered, for `seconds` or until an event is heard."""
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end or (until_heard and self.queue):
                return
            time.sleep(0.002)

    def application(self, name):
        """The program's accessible application, once it is on the bus with a window."""
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                try:
                    if app and app.get_name() == name and app.get_child_count() > 0:
                        return app
                except GLib.Error:
                    pass
            self.pump(0.05)
        names = []
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            names.append(app.get_name() if app else None)
        raise Heard(f"no application named {name!r} on the accessibility bus (there are {names})")

    def take(self, predicate, what, timeout=None):
        """Takes events in order up to the first that matches; returns (it, those before it)."""
        before = []
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            while self.queue:
                event = self.queue.pop(0)
                self.heard.append(event)
                if predicate(event):
                    return event, before
                before.append(event)
            if time.monotonic() >= deadline:
                recent = "\n  ".join(map(repr, (before or self.heard)[-12:]))
                raise Heard(f"never heard {what}; last heard:\n  {recent}")
            self.pump(until_heard=True)

    def settle(self, app):
        """Waits until the program has sent every event of what it handled so far: it answers
        a call only after the handlers before it have run, and its events come before the
        answer."""
        try:
            app.get_child_at_index(0).get_extents(Atspi.CoordType.SCREEN)
        except GLib.Error:
            pass
        self.pump(0.0)

    def focus(self, what="a focus change"):
        """The next object to gain the focus, and what was heard before it."""
        event, before = self.take(lambda e: e.gained_focus, what)
        return event.source, before

    def take_all(self, predicates, what):
        """Takes events until each predicate has matched one; returns every event taken."""
        left = dict(predicates)
        taken = []
        deadline = time.monotonic() + self.timeout
        while left:
            while self.queue and left:
                event = self.queue.pop(0)
                self.heard.append(event)
                taken.append(event)
                for key, predicate in list(left.items()):
                    if predicate(event):
                        del left[key]
                        break
            if not left:
                break
            if time.monotonic() >= deadline:
                recent = "\n  ".join(map(repr, taken[-12:]))
                raise Heard(f"{what}: never heard {', '.join(left)}; heard:\n  {recent}")
            self.pump(until_heard=True)
        return taken


def children(obj):
    found = []
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            found.append(child)
    return found


def descendants(obj, showing_only=False):
    """Pre-order: the order in which a screen reader's review walks the tree."""
    for child in children(obj):
        snap = Snapshot(child, eager=False)
        if showing_only and "showing" not in snap.states:
            continue
        yield child, snap
        yield from descendants(child, showing_only)


def extents(obj):
    r = obj.get_extents(Atspi.CoordType.SCREEN)
    return r.x, r.y, r.width, r.height


def relation_targets(obj, kind):
    targets = []
    for relation in obj.get_relation_set():
        if relation.get_relation_type() == kind:
            for i in range(relation.get_n_targets()):
                targets.append(relation.get_target(i))
    return targets


def position(description):
    """(n, m) of an option's "n из m", or None."""
    found = re.fullmatch(r"\s*(\d+) из (\d+)\s*", description)
    return (int(found.group(1)), int(found.group(2))) if found else None


class Keyboard:
    """Keys as a pupil types them: XTest presses on the session's display, to whichever window
    has the keyboard focus."""

    def __init__(self, display_name):
        self.dpy = display.Display(display_name)

    def _code(self, name):
        code = self.dpy.keysym_to_keycode(XK.string_to_keysym(name))
        if not code:
            raise ValueError("no key " + name)
        return code

    def press(self, combo):
        """`combo` as "Tab", "shift+Tab", "ctrl+Next"."""
        *mods, key = combo.split("+")
        mods = [{"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}[m] for m in mods]
        for m in mods:
            xtest.fake_input(self.dpy, X.KeyPress, self._code(m))
        xtest.fake_input(self.dpy, X.KeyPress, self._code(key))
        xtest.fake_input(self.dpy, X.KeyRelease, self._code(key))
        for m in reversed(mods):
            xtest.fake_input(self.dpy, X.KeyRelease, self._code(m))
        self.dpy.sync()

    def give_focus(self, caption):
        """Gives the keyboard to the program's window of that caption, as a window manager does
        when a window above it closes (the virtual display has none)."""
        net_name = self.dpy.intern_atom("_NET_WM_NAME")
        utf8 = self.dpy.intern_atom("UTF8_STRING")
        for w in self.dpy.screen().root.query_tree().children:
            try:
                prop = w.get_full_property(net_name, utf8)
                if prop and prop.value.decode() == caption and \
                        w.get_attributes().map_state == X.IsViewable:
                    w.set_input_focus(X.RevertToParent, X.CurrentTime)
                    self.dpy.sync()
                    return
            except Exception:  # a window may go away while we look
                pass
        raise ValueError("no window " + caption)

    def close(self):
        self.dpy.close()
