#!/usr/bin/env bash
# Every script answers --help with its usage on stdout and exit code 0, refuses what it does not
# take with its usage on stderr and exit code 2, and calls an unknown program name unknown, all
# before any set-up or build: arguments are compared literally, never handed to grep or a
# shell pattern.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export BUILD_DIR=$scratch/build PACKAGE_DIR=$scratch/deb SANITIZE_BUILD_DIR=$scratch/build \
  FUZZ_BUILD_DIR=$scratch/build

# expected outcome, then the script and its arguments
cases=(
  "help run --help"
  "help run -h"
  "help build --help"
  "help setup --help"
  "help test --help"
  "help package --help"
  "help sanitize --help"
  "help fuzz --help"
  "help bench --help"
  "help screenshots --help"
  "help measure-fonts --help"
  "help random --help"
  "help repository --help"
  "help version --help"
  "refused run"
  "refused run -x"
  "refused run quiz-os quiz-os"
  "refused run --help quiz-os"
  "unknown run quiz-.*"
  "unknown run quiz-*"
  "unknown run quiz"
  "unknown run quiz-nonexistent"
  "unknown run ../quizzes/quiz-os"
  "unknown run quiz-os/"
  "refused build -x"
  "unknown build quiz-.*"
  "refused build quiz-os quiz-safety"
  "refused setup nothing"
  "refused setup build --help"
  "refused test -R e2e"
  "refused test --quick --quick"
  "refused test --quick -R e2e"
  "refused package --check --fresh-root"
  "refused package --checks"
  "refused sanitize -x"
  "refused fuzz 10 20"
  "refused fuzz -1"
  "refused fuzz 1e3"
  "refused bench -x"
  "refused screenshots x"
  "refused measure-fonts x"
  "refused repository -x"
  "refused repository sid"
  "refused repository --url"
  "refused repository --packages build-deb"
  "refused version x"
)
failed=0
for c in "${cases[@]}"; do
  read -r -a words <<<"$c"
  want=${words[0]}
  script=${words[1]}
  out=$(timeout 20 "./scripts/$script" "${words[@]:2}" 2>"$scratch/err")
  code=$?
  err=$(<"$scratch/err")
  problem=""
  case $want in
    help)
      [ $code -eq 0 ] || problem="exit code $code"
      [[ $out == usage:* || $script == random ]] || problem+=" stdout: ${out:0:200}"
      [ -z "$err" ] || problem+=" stderr: ${err:0:200}"
      ;;
    refused)
      [ $code -eq 2 ] || problem="exit code $code"
      [[ $err == usage:* ]] || problem+=" stderr: ${err:0:200}"
      [ -z "$out" ] || problem+=" stdout: ${out:0:200}"
      ;;
    unknown)
      [ $code -eq 2 ] || problem="exit code $code"
      first=${err%%$'\n'*}
      [[ $first == *": unknown program: ${words[2]}" && $err == *$'\n'usage:* ]] ||
        problem+=" stderr: ${err:0:200}"
      [ -z "$out" ] || problem+=" stdout: ${out:0:200}"
      ;;
  esac
  [ ! -e "$BUILD_DIR" ] && [ ! -e "$PACKAGE_DIR" ] || problem+=" it built"
  if [ -n "$problem" ]; then
    echo "FAIL ($want) scripts/${c#* }:$problem"
    failed=$((failed + 1))
    rm -rf "$BUILD_DIR" "$PACKAGE_DIR"
  fi
done
[ $failed -eq 0 ] && echo "${#cases[@]} argument cases answered as expected"
exit $((failed > 0))
