#!/usr/bin/python3
"""The in-process suite of the Windows build (`scripts/package windows --tests`), each test
executable under Wine on Qt's Windows platform, in a virtual display and a Wine prefix of the
run's own.

    suite.py WINDOWS_BUILD_DIR

Skipped (77) where Wine is not installed."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from session import Session  # noqa: E402
import wine  # noqa: E402


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    missing = wine.missing_here()
    if missing:
        print(missing)
        return 77
    build = sys.argv[1]
    absent = wine.built(os.path.join(build, "CTestTestfile.cmake"))
    if absent:
        print(absent)
        return 77
    with Session() as session:
        wine.prepare(session)
        try:
            # The executables share the prefix's Wine server; four at a time keep it busy.
            return subprocess.run(["ctest", "--test-dir", build, "-j", "4",
                                   "--output-on-failure", "--timeout", "300"],
                                  env=session.env).returncode
        finally:
            wine.end(session)


if __name__ == "__main__":
    sys.exit(main())
