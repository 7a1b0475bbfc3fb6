#!/usr/bin/python3
"""cmake --install of a build into an empty DESTDIR puts every program's executable, menu
entry, metadata, manual page and icons where the desktop looks for them, and nothing else
(no tests, no gallery, no libraries or headers).

    install_check.py SOURCE_DIR BUILD_DIR
"""

import os
import subprocess
import sys
import tempfile

import layout


def main(source_dir, build_dir):
    with tempfile.TemporaryDirectory(prefix="quiz-install-") as destdir:
        subprocess.run(["cmake", "--install", build_dir, "--prefix", "/usr"], check=True,
                       stdout=subprocess.DEVNULL, env=dict(os.environ, DESTDIR=destdir))
        problems = layout.check_root(destdir, layout.program_names(source_dir))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
