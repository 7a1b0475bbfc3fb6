#!/usr/bin/env bash
# scripts/version in a repository of its own: a release commit gives the changelog's version,
# each later commit a version dpkg sorts above the one before and below the next release, as
# the Debian 12 builds' ~deb12u1 ones do among themselves; a mended entry keeps the count; a
# shallow clone and a tree without git history still give a version above the release.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# expect_order NAME V1 V2 ...: each version sorts strictly before the next.
expect_order() {
  local name=$1 a b
  shift
  a=$1
  shift
  for b in "$@"; do
    dpkg --compare-versions "$a" lt "$b" || fail "$name: $a does not sort before $b"
    a=$b
  done
}

repo=$scratch/repo
mkdir -p "$repo/scripts" "$repo/debian"
cp scripts/version "$repo/scripts/"
entry() {
  printf 'quizzes (%s) trixie; urgency=medium\n\n  * %s\n\n -- A <a@example.org>  %s\n\n' \
    "$1" "$2" "$3"
}
entry 1.1 "A release." "Sat, 02 Jan 2027 07:00:00 +0000" >"$repo/debian/changelog"
git() { command git -C "$repo" -c user.name=t -c user.email=t@example.org "$@"; }
version() { "$repo/scripts/version" "$@"; }
commit() { GIT_COMMITTER_DATE="$1" git commit -q --allow-empty -m "$2"; }
git init -q
git add -A
commit "2027-01-02T08:00:00Z" "Release 1.1"

[ "$(version)" = 1.1 ] || fail "release commit: $(version), not 1.1"
[ "$(version --date)" = "Sat, 02 Jan 2027 07:00:00 +0000" ] ||
  fail "release commit: date $(version --date), not the entry's"

commit "2027-01-03T10:00:00Z" "A change"
one=$(version)
[[ $one == 1.1+git1.g* ]] || fail "one commit later: $one, not 1.1+git1.g<hash>"
[ "$(version --date)" = "Sun, 03 Jan 2027 10:00:00 +0000" ] ||
  fail "one commit later: date $(version --date), not the commit's"
commit "2027-01-03T10:00:00Z" "Another change, in the same second"
two=$(version)
# Mending the newest entry's wording is no release: the count goes on.
sed -i 's/A release\./The release./' "$repo/debian/changelog"
git commit -qam "Wording"
three=$(version)
[[ $three == 1.1+git3.g* ]] || fail "after mending the entry: $three, not 1.1+git3.g<hash>"
expect_order "successive commits" 1.1 "$one" "$two" "$three" 1.2
expect_order "successive Debian 12 builds" 1.1~deb12u1 "$one~deb12u1" "$two~deb12u1" \
  "$three~deb12u1" "$three"

{ entry 1.2 "The next release." "Mon, 04 Jan 2027 07:00:00 +0000"; cat "$repo/debian/changelog"; } \
  >"$scratch/changelog"
cp "$scratch/changelog" "$repo/debian/changelog"
[ "$(version)" = 1.2 ] || fail "an entry not committed yet: $(version), not 1.2"
git commit -qam "Release 1.2"
[ "$(version)" = 1.2 ] || fail "next release commit: $(version), not 1.2"
commit "2027-01-05T10:00:00Z" "After 1.2"
expect_order "across a release" "$three" 1.2 "$(version)"

# The history cut short before the release commit: above the release, said on standard error.
command git clone -q --depth 1 "file://$repo" "$scratch/shallow"
shallow=$("$scratch/shallow/scripts/version" 2>"$scratch/err")
[[ $shallow == 1.2+git0.20270105.100000.g* ]] ||
  fail "shallow clone: $shallow, not 1.2+git0.<date>.g<hash>"
grep -q "shallow clone" "$scratch/err" || fail "shallow clone: nothing said: $(cat "$scratch/err")"
expect_order "shallow clone" 1.2 "$shallow"

# No git history: an unpacked source, or a copy of the tree inside another checkout.
mkdir -p "$scratch/unpacked" "$repo/copy"
cp -r "$repo/scripts" "$repo/debian" "$scratch/unpacked/"
cp -r "$repo/scripts" "$repo/debian" "$repo/copy/"
for tree in "$scratch/unpacked" "$repo/copy"; do
  [ "$("$tree/scripts/version")" = 1.2 ] || fail "$tree: $("$tree/scripts/version"), not 1.2"
done

# This checkout's own version is the one its changelog's entry starts.
ours=$(./scripts/version)
release=$(dpkg-parsechangelog -S Version)
[ "$ours" = "$release" ] || expect_order "this checkout" "$release" "$ours"

[ $failures -eq 0 ] && echo "scripts/version: every case passed"
exit $((failures > 0))
