#!/usr/bin/env bash
# A build folder an earlier run as root left behind: each script that writes one, run as another
# user, stops before any set-up or build and says whose the files are and the command that
# mends it. Needs root, to make the folder and to run the scripts as nobody.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
if [ "$(id -u)" -ne 0 ] || ! id nobody >/dev/null 2>&1; then
  echo "skipped: needs root rights and the user nobody"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir -p "$scratch/left/sub"
touch "$scratch/left/sub/.ninja_log"
# The user's own folder with one file of root's inside, as a run as root into it leaves.
mkdir -p "$scratch/mixed"
touch "$scratch/mixed/.ninja_log"
chown -R nobody: "$scratch/mixed"
touch "$scratch/mixed/build.ninja"

# variable, folder, script and its arguments
cases=(
  "BUILD_DIR left build"
  "BUILD_DIR mixed build"
  "BUILD_DIR left run quiz-os"
  "BUILD_DIR left test"
  "PACKAGE_DIR left package"
  "SANITIZE_BUILD_DIR left sanitize"
)
failed=0
for c in "${cases[@]}"; do
  read -r -a words <<<"$c"
  dir=$scratch/${words[1]}
  out=$(timeout 20 setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env "${words[0]}=$dir" HOME="$scratch" "./scripts/${words[2]}" "${words[@]:3}" 2>&1)
  code=$?
  problem=""
  [ $code -eq 1 ] || problem="exit code $code"
  [[ $out == *"$dir/ holds files of root, not of nobody"* ]] || problem+=" says: ${out:0:300}"
  [[ $out == *"sudo rm -rf $dir"* && $out == *"sudo chown -R nobody: $dir"* ]] ||
    problem+=" no command that mends it"
  [ "$(find "$scratch" -newer "$scratch/mixed/build.ninja" | wc -l)" -eq 0 ] ||
    problem+=" it wrote: $(find "$scratch" -newer "$scratch/mixed/build.ninja")"
  if [ -n "$problem" ]; then
    echo "FAIL scripts/${c#* * }:$problem"
    failed=$((failed + 1))
  fi
done
[ $failed -eq 0 ] && echo "${#cases[@]} scripts refused another user's folder"
exit $((failed > 0))
