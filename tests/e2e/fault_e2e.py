#!/usr/bin/python3
"""Starts a real program under the faults a school lab meets: a session bus that takes the
connection and never answers, an accessibility bus, its launcher or its registry stopped, a user
allowed few or too few threads, little memory, low limits on open files and stack, a missing or
unusable runtime folder, a damaged font cache, unreadable font files, outlandish scale factors,
a missing platform plugin, and a main window destroyed by another client. It must open its window
promptly or say in one line why it cannot, write nothing, and end with code 0 when its window
goes. One scenario a run: fault_e2e.py PROGRAM [SCENARIO]."""

import argparse
import os
import resource
import shutil
import signal
import subprocess
import sys
import time

from Xlib import display

import expectations
from program_e2e import TIMEOUT, Failure, check_trace, run_cases, send_close_request
from program_e2e import wait_for, windows_named
from screen_e2e import Skipped, without
from session import Session

SCENARIOS = ["silent-bus", "silent-accessibility-bus", "silent-launcher", "silent-registry",
             "few-threads", "too-few-threads", "memory-600", "memory-85",
             "runtime-folder", "destroyed-window", "damaged-font-cache",
             "unreadable-font-folder", "unreadable-font-files", "scale-values",
             "no-platform-plugin", "file-limit", "stack-limit"]

# Hard limits too low for a start, refused in one line with these words; soft limits as low,
# raised by the program itself. A stack of 16 KiB is too little for the system's loader, which
# fails before any code of the program's runs (a third of starts here): 64 KiB is the lowest
# soft stack the program can mend.
HARD_LIMITS = {
    "file-limit": ({"files": (8, 8)}, ("8 files at once", "ulimit -n"), {"files": (4, 1024)}),
    "stack-limit": ({"stack_kib": (32, 32)}, ("stack", "ulimit -s"), {"stack_kib": (64, 8192)}),
}

# (variable, value): each left out in one line, the window opened at its designed size.
OUTLANDISH_SCALES = [("QT_SCALE_FACTOR", v) for v in ("0", "nan", "inf", "1e30", "-3")] + [
    ("QT_FONT_DPI", "100000")]

# Where the window must show even though the bus says nothing: the program waits a second.
SILENT_BUS_WINDOW_S = 4


# The accessibility bus's processes that each scenario stops, and the line the program says.
ACCESSIBILITY_STOPPED = {
    "silent-accessibility-bus": ("accessibility bus", "the accessibility bus does not answer"),
    "silent-launcher": ("launcher", "at-spi-bus-launcher) does not answer"),
    "silent-registry": ("registry", "at-spi2-registryd) does not answer"),
}


class Skip(Exception):
    pass


def limits(nproc=None, address_space_mib=None, uid=None, files=None, stack_kib=None):
    """A preexec_fn: the limits and, for a limit on processes, a user of its own (the root user
    is exempt from that limit, and other users' processes would count against it). `files` and
    `stack_kib` are (soft, hard) pairs."""
    def apply():
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        if files:
            resource.setrlimit(resource.RLIMIT_NOFILE, files)
        if stack_kib:
            resource.setrlimit(resource.RLIMIT_STACK, tuple(k * 1024 for k in stack_kib))
        if address_space_mib:
            size = address_space_mib << 20
            resource.setrlimit(resource.RLIMIT_AS, (size, size))
        if uid is not None:
            os.setgroups([])
            os.setgid(uid)
            resource.setrlimit(resource.RLIMIT_NPROC, (nproc, nproc))
            os.setuid(uid)
    return apply


def own_user():
    if os.geteuid() != 0:
        raise Skip("a limit on threads needs a user of its own, which only root can switch to")
    return 40000 + os.getpid() % 20000


def start(session, program, env=None, preexec_fn=None, argv=None):
    proc = subprocess.Popen(argv or [program], env=env or session.env, cwd="/",
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            preexec_fn=preexec_fn, start_new_session=True)
    session.adopt(proc)
    return proc


def ended(proc, wanted, stuck):
    """The program's stderr once it ends with code `wanted`; `stuck` says what it failed to do."""
    try:
        code = proc.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(stuck)
    err = proc.stderr.read().decode(errors="replace")
    if code != wanted:
        raise Failure(f"exit code {code}, not {wanted}; stderr:\n{err}")
    return err


def finish(proc, dpy, window):
    """Closes the window as the pupil would; the program must end with code 0. Its stderr."""
    send_close_request(dpy, window)
    return ended(proc, 0, "the program did not end after its window was closed")


def one_line(err, *words):
    lines = err.splitlines()
    if len(lines) != 1 or not all(w in lines[0] for w in words):
        raise Failure(f"stderr is not one line saying {' '.join(words)!r}: {lines!r}")


def refuses(session, program, preexec_fn, *words, env=None):
    """The program cannot open its window: one line on stderr, code 1, promptly."""
    proc = start(session, program, env=env, preexec_fn=preexec_fn)
    err = ended(proc, 1, "the program neither opened its window nor ended")
    one_line(err, *words)
    if "einstall" in err:
        raise Failure("it advises reinstalling: " + err)


def session_processes(session):
    """The session's own services, by their runtime folder: {pid: (name, command line)}."""
    key = ("XDG_RUNTIME_DIR=" + session.runtime).encode()
    found = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if key not in f.read().split(b"\0"):
                    continue
            with open(f"/proc/{pid}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                cmdline = f.read().decode(errors="replace")
        except OSError:
            continue
        found[int(pid)] = (name, cmdline)
    return found


def accessibility_process(session, which):
    """The pid of the accessibility bus's daemon, launcher or registry (started for the
    purpose)."""
    if which == "registry":
        import gi
        gi.require_version("Gio", "2.0")
        from gi.repository import Gio
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        bus = Gio.DBusConnection.new_for_address_sync(session.a11y_address, flags, None, None)
        bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                      "org.freedesktop.DBus.Peer", "Ping", None, None, Gio.DBusCallFlags.NONE,
                      TIMEOUT * 1000, None)
        bus.close_sync(None)
    for pid, (name, cmdline) in session_processes(session).items():
        if which == "launcher" and name.startswith("at-spi-bus-laun"):
            return pid
        if which == "registry" and name.startswith("at-spi2-registr"):
            return pid
        if which == "accessibility bus" and name == "dbus-daemon" and "at-spi2" in cmdline:
            return pid
    raise Failure(f"the session has no accessibility {which} to stop")


def window_despite_stopped(session, program, dpy, caption, pid):
    """With `pid` stopped the window still shows within the wait and one line says why
    accessibility is off."""
    os.kill(pid, signal.SIGSTOP)
    try:
        began = time.monotonic()
        proc = start(session, program)
        window = wait_for(lambda: windows_named(dpy, caption), "the main window")[0]
        took = time.monotonic() - began
        if took > SILENT_BUS_WINDOW_S:
            raise Failure(f"the window took {took:.1f} s")
        err = finish(proc, dpy, window)
    finally:
        os.kill(pid, signal.SIGCONT)
    return err


FONT_CACHE = "/var/cache/fontconfig"
GO_FOLDER = "/usr/share/fonts/fonts-go"

# Lists the faces of a folder as the toolkit lists them, with their character sets, from the font
# cache in argv[1]; a damaged cache crashes it.
LIST_FACES = r"""
import ctypes, sys
fc = ctypes.CDLL("libfontconfig.so.1")
fc.FcConfigCreate.restype = fc.FcPatternCreate.restype = ctypes.c_void_p
fc.FcObjectSetBuild.restype = fc.FcFontList.restype = ctypes.c_void_p
config = ctypes.c_void_p(fc.FcConfigCreate())
xml = b"<fontconfig><cachedir>" + sys.argv[1].encode() + b"</cachedir></fontconfig>"
fc.FcConfigParseAndLoadFromMemory(config, xml, 1)
cache_file = ctypes.c_char_p()
fc.FcDirCacheLoad.restype = ctypes.c_void_p
if not fc.FcDirCacheLoad(sys.argv[2].encode(), config, ctypes.byref(cache_file)):
    sys.exit(3)
print(cache_file.value.decode())
fc.FcConfigAppFontAddDir(config, sys.argv[2].encode())
objects = ctypes.c_void_p(fc.FcObjectSetBuild(b"family", b"weight", b"charset", b"lang", None))
fonts = ctypes.c_void_p(fc.FcFontList(config, ctypes.c_void_p(fc.FcPatternCreate()), objects))
class Set(ctypes.Structure):
    _fields_ = [("nfont", ctypes.c_int), ("sfont", ctypes.c_int),
                ("fonts", ctypes.POINTER(ctypes.c_void_p))]
found = ctypes.cast(fonts, ctypes.POINTER(Set)).contents
charset = ctypes.c_void_p()
for i in range(found.nfont):
    font = ctypes.c_void_p(found.fonts[i])
    if fc.FcPatternGetCharSet(font, b"charset", 0, ctypes.byref(charset)) == 0:
        fc.FcCharSetCount(charset)
"""


def list_faces(cache, folder):
    """Lists the faces of `folder` from its cache in `cache`: the cache file, or "crashed", or
    None where the cache is not taken."""
    done = subprocess.run([sys.executable, "-c", LIST_FACES, cache, folder], capture_output=True,
                          text=True, preexec_fn=limits(), timeout=TIMEOUT)
    if done.returncode < 0:
        return "crashed"
    return done.stdout.strip() if done.returncode == 0 else None


def damaged_font_cache(scratch):
    """A copy of the system's font cache with one bit of the Go folder's cache flipped, found
    so that listing the folder's faces from it crashes (a 64-bit cache's fields lie 4 bytes
    apart)."""
    copy = os.path.join(scratch, "fontconfig")
    shutil.copytree(FONT_CACHE, copy)
    name = list_faces(copy, GO_FOLDER)
    if not name or name == "crashed":
        raise Skip(f"no sound font cache of {GO_FOLDER} in {FONT_CACHE}")
    path = os.path.join(copy, os.path.basename(name))
    with open(path, "rb") as f:
        good = f.read()
    for offset in range(64, len(good), 4):
        bad = bytearray(good)
        bad[offset] ^= 0x40
        with open(path, "wb") as f:
            f.write(bad)
        if list_faces(copy, GO_FOLDER) == "crashed":
            return copy
    raise Skip("no one-bit damage of the Go folder's cache crashes fontconfig here")


def run(program, scenario):
    name = os.path.basename(program)
    caption = expectations.of(program).caption
    sanitized = "ASAN_OPTIONS" in os.environ
    if scenario.startswith("memory") and sanitized:
        raise Skip("the sanitizers reserve more address space than any limit leaves")
    with Session(accessibility=scenario in ACCESSIBILITY_STOPPED) as session:
        dpy = display.Display(session.display)
        try:
            main_window = lambda: wait_for(lambda: windows_named(dpy, caption), "the main window")[0]
            if scenario == "silent-bus":
                bus = session._procs[1]  # the display first, then the session bus
                err = window_despite_stopped(session, program, dpy, caption, bus.pid)
                one_line(err, name, "session bus", "without accessibility")
            elif scenario in ACCESSIBILITY_STOPPED:
                which, words = ACCESSIBILITY_STOPPED[scenario]
                pid = accessibility_process(session, which)
                err = window_despite_stopped(session, program, dpy, caption, pid)
                one_line(err, name, words, "without accessibility")
            elif scenario == "few-threads":
                # Its own thread, the display's and one to paint with: enough, without the bus.
                env = dict(session.env)
                if "ASAN_OPTIONS" in env:  # the leak check at exit needs a thread of its own
                    env["ASAN_OPTIONS"] += ":detect_leaks=0"
                proc = start(session, program, env=env,
                             preexec_fn=limits(nproc=3, uid=own_user()))
                one_line(finish(proc, dpy, main_window()), name, "threads",
                         "without accessibility")
            elif scenario == "too-few-threads":
                refuses(session, program, limits(nproc=2, uid=own_user()), name, "threads")
            elif scenario == "memory-600":
                proc = start(session, program, preexec_fn=limits(address_space_mib=600))
                window = main_window()
                time.sleep(1)  # painting, where threads of the toolkit's would have taken memory
                err = finish(proc, dpy, window)
                if err:
                    raise Failure("it said: " + err)
            elif scenario == "memory-85":
                refuses(session, program, limits(address_space_mib=85), name,
                        "not enough memory")
            elif scenario == "runtime-folder":
                runtime_folder(session, program, dpy, caption)
            elif scenario == "damaged-font-cache":
                cache = damaged_font_cache(session.scratch)
                try:
                    argv = without(FONT_CACHE, [program], cache)
                except Skipped as e:
                    raise Skip(str(e))
                proc = start(session, program, argv=argv)
                try:
                    window = main_window()
                except Failure:
                    raise Failure(f"no window; exit code {proc.poll()}")
                err = finish(proc, dpy, window)
                if err:
                    raise Failure("it said: " + err)
            elif scenario.startswith("unreadable-font"):
                unreadable_fonts(session, program, dpy, caption, scenario)
            elif scenario == "scale-values":
                for variable, value in OUTLANDISH_SCALES:
                    proc = start(session, program, env=dict(session.env, **{variable: value}))
                    window = main_window()
                    size = window.get_geometry()
                    err = finish(proc, dpy, window)
                    try:
                        one_line(err, name, f"{variable}={value} is ignored")
                        expected = expectations.of(program).client_size
                        if (size.width, size.height) != tuple(expected):
                            raise Failure(f"the window is {size.width} x {size.height}")
                    except Failure as e:
                        raise Failure(f"{variable}={value}: {e}")
            elif scenario == "no-platform-plugin":
                refuses(session, program, limits(), name, 'platform plugin "nonexistent" is not',
                        "QT_QPA_PLATFORM", env=dict(session.env, QT_QPA_PLATFORM="nonexistent"))
            elif scenario in HARD_LIMITS:
                too_low, words, soft_only = HARD_LIMITS[scenario]
                refuses(session, program, limits(**too_low), name, *words)
                proc = start(session, program, preexec_fn=limits(**soft_only))
                err = finish(proc, dpy, main_window())
                if err:
                    raise Failure("under a low soft limit it said: " + err)
            elif scenario == "destroyed-window":
                proc = start(session, program)
                window = main_window()
                time.sleep(0.5)
                window.destroy()
                dpy.sync()
                try:
                    code = proc.wait(TIMEOUT)
                except subprocess.TimeoutExpired:
                    raise Failure("the program lives on without its window")
                if code != 0:
                    raise Failure(f"exit code {code}")
        finally:
            dpy.close()


def unreadable_fonts(session, program, dpy, caption, scenario):
    """The Go folder, or its files, kept from the pupil's user: the window opens, drawn in the
    other designed faces, and one line says which folder or file cannot be read."""
    uid = own_user()
    copy = os.path.join(session.scratch, "fonts-go")
    shutil.copytree(GO_FOLDER, copy)
    if scenario == "unreadable-font-folder":
        os.chmod(copy, 0o700)
        words = ("Go", "may not open its folder " + GO_FOLDER)
    else:
        os.chmod(session.scratch, 0o755)
        for name in os.listdir(copy):
            os.chmod(os.path.join(copy, name), 0o600)
        words = ("Go", "may not read its file " + GO_FOLDER + "/Go-")
    as_pupil = ["setpriv", f"--reuid={uid}", f"--regid={uid}", "--clear-groups", program]
    try:
        argv = without(GO_FOLDER, as_pupil, copy)
    except Skipped as e:
        raise Skip(str(e))
    proc = start(session, program, argv=argv)
    window = wait_for(lambda: windows_named(dpy, caption), "the main window")[0]
    wait_for(lambda: windows_named(dpy, "Не хватает шрифтов"), "the box naming the fonts")
    one_line(finish(proc, dpy, window), *words)


def runtime_folder(session, program, dpy, caption):
    """Unset, missing or open to others: nothing is created, nothing is said."""
    open_folder = os.path.join(session.scratch, "open")
    os.mkdir(open_folder)
    os.chmod(open_folder, 0o755)
    missing = os.path.join(session.scratch, "missing")
    for case, value in [("unset", None), ("missing", missing), ("0755", open_folder)]:
        env = {k: v for k, v in session.env.items() if k != "XDG_RUNTIME_DIR"}
        if value:
            env["XDG_RUNTIME_DIR"] = value
        if "ASAN_OPTIONS" in env:  # the leak check cannot run traced
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        trace = os.path.join(session.scratch, "trace-" + case)
        argv = ["strace", "-f", "-qq", "-o", trace, "-e", "trace=mkdir,mkdirat,open,openat,creat",
                program]
        proc = start(session, program, env=env, argv=argv)
        err = finish(proc, dpy, wait_for(lambda: windows_named(dpy, caption), "the main window")[0])
        try:
            check_trace(trace)
        except Failure as e:
            raise Failure(f"XDG_RUNTIME_DIR {case}: {e}")
        if os.path.exists(missing):
            raise Failure("the missing runtime folder was created")
        if err:
            raise Failure(f"XDG_RUNTIME_DIR {case}: it said: {err}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("scenario", nargs="?", default="all", help="one of " + ", ".join(SCENARIOS))
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    name = os.path.basename(args.program)
    try:
        expectations.of(args.program)
    except expectations.Error as e:
        print(e)
        return 2

    scenarios = SCENARIOS if args.scenario == "all" else [args.scenario]
    failed = 0
    for scenario in scenarios:
        try:
            failed += run_cases(args.program, [scenario], run)
        except Skip as e:
            print(f"skip {name} {scenario}: {e}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
