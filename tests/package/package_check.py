#!/usr/bin/python3
"""Checks the built Debian packages as a lab administrator meets them: unpacked into an empty
root, every program's files are where the desktop looks for them, each package needs the fonts
its windows are drawn with, the metapackage recommends every program and requires none, the
.changes beside them lists exactly the files there, and each program started from its menu
entry's Exec line shows a window of its own WM_CLASS and exits with code 0.
With --fresh-root the packages are installed with apt into a new minimal Debian root (from
this machine's apt sources) and the programs run there, on that root's own libraries and fonts;
then one program is removed and apt's autoremove must leave the other ten.

    package_check.py PACKAGE_DIR [--fresh-root]
"""

import argparse
import glob
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "install"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))

import layout  # noqa: E402
from program_e2e import Failure, send_close_request, wait_for  # noqa: E402
from session import Session  # noqa: E402
from Xlib import X, display  # noqa: E402

SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
METAPACKAGE = "quizzes"
# Liberation 2 by each release's name: fonts-liberation from Debian 13 on, fonts-liberation2 before.
RUN_TIME_DEPENDS = ("fonts-liberation", "fonts-liberation2", "fonts-go")
# The sans-serif stand-ins of the larger sizes, which only quiz-spelling draws.
EXTRA_RUN_TIME_DEPENDS = {"quiz-spelling": ("fonts-dejavu-core", "fonts-noto-core")}
TIMEOUT = 15


def field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", deb, name], check=True, stdout=subprocess.PIPE,
                          text=True).stdout.strip()


def depends_names(deb, name="Depends"):
    return {alt.split()[0] for dep in field(deb, name).split(",") if dep.strip()
            for alt in dep.split("|")}


def check_changes(package_dir):
    """The .changes lists the packages and build record left here, nothing moved away."""
    changes = glob.glob(os.path.join(package_dir, "*.changes"))
    if len(changes) != 1:
        return [f"{len(changes)} .changes files in {package_dir}, not one"]
    with open(changes[0], encoding="utf-8") as f:
        text = f.read()
    listed = set()
    in_files = False
    for line in text.splitlines():
        if line and not line.startswith(" "):
            in_files = line == "Files:"
        elif in_files and line.strip():
            listed.add(line.split()[-1])
    present = {os.path.basename(f) for f in glob.glob(os.path.join(package_dir, "*.deb")) +
               glob.glob(os.path.join(package_dir, "*.buildinfo"))}
    if listed != present:
        return [f"{os.path.basename(changes[0])} lists {sorted(listed - present)} that are not "
                f"there and misses {sorted(present - listed)}"]
    return []


def check_packages(debs, programs):
    problems = []
    by_name = {field(deb, "Package"): deb for deb in debs}
    missing = set(programs) - set(by_name)
    if missing:
        problems.append(f"no package for {sorted(missing)}")
    if METAPACKAGE not in by_name:
        return problems + [f"no metapackage {METAPACKAGE}"]
    meta = by_name[METAPACKAGE]
    if depends_names(meta, "Recommends") != set(programs):
        problems.append(f"{METAPACKAGE} recommends {sorted(depends_names(meta, 'Recommends'))}")
    if depends_names(meta) & set(programs):
        problems.append(f"{METAPACKAGE} depends on {sorted(depends_names(meta) & set(programs))}:"
                        " removing one program would remove it")
    for program in programs:
        if program in by_name:
            depends = depends_names(by_name[program])
            for needed in RUN_TIME_DEPENDS + EXTRA_RUN_TIME_DEPENDS.get(program, ()) + \
                    ("libqt6widgets6",):
                if needed not in depends:
                    problems.append(f"{program}: does not depend on {needed}")
    return problems


def packaged_doc(rel):
    parts = rel.split("/")
    return parts[:3] == ["usr", "share", "doc"] and len(parts) == 5 and \
        parts[4] in ("copyright", "changelog.gz")


def windows_of_class(dpy, wm_class):
    found = []
    for w in dpy.screen().root.query_tree().children:
        try:
            if w.get_wm_class() == wm_class and w.get_attributes().map_state == X.IsViewable:
                found.append(w)
        except Exception:  # a window may go away while we look
            pass
    return found


def install_with_apt(root, debs):
    """A minimal Debian root from this machine's apt sources, with the packages installed."""
    sources = "/etc/apt/sources.list.d/debian.sources"
    if not os.path.exists(sources):
        sources = "/etc/apt/sources.list"
    inside = "/tmp/packages"
    subprocess.run(
        ["mmdebstrap", "--variant=apt", "--mode=root", "--quiet",
         f"--customize-hook=mkdir -p \"$1{inside}\" && cp {' '.join(map(shlex.quote, debs))} "
         f"\"$1{inside}\"",
         f"--customize-hook=chroot \"$1\" env DEBIAN_FRONTEND=noninteractive "
         "apt-get install -y -q " +
         " ".join(shlex.quote(f"{inside}/{os.path.basename(d)}") for d in debs) + " >/dev/null",
         this_release(), root, sources], check=True, stdout=subprocess.DEVNULL)


def this_release():
    """The code name of the release the packages were built on, whose root they go into."""
    with open("/etc/os-release", encoding="utf-8") as f:
        fields = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
    return fields["VERSION_CODENAME"].strip('"')


def installed(root, packages):
    query = ["chroot", root, "dpkg-query", "-W", "-f=${Package} ${db:Status-Status}\\n"]
    status = subprocess.run(query + packages, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True).stdout
    return {line.split()[0] for line in status.splitlines() if line.endswith(" installed")}


def check_remove_one(root, programs):
    """A room that does not need one quiz removes it; the metapackage and the others stay."""
    gone = programs[0]
    # As after `apt-get install quizzes`: the programs came with the metapackage.
    subprocess.run(["chroot", root, "apt-mark", "auto"] + programs, check=True,
                   stdout=subprocess.DEVNULL)
    apt = ["chroot", root, "env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "-y", "-q"]
    for step in (["remove", gone], ["autoremove"]):
        run = subprocess.run(apt + step, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                             text=True)
        if run.returncode != 0:
            return [f"apt-get {' '.join(step)} failed:\n{run.stderr}"]
    left = installed(root, programs + [METAPACKAGE])
    want = set(programs + [METAPACKAGE]) - {gone}
    if left != want:
        return [f"after removing {gone} and autoremove: {sorted(want - left)} gone as well"]
    return []


def start_from_menu(session, root, program, in_root):
    """Starts the program as a menu does, from its desktop entry, and closes its window."""
    entry = layout.read_desktop_entry(
        os.path.join(root, "usr/share/applications", program + ".desktop"))
    argv = [a for a in shlex.split(entry["Exec"]) if not a.startswith("%")]
    path = os.path.join(root, "usr/bin")
    executable = shutil.which(argv[0], path=path)
    if not executable:
        return [f"{program}: Exec {entry['Exec']!r} names nothing in {path}"]
    env = session.env
    if in_root:
        # The display and bus are reached through abstract sockets; home is the root's own.
        executable = "/" + os.path.relpath(executable, root)
        argv = ["chroot", root, executable] + argv[1:]
        env = dict(env, HOME="/root", XDG_RUNTIME_DIR="/tmp")
    else:
        argv = [executable] + argv[1:]
    dpy = display.Display(session.display)
    try:
        proc = session.adopt(subprocess.Popen(argv, env=env,
                                              stdout=subprocess.DEVNULL,
                                              stderr=subprocess.PIPE))
        wm_class = (entry["StartupWMClass"], entry["StartupWMClass"])
        try:
            window = wait_for(lambda: windows_of_class(dpy, wm_class),
                              f"a window of class {wm_class}")[0]
        except Failure as error:
            proc.kill()
            return [f"{program}: {error}; {proc.communicate()[1].decode(errors='replace')}"]
        send_close_request(dpy, window)
        try:
            code = proc.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            proc.kill()
            return [f"{program}: still running after its window was asked to close"]
        return [] if code == 0 else [f"{program}: exit code {code}"]
    finally:
        dpy.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("package_dir")
    parser.add_argument("--fresh-root", action="store_true")
    args = parser.parse_args()
    programs = layout.program_names(SOURCE_DIR)
    debs = sorted(d for d in glob.glob(os.path.join(args.package_dir, "*.deb"))
                  if "-dbgsym_" not in d)
    problems = check_packages(debs, programs) + check_changes(args.package_dir)
    with tempfile.TemporaryDirectory(prefix="quiz-root-") as root:
        if args.fresh_root:
            install_with_apt(root, debs)
            for program in programs:
                problems += layout.check_program(root, program)[0]
        else:
            for deb in debs:
                subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
            problems += layout.check_root(root, programs, also_allowed=packaged_doc)
        with Session() as session:
            for program in programs:
                problems += start_from_menu(session, root, program, args.fresh_root)
        if args.fresh_root:
            problems += check_remove_one(root, programs)
    for problem in problems:
        print(problem)
    print(f"{len(programs)} programs checked in {len(debs)} packages: "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
