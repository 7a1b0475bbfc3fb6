#!/usr/bin/env bash
# scripts/setup against stand-ins for id, sudo, dpkg-query, apt-get, the font tools and the
# release: it installs only the missing packages of the groups asked for, by the names of the
# release it runs on, waits for a held package lock and says so, shows apt's progress, without
# sudo rights prints the administrator's command, and refuses a release it does not support.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bin=$scratch/bin
mkdir -p "$bin"

cat >"$bin/id" <<'SH'
#!/bin/sh
echo 1000
SH
cat >"$bin/sudo" <<'SH'
#!/bin/sh
if [ "$1" = -v ]; then
  [ "$FAKE_SUDO" = refuse ] || exit 0
  echo "Sorry, user pupil may not run sudo on lab." >&2
  exit 1
fi
exec "$@"
SH
cat >"$bin/dpkg-query" <<'SH'
#!/bin/sh
for p in $FAKE_INSTALLED; do
  [ "$p" = "$3" ] && { printf installed; exit 0; }
done
exit 1
SH
# Refuses with apt's lock message while FAKE_LOCKED calls remain, then installs.
cat >"$bin/apt-get" <<'SH'
#!/bin/sh
echo "$*" >>"$FAKE_LOG"
case " $* " in *" install "*) ;; *) exit 0 ;; esac
n=$(grep -c "^install " "$FAKE_LOG")
if [ "$n" -le "$FAKE_LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  exit 100
fi
[ -n "$FAKE_FAIL" ] && { echo "E: $FAKE_FAIL" >&2; exit 100; }
echo "dlstatus:1:0.0000:Retrieving file 1 of 2"
echo "dlstatus:2:100.0000:Retrieving file 2 of 2"
echo "pmstatus:qt6-base-dev:50.0000:Unpacking qt6-base-dev (amd64)"
echo "pmstatus:qt6-base-dev:100.0000:Installed qt6-base-dev (amd64)"
SH
for tool in fc-cache fc-list sleep; do printf '#!/bin/sh\nexit 0\n' >"$bin/$tool"; done
chmod +x "$bin"/*

failed=0
check() {  # name, then the conditions' results
  local name=$1
  shift
  if [[ $* == *[![:space:]]* ]]; then
    echo "FAIL $name:$*"
    echo "--- output:"
    cat "$scratch/out"
    failed=$((failed + 1))
  fi
}
# run GROUPS...: FAKE_* from the caller's environment; output in out, apt's calls in log
# The release is Debian 12 unless RELEASE names another os-release.
release() { printf '%s\n' "$@" >"$scratch/os-release"; }
run() {
  : >"$scratch/log"
  PATH="$bin:$PATH" FAKE_LOG=$scratch/log OS_RELEASE=$scratch/os-release ./scripts/setup "$@" \
    >"$scratch/out" 2>&1
}
has() { grep -qF -- "$1" "$scratch/out" || echo " no \"$1\""; }
logged() { grep -qF -- "$1" "$scratch/log" || echo " apt-get not called with \"$1\""; }
lacks() { ! grep -qF -- "$1" "$scratch/out" || echo " \"$1\" shown"; }
calls() {
  local n
  n=$(grep -c "^install " "$scratch/log")
  [ "$n" -eq "$1" ] || echo " apt-get install called $n times, not $1"
}

everything="build-essential cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev
  libjpeg62-turbo-dev libfontconfig-dev libxcb1-dev librsvg2-bin fonts-liberation2 fonts-go
  fonts-dejavu-core fonts-noto-core
  libgtest-dev desktop-file-utils appstream man-db xvfb xauth xdotool python3-xlib strace
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi orca speech-dispatcher
  speech-dispatcher-espeak-ng locales openbox xfwm4 metacity marco mate-settings-daemon-common qt6ct
  qt6-gtk-platformtheme sway weston xwayland qt6-wayland x11-xserver-utils debhelper lintian
  mmdebstrap apt-utils gpg clang-14 libclang-rt-14-dev"
all_but() { local out="" p; for p in $everything; do [[ " $* " == *" $p "* ]] || out+=" $p"; done; echo "$out"; }
export FAKE_SUDO=ok FAKE_LOCKED=0 FAKE_FAIL=""
release ID=debian VERSION_CODENAME=bookworm

FAKE_INSTALLED=$everything run build test package fuzz
code=$?
check "nothing missing" "$([ $code -eq 0 ] || echo " exit $code")" \
  "$([ ! -s "$scratch/out" ] || echo " said something")" "$(calls 0)"

FAKE_INSTALLED=$(all_but qt6-base-dev xvfb) run
code=$?
check "running needs only the build group" "$([ $code -eq 0 ] || echo " exit $code")" \
  "$(has "to build and run the programs (1, up to about 190 MB to download): qt6-base-dev")" \
  "$(lacks xvfb)" "$(logged "install -y -q --no-install-recommends -o APT::Status-Fd=1 qt6-base-dev")" \
  "$(has "installing  50 %  Unpacking qt6-base-dev")" "$(has "Set-up done.")" "$(calls 1)"

FAKE_INSTALLED=$(all_but qt6-base-dev xvfb orca) run build test
code=$?
check "the tests add their group" "$([ $code -eq 0 ] || echo " exit $code")" \
  "$(has "to run the tests (2, up to about 175 MB to download): xvfb orca")" \
  "$(logged "Status-Fd=1 qt6-base-dev xvfb orca")" "$(calls 1)"

FAKE_INSTALLED=$(all_but qt6-base-dev) FAKE_LOCKED=4 run
code=$?
check "a held lock is waited for" "$([ $code -eq 0 ] || echo " exit $code")" \
  "$(has "another package manager (process 4242, unattended-upgr) holds the package lock;")" \
  "$(has "still waiting for the package lock (15 s)")" "$(has "Set-up done.")" "$(calls 5)"

FAKE_INSTALLED=$(all_but qt6-base-dev) FAKE_LOCKED=1000 run
code=$?
check "a lock held for good" "$([ $code -eq 1 ] || echo " exit $code")" \
  "$(has "still waiting for the package lock (285 s)")" "$(has "E: Could not get lock")" \
  "$(has "scripts/setup: failed: apt-get install")" "$(calls 61)"

FAKE_INSTALLED=$(all_but qt6-base-dev) FAKE_FAIL="Unable to locate package qt6-base-dev" run
code=$?
check "apt fails" "$([ $code -eq 1 ] || echo " exit $code")" \
  "$(has "E: Unable to locate package qt6-base-dev")" "$(lacks "waiting")" "$(calls 1)"

FAKE_INSTALLED=$(all_but qt6-base-dev fonts-go) FAKE_SUDO=refuse run
code=$?
check "no sudo rights" "$([ $code -eq 1 ] || echo " exit $code")" \
  "$(has "Sorry, user pupil may not run sudo")" \
  "$(has "apt-get update && apt-get install --no-install-recommends qt6-base-dev fonts-go && fc-cache -s")" \
  "$(calls 0)"

# Debian 13 names Liberation 2 and its Clang otherwise; the rest is the same.
release ID=debian VERSION_CODENAME=trixie 'PRETTY_NAME="Debian GNU/Linux 13 (trixie)"'
FAKE_INSTALLED=$(all_but fonts-liberation2 clang-14 libclang-rt-14-dev) run build fuzz
code=$?
check "Debian 13's names" "$([ $code -eq 0 ] || echo " exit $code")" \
  "$(logged "Status-Fd=1 fonts-liberation clang-19 libclang-rt-19-dev")" "$(calls 1)"

for other in 'ID=debian VERSION_CODENAME=bullseye PRETTY_NAME="Debian GNU/Linux 11 (bullseye)"' \
  'ID=ubuntu VERSION_CODENAME=noble PRETTY_NAME="Ubuntu 24.04 LTS"' 'ID=debian'; do
  eval "release $other"
  FAKE_INSTALLED="" run build
  code=$?
  check "refused: $other" "$([ $code -eq 1 ] || echo " exit $code")" \
    "$(has "is not supported; the programs are built on Debian 13 (trixie) and Debian 12 (bookworm)")" \
    "$([ "$(wc -l <"$scratch/out")" -eq 1 ] || echo " more than one line")" "$(calls 0)"
done
rm "$scratch/os-release"
FAKE_INSTALLED="" run build
check "no os-release" "$([ $? -eq 1 ] || echo " not refused")" \
  "$(has "this system is not supported")" "$(calls 0)"

[ $failed -eq 0 ] && echo "12 set-up cases behave as expected"
exit $((failed > 0))
