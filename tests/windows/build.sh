#!/usr/bin/env bash
# The Windows build the runs under Wine take: the programs, their folder, zip and installer, and
# the in-process tests, into $1. Skipped (77) where the Windows tools or Qt for Windows are
# missing, naming what gives them.
set -uo pipefail
cd "$(dirname "$0")/../.."
for tool in x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix wine:wine \
  makensis:nsis icotool:icoutils zip:zip; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "skipped: ${tool%%:*} is not installed (Debian package ${tool#*:}; scripts/setup windows)"
    exit 77
  fi
done
if ! ./scripts/windows-deps --check >/dev/null 2>&1; then
  echo "skipped: Qt for Windows is not built (scripts/setup windows builds it, a few minutes)"
  exit 77
fi
# As many compilers as the processors ctest gives this run, so the end-to-end runs beside it
# keep theirs.
CMAKE_BUILD_PARALLEL_LEVEL=8 WINDOWS_BUILD_DIR=$1 exec ./scripts/package-windows --tests
