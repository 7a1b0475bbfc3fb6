#!/usr/bin/env bash
# Every script refuses what it does not take with its usage line and exit code 2, before any
# set-up or build: arguments are compared literally, never handed to grep or a shell pattern.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export BUILD_DIR=$scratch/build

cases=(
  "run"
  "run --help"
  "run -x"
  "run quiz-.*"
  "run quiz-*"
  "run quiz"
  "run ../quizzes/quiz-os"
  "run quiz-os/"
  "run quiz-os quiz-os"
  "build --help"
  "build -x"
  "build quiz-.*"
  "build quiz-os quiz-safety"
  "setup --help"
  "test --help"
  "test -R e2e"
  "bench -x"
  "screenshots --help"
)
failed=0
for c in "${cases[@]}"; do
  read -r -a words <<<"$c"
  script=${words[0]}
  out=$(timeout 20 "./scripts/$script" "${words[@]:1}" 2>"$scratch/err")
  code=$?
  err=$(<"$scratch/err")
  problem=""
  [ $code -eq 2 ] || problem="exit code $code"
  [[ $err == usage:* && $err != *$'\n'* ]] || problem+=" stderr: ${err:0:200}"
  [ -z "$out" ] || problem+=" stdout: ${out:0:200}"
  [ ! -e "$BUILD_DIR" ] || problem+=" it built"
  if [ -n "$problem" ]; then
    echo "FAIL scripts/$c:$problem"
    failed=$((failed + 1))
    rm -rf "$BUILD_DIR"
  fi
done
[ $failed -eq 0 ] && echo "${#cases[@]} argument cases refused with the usage line"
exit $((failed > 0))
