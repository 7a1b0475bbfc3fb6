#!/usr/bin/python3
"""cmake --install of a build into an empty DESTDIR puts every program's executable, menu
entry, metadata, manual page and icons where the desktop looks for them, and nothing else
(no tests, no gallery, no libraries or headers); the metadata and manual pages carry the
version and date that scripts/version gives for the tree (the packages' version); a menu's
search (GIO's, as GNOME Shell and others search) finds the programs by the words a teacher types.

    install_check.py SOURCE_DIR BUILD_DIR
"""

import glob
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import layout


def tree_version(source_dir, *args):
    return subprocess.run([os.path.join(source_dir, "scripts/version"), *args], check=True,
                          stdout=subprocess.PIPE, text=True).stdout.strip()


def check_version(root, source_dir):
    version = tree_version(source_dir)
    date = subprocess.run(["date", "-u", "-d", tree_version(source_dir, "--date"), "+%Y-%m-%d"],
                          check=True, stdout=subprocess.PIPE, text=True).stdout.strip()
    problems = []
    for metainfo in glob.glob(os.path.join(root, "usr/share/metainfo/*.xml")):
        release = ElementTree.parse(metainfo).getroot().find("releases/release")
        shown = (release.get("version"), release.get("date")) if release is not None else None
        if shown != (version, date):
            problems.append(f"{os.path.basename(metainfo)}: release {shown}, not {(version, date)}")
    for manual in glob.glob(os.path.join(root, "usr/share/man/man1/*.1")):
        with open(manual, encoding="utf-8") as f:
            header = f.readline()
        if f'"{date}"' not in header or f" {version}\"" not in header:
            problems.append(f"{os.path.basename(manual)}: {header.strip()} is not of "
                            f"{version}, {date}")
    return problems


# Words a teacher types into a menu's search, and the programs each must find (None: all).
SEARCHES = (
    ("тест", None), ("тесты", None), ("викторины", None), ("контрольная", None), ("quiz", None),
    ("тесты по информатике", "all but quiz-spelling"), ("информатика", "all but quiz-spelling"),
    ("диктант", {"quiz-spelling"}), ("тесты по русскому языку", {"quiz-spelling"}),
    ("клавиши", {"quiz-keyboard"}), ("Writer", {"quiz-wordproc"}),
    ("Calc", {"quiz-spreadsheet"}), ("LibreOffice", {"quiz-wordproc", "quiz-spreadsheet"}),
)
SEARCH = """
import json, sys
from gi.repository import Gio
print(json.dumps([sorted(i.removesuffix(".desktop") for group in Gio.DesktopAppInfo.search(w)
                         for i in group) for w in sys.argv[1:]]))
"""


def check_menu_search(root, programs):
    env = dict(os.environ, XDG_DATA_DIRS=os.path.join(root, "usr/share"),
               XDG_DATA_HOME=os.path.join(root, "nothing"))
    words = [w for w, _ in SEARCHES]
    found = json.loads(subprocess.run(["/usr/bin/python3", "-c", SEARCH, *words], env=env,
                                      check=True, stdout=subprocess.PIPE, text=True).stdout)
    problems = []
    for (word, want), got in zip(SEARCHES, found):
        if want is None:
            want = set(programs)
        elif want == "all but quiz-spelling":
            want = set(programs) - {"quiz-spelling"}
        if set(got) != want:
            problems.append(f"menu search {word!r} finds {sorted(got)}, not {sorted(want)}")
    return problems


def main(source_dir, build_dir):
    with tempfile.TemporaryDirectory(prefix="quiz-install-") as destdir:
        subprocess.run(["cmake", "--install", build_dir, "--prefix", "/usr"], check=True,
                       stdout=subprocess.DEVNULL, env=dict(os.environ, DESTDIR=destdir))
        problems = layout.check_root(destdir, layout.program_names(source_dir))
        problems += check_version(destdir, source_dir)
        problems += check_menu_search(destdir, layout.program_names(source_dir))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
