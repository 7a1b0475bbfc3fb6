"""Wine for the Windows build's runs: a prefix of the run's own in its session's scratch folder
(nothing of a user's Wine reaches a test), no prompt to install Mono or Gecko, no debug chatter."""

import os
import shutil
import subprocess


def missing_here():
    """Why the runs cannot be made here, or None."""
    if not shutil.which("wine") or not os.path.exists("/usr/lib/wine/wine64"):
        return "Wine is not installed (Debian packages wine and wine64: scripts/setup windows)"
    return None


def built(path):
    """Why the Windows build at `path` is not there to run, or None."""
    if os.path.exists(path):
        return None
    return (f"no Windows build at {path}: windows.build was skipped or failed "
            "(scripts/package windows --tests makes it)")


def prepare(session):
    """Gives the session's environment a Wine prefix of its own, made now."""
    prefix = os.path.join(session.scratch, "wine")
    session.env.update(WINEPREFIX=prefix, WINEARCH="win64", WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=")
    subprocess.run(["wineboot", "-i"], env=session.env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True, timeout=120)
    # Wine 8 calls itself Windows 7 by default; the programs and their installer want 10.
    subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine", "/v", "Version", "/d", "win10",
                    "/f"], env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True, timeout=60)
    subprocess.run(["wineserver", "-w"], env=session.env, check=True, timeout=120)
    return prefix


def start(session, exe, stdout=subprocess.DEVNULL, args=()):
    """Starts a Windows program from its own folder, as Explorer does."""
    exe = os.path.abspath(exe)
    return subprocess.Popen(["wine", exe, *args], env=session.env, cwd=os.path.dirname(exe),
                            stdout=stdout, stderr=subprocess.STDOUT)


def end(session):
    """Ends the prefix's Wine server and whatever still runs in it."""
    if "WINEPREFIX" in session.env:
        subprocess.run(["wineserver", "-k"], env=session.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)


def main_of(doc, run, done):
    """The exit code of a run on the Windows folder of the build named on the command line:
    0 and `done` printed, 1 and why on a failure, 77 where Wine or the build is missing."""
    import sys
    from program_e2e import Failure

    if len(sys.argv) != 2:
        print(doc)
        return 2
    missing = missing_here() or built(os.path.join(sys.argv[1], "dist"))
    if missing:
        print(missing)
        return 77
    try:
        run(sys.argv[1])
    except Failure as e:
        print(f"FAIL: {e}")
        return 1
    print(done)
    return 0
