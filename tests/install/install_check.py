#!/usr/bin/python3
"""cmake --install of a build into an empty DESTDIR puts every program's executable, menu
entry, metadata, manual page and icons where the desktop looks for them, and nothing else
(no tests, no gallery, no libraries or headers); the metadata and manual pages carry the
version and date that scripts/version gives for the tree (the packages' version).

    install_check.py SOURCE_DIR BUILD_DIR
"""

import glob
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


def main(source_dir, build_dir):
    with tempfile.TemporaryDirectory(prefix="quiz-install-") as destdir:
        subprocess.run(["cmake", "--install", build_dir, "--prefix", "/usr"], check=True,
                       stdout=subprocess.DEVNULL, env=dict(os.environ, DESTDIR=destdir))
        problems = layout.check_root(destdir, layout.program_names(source_dir))
        problems += check_version(destdir, source_dir)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
