"""Orca, the screen reader a blind pupil uses, on a test's own Session: a window manager (focus
and window activation need one), Orca on the session's accessibility bus, and what it speaks,
read from its debug log as it is handed to the synthesiser.

    with Session(accessibility=True) as s:
        orca = Orca(s)
        program = orca.launch([path])
        orca.heard(["<caption> frame"], "at start")
        orca.press("Tab", [...], "entering question 1")

Speech is on, as a pupil has it, but no synthesiser is started: speech-dispatcher would wait on
a sound card the session does not have. Without one Orca 43 and 48 alike write each utterance
to the log as "SPEECH OUTPUT"; with speech off, Orca 48 writes none. Orca has started when it
says that it is on.
"""

import os
import re
import shutil
import signal
import subprocess
import time

import screen_reader as sr

# What ctest counts as skipped (SKIP_RETURN_CODE in CMakeLists.txt).
SKIP_RETURN_CODE = 77

# The debug file is block-buffered: line buffering makes each line readable as it is written.
# This folder (on the path of a "-c" script) holds a module named orca: it is left off.
# Orca refuses to start while another Orca of the same user runs; tests running side by side
# each have their own session, so that check is left out. Orca's speech starts without a
# synthesiser.
LAUNCHER = """
import builtins, runpy, sys
sys.path = [p for p in sys.path if p not in ("", ".")]
_open = builtins.open
def _lined(file, mode="r", *args, **kwargs):
    if mode == "w" and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)
builtins.open = _lined
sys.argv = ["orca"] + sys.argv[1:]
import orca.orca
import orca.speech
for name in ("_init_speech_server", "_initSpeechServer"):  # Orca 48, Orca 43
    if hasattr(orca.speech, name):
        setattr(orca.speech, name, lambda *args: None)
orca = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
"""

# The voice after the text: a dict, in Orca 48 with the voice family's dict inside.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{(?:[^{}]|\{[^{}]*\})*\}\s*$", re.S)
# English, or Russian on a Russian desktop.
STARTED = re.compile("Screen reader on|Чтение с экрана включено")
# Orca's echo of the keys pressed: an English key name, and a blank in Orca 43.
KEY_ECHO = re.compile(r"(left |right )?(shift|control|alt|tab|space|return|enter|escape|up|down|"
                      r"left|right|home|end|page up|page down|f\d+) ?", re.I)


def _orca_version(platform="/usr/lib/python3/dist-packages/orca/orca_platform.py"):
    try:
        with open(platform) as f:
            found = re.search(r'^version\s*=\s*"(\d+)', f.read(), re.M)
    except OSError:
        return 0
    return int(found.group(1)) if found else 0


# The tests write what Orca 43 says (Debian 12), less the role of an option group, which Orca 43
# says apart after the group's prompt and Orca 48 does not. Orca 48 (Debian 13) says three
# endings otherwise: a push button is a "button", a tab is a "page tab" also where the focus
# comes to the row of tabs from elsewhere (Orca 43 then names the row), and a label's role goes
# unsaid. It also says an option's name and its state in one utterance where Orca 43 says two.
ORCA_48 = _orca_version() >= 48
ENDINGS_48 = [(" push button", " button"), (" page tab list", " page tab"), (" label", "")]
STATE_APART_48 = re.compile(r"(.+?) ((?:not )?selected radio button\.?)")
# Orca 48 says a dialog's description twice, as its text and as its description.
DIALOG_48 = re.compile(r"(.+ dialog) (.+)")
# Space on an option: Orca 43 says "selected"; Orca 48 says a checked change only of what has the
# focus, and the focus has left the option's group, hidden at once, when it comes to it.
SAID_ON_CHOOSING = [] if ORCA_48 else ["selected"]


def as_written(text):
    """One utterance of this Orca as the utterances the tests write for it."""
    if not ORCA_48:
        return [] if words(text) == "list" else [text]
    apart = STATE_APART_48.fullmatch(text)
    return list(apart.groups()) if apart else [text]


def window_heard(caption):
    """What a window says as it takes the focus: its caption and role; Orca 48 names the role
    only as the window first opens, not when it comes back to it."""
    if ORCA_48:
        return re.compile(f"{re.escape(caption)} frame|{re.escape(words(caption))}")
    return f"{caption} frame"


def as_this_orca_says(expected):
    """An expected text, written as Orca 43 says it, as this Orca says it."""
    if not ORCA_48:
        return expected
    text = " ".join(expected.split())
    for written, said_now in ENDINGS_48:
        if text.endswith(written):
            return text[:-len(written)] + said_now
    dialog = DIALOG_48.fullmatch(text)
    return f"{dialog[1]} {dialog[2]} {dialog[2]}" if dialog else text


RUSSIAN = "ru_RU.UTF-8"


class NoLocale(Exception):
    """The Russian locale cannot be built here."""


def russian_locale(folder):
    """The environment of a Russian desktop, its locale built into `folder` with localedef
    where the system has none; NoLocale where localedef's sources are missing."""
    env = {"LANG": RUSSIAN, "LANGUAGE": "ru", "LC_ALL": RUSSIAN}
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if not any(n.lower().replace("-", "") == "ru_ru.utf8" for n in have):
        if not os.path.isdir("/usr/share/i18n/charmaps"):
            raise NoLocale("no ru_RU.UTF-8 and nothing to build it with (Debian package locales)")
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(folder, RUSSIAN)],
                       check=True, capture_output=True)
        env["LOCPATH"] = folder
    return env


class NotHeard(AssertionError):
    """Orca did not say what a sighted pupil sees."""


def missing():
    """Why Orca cannot run here, or None."""
    for tool, package in (("orca", "orca"), ("openbox", "openbox"), ("Xvfb", "xvfb")):
        if not shutil.which(tool):
            return f"{tool} is not installed (Debian package {package})"
    if not os.path.exists("/usr/bin/orca"):
        return "Orca is not installed as /usr/bin/orca"
    return None


def words(text):
    """Text as compared: blanks collapsed, the closing full stop Orca adds left out."""
    text = " ".join(text.split())
    return text[:-1].rstrip() if text.endswith(".") else text


def said(utterance, expected):
    """Whether an utterance is the expected one: a text (same words) or a compiled pattern."""
    if isinstance(expected, re.Pattern):
        return expected.fullmatch(words(utterance)) is not None
    return words(utterance) == words(as_this_orca_says(expected))


def _show(expected):
    return expected.pattern if isinstance(expected, re.Pattern) else expected


class Log:
    """Orca's debug file, read as it grows: complete utterances in order."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.rest = ""
        self.utterances = []
        self.size = 0

    def read(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return
        # Only whole lines: the last may still be being written.
        cut = data.rfind(b"\n") + 1
        self.offset += cut
        self.size = self.offset
        lines = (self.rest + data[:cut].decode("utf-8", "replace")).split("\n")
        self.rest = ""
        entry = None
        for line in lines:
            if entry is not None:
                entry += "\n" + line
            elif "SPEECH OUTPUT: '" in line:
                entry = line
            else:
                continue
            found = UTTERANCE.search(entry)
            if found:
                text = found.group(1)
                if not KEY_ECHO.fullmatch(text):
                    for said_now in as_written(text):
                        # Orca 48 says a focused label whose text changes for the change and
                        # again for the focus.
                        if ORCA_48 and self.utterances and \
                                words(self.utterances[-1]) == words(said_now):
                            continue
                        self.utterances.append(said_now)
                entry = None
        if entry is not None:  # an utterance spread over lines, not yet closed
            self.rest = entry + "\n"


class Orca:
    """Orca listening to one session. Each step presses a key (or none) and waits until what
    Orca says holds the expected utterances in order, then until it has been quiet a moment."""

    def __init__(self, session, name="", timeout=20.0, settle=0.3, attempts=4,
                 startup=30.0):
        self.session = session
        self.name = name
        self.timeout = timeout
        self.settle = settle
        self.log = None
        self.proc = None
        self.transcript = []  # (step, utterances heard in it), for the failure report
        self._last = 0  # the first utterance no step has taken yet
        session.adopt(subprocess.Popen(
            ["openbox", "--sm-disable"], env=session.env, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True))
        # Should Orca end or stall while it starts, another starts in a fresh folder.
        for attempt in range(attempts):
            if self._start(attempt, startup):
                break
        else:
            with open(os.path.join(self.session.scratch, f"orca-{attempts - 1}", "output"),
                      errors="replace") as f:
                said = f.read().strip()
            raise NotHeard(f"Orca did not start in {attempts} tries of {startup:.0f} s"
                           + (f"; the last said: {said}" if said else ""))
        self.keys = sr.Keyboard(session.display)

    def _start(self, attempt, startup):
        folder = os.path.join(self.session.scratch, f"orca-{attempt}")
        os.mkdir(folder)
        prefs = os.path.join(folder, "prefs")
        os.mkdir(prefs)
        log = os.path.join(folder, "debug.log")
        with open(os.path.join(folder, "output"), "wb") as output:
            self.proc = self.session.adopt(subprocess.Popen(
                ["/usr/bin/python3", "-c", LAUNCHER, "--disable", "braille", "--user-prefs",
                 prefs, "--debug-file", log],
                env=self.session.env, cwd=folder, stdin=subprocess.DEVNULL, stdout=output,
                stderr=subprocess.STDOUT, start_new_session=True))
        self.log = Log(log)
        deadline = time.monotonic() + startup
        while time.monotonic() < deadline and self.proc.poll() is None:
            self.log.read()
            started = [i for i, u in enumerate(self.log.utterances) if said(u, STARTED)]
            if started:
                self._last = started[0] + 1  # the steps hear what comes after
                return True
            time.sleep(0.1)
        self._stop(self.proc)
        return False

    @staticmethod
    def _stop(proc):
        if proc.poll() is None:
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            proc.wait()

    def launch(self, argv, **kwargs):
        proc = subprocess.Popen(argv, env=self.session.env, start_new_session=True, **kwargs)
        return self.session.adopt(proc)

    def _mark(self):
        self.log.read()
        return len(self.log.utterances)

    def heard(self, expected, what, since=None, timeout=None, exact=False):
        """Waits until the utterances since `since` (a mark; default: those not yet taken by a
        step) hold `expected` in order, and, if `exact`, nothing else; returns them all. A
        failure names the step and what was heard."""
        start = self._last if since is None else since
        deadline = time.monotonic() + (timeout or self.timeout)
        quiet_since = heard_at = size = None
        while True:
            self.log.read()
            got = self.log.utterances[start:]
            missing = _first_missing(expected, got)
            now = time.monotonic()
            if missing is None:
                # Then quiet for a moment, so that what else the step says is heard with it;
                # a log that never falls quiet ends the wait too.
                heard_at = heard_at or now
                if size != self.log.size:
                    size, quiet_since = self.log.size, now
                elif now - quiet_since >= self.settle or now - heard_at >= 10 * self.settle:
                    break
            elif now >= deadline:
                self.transcript.append((what, got))
                self._last = len(self.log.utterances)
                raise NotHeard(
                    f"{self.name}: {what}: Orca never said {_show(missing)!r}"
                    f"{' (in this order: ' + ' | '.join(map(_show, expected)) + ')'}"
                    f"; it said: {' | '.join(got) if got else 'nothing'}")
            time.sleep(0.05)
        self.log.read()
        got = self.log.utterances[start:]
        self.transcript.append((what, got))
        self._last = len(self.log.utterances)
        if exact and len(got) != len(expected):
            raise NotHeard(f"{self.name}: {what}: Orca said more than "
                           f"{' | '.join(map(_show, expected))}: {' | '.join(got)}")
        return got

    def press(self, key, expected, what=None, timeout=None, exact=False):
        """Presses `key`, then waits for `expected` among what is said after it."""
        mark = self._mark()
        self.keys.press(key)
        return self.heard(expected, what or f"after {key}", since=mark, timeout=timeout,
                          exact=exact)

    def press_until(self, key, found, what, limit=8):
        """Presses `key` until an utterance `found` accepts is heard; returns it."""
        passed = []
        for _ in range(limit):
            got = self.press(key, [], what, timeout=self.timeout)
            if not got:  # nothing yet: wait for the first utterance
                got = self.heard([re.compile(".*", re.S)], what)
            hit = [u for u in got if found(u)]
            if hit:
                return hit[-1]
            passed += got
        raise NotHeard(f"{self.name}: {what}: {limit} presses of {key} said "
                       f"{' | '.join(passed) or 'nothing'}")

    def close(self):
        self.keys.close()


def _first_missing(expected, got):
    """The first expected utterance that does not follow the ones before it in `got`."""
    at = 0
    for item in expected:
        while at < len(got) and not said(got[at], item):
            at += 1
        if at == len(got):
            return item
        at += 1
    return None
