#!/usr/bin/python3
"""The school repository as a lab meets it, in a fresh root of each release: scripts/repository
makes the repository of the packages given and of a build one commit newer (a clone of this
checkout with one more commit), and a new minimal root of each release, set up as docs/lab.md
sets up a client (the public key, the sources file with signed-by, the unattended-upgrades
snippet), must verify its signature, say how to have the programs where apt leaves out
recommended packages, install the quizzes, find a program in the software centres' catalogue by
a teacher's words, remove one program keeping the other ten, see the newer build as an unattended upgrade
and upgrade to it without the removed program coming back. One root a release, made once and taken through every step.
Needs root rights and the network to the Debian archive.

    repository_check.py --packages RELEASE=DIR [--packages RELEASE=DIR]
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "install"))

import layout  # noqa: E402

SOURCE_DIR = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
METAPACKAGE = "quizzes"
URL = "file:/srv/quizzes"
APPSTREAM_PREFIX = "org.example.quizzes."
# What a teacher types into a software centre's search, and a program it must find.
SEARCHES = (("тесты по информатике", "quiz-internet"), ("орфография", "quiz-spelling"),
            ("quiz", "quiz-keyboard"))


def host_release():
    with open("/etc/os-release", encoding="utf-8") as f:
        fields = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
    return fields["VERSION_CODENAME"].strip('"')


def run(argv, **kwargs):
    return subprocess.run(argv, check=True, **kwargs)


def in_root(root, *argv, env=()):
    """A command in the root; its output, standard error included."""
    proc = subprocess.run(["chroot", root, "env", "DEBIAN_FRONTEND=noninteractive",
                           "LANG=C.UTF-8", *env, *argv], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True)
    if proc.returncode != 0:
        raise Failure(f"{' '.join(argv)} failed ({proc.returncode}):\n{proc.stdout[-3000:]}")
    return proc.stdout


class Failure(Exception):
    pass


def version_of(package_dir):
    return run(["dpkg-deb", "-f", glob.glob(os.path.join(package_dir, "quizzes_*.deb"))[0],
                "Version"], stdout=subprocess.PIPE, text=True).stdout.strip()


def build_newer(scratch, releases):
    """This checkout's commit and one more, built for each release."""
    clone = os.path.join(scratch, "newer")
    run(["git", "clone", "--quiet", "--no-hardlinks", SOURCE_DIR, clone])
    run(["git", "-C", clone, "-c", "user.name=Lab test", "-c", "user.email=lab@example.org",
         "commit", "--quiet", "--allow-empty", "-m", "One commit newer"])
    dirs = {}
    for release in releases:
        if release == host_release():
            out = os.path.join(scratch, "newer-deb")
            run([os.path.join(clone, "scripts/package")], stdout=subprocess.DEVNULL,
                env=dict(os.environ, PACKAGE_DIR=out))
        else:
            run([os.path.join(clone, "scripts/in-root"), release, "./scripts/package"],
                stdout=subprocess.DEVNULL)
            out = os.path.join(clone, f"build-deb-{release}")
        dirs[release] = out
    return dirs


def make_repository(out, gnupg, packages):
    argv = [os.path.join(SOURCE_DIR, "scripts/repository"), "--url", URL]
    for release, directory in packages.items():
        argv += ["--packages", f"{release}={directory}", release]
    run(argv, stdout=subprocess.DEVNULL,
        env=dict(os.environ, REPO_DIR=out, QUIZ_REPO_GNUPGHOME=gnupg))


def make_root(root, release):
    sources = os.path.join(os.path.dirname(root), f"{release}.list")
    with open(sources, "w", encoding="utf-8") as f:
        for suite, archive in ((release, "debian"), (f"{release}-updates", "debian"),
                               (f"{release}-security", "debian-security")):
            f.write(f"deb http://deb.debian.org/{archive} {suite} main\n")
    run(["mmdebstrap", "--variant=apt", "--mode=root", "--quiet",
         "--include=appstream,unattended-upgrades", release, root, sources],
        stdout=subprocess.DEVNULL)


def publish(root, repository):
    served = os.path.join(root, "srv/quizzes")
    shutil.rmtree(served, ignore_errors=True)
    shutil.copytree(repository, served)


def set_up_client(root, repository, release):
    """As docs/lab.md has an administrator set up each machine."""
    clients = os.path.join(repository, "clients")
    for source, target in (("quizzes-archive-keyring.gpg", "etc/apt/keyrings"),
                           (f"{release}/quizzes.sources", "etc/apt/sources.list.d"),
                           ("52quizzes-unattended-upgrades", "etc/apt/apt.conf.d")):
        os.makedirs(os.path.join(root, target), exist_ok=True)
        shutil.copy(os.path.join(clients, source), os.path.join(root, target))


def dpkg_query_all(root, packages):
    """Installed packages among these, with versions; not-installed ones are left out."""
    proc = subprocess.run(["chroot", root, "dpkg-query", "-W",
                           "-f=${Package}|${Version}|${db:Status-Status}\\n", *packages],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return {p: v for p, v, status in (line.split("|") for line in proc.stdout.splitlines())
            if status == "installed"}


def check_release(root, release, old, new, programs):
    problems = []
    everything = programs + [METAPACKAGE]
    apt = ["apt-get", "-y", "-q"]

    update = in_root(root, *apt, "update")
    if "W:" in update or "E:" in update:
        problems.append(f"apt-get update warns:\n{update}")

    # A machine set not to install recommended packages.
    out = in_root(root, *apt, "-o", "APT::Install-Recommends=false", "install", METAPACKAGE)
    if dpkg_query_all(root, programs):
        problems.append(f"without recommends: {sorted(dpkg_query_all(root, programs))} came")
    hint = "apt install " + " ".join(programs)
    if "apt is set not to install recommended packages" not in out or \
            not any(line.strip().startswith("apt install ") and
                    set(line.split()[2:]) == set(programs) for line in out.splitlines()):
        problems.append(f"without recommends, nothing says how to have the programs "
                        f"({hint!r}):\n{out}")
    in_root(root, *apt, "purge", METAPACKAGE)

    out = in_root(root, *apt, "install", METAPACKAGE)
    got = dpkg_query_all(root, everything)
    if got != {p: old for p in everything}:
        problems.append(f"apt-get install {METAPACKAGE}: {got}, not all at {old}")
    if "no quiz program was installed" in out:
        problems.append(f"with recommends, the metapackage says none came:\n{out}")

    in_root(root, "appstreamcli", "refresh-cache", "--force")
    for words, program in SEARCHES:
        found = in_root(root, "appstreamcli", "search", words)
        if f"Identifier: {APPSTREAM_PREFIX}{program} " not in found:
            problems.append(f"software-centre search {words!r} does not find {program}:\n{found}")

    # A room that does not need one quiz; the next upgrade must not bring it back.
    gone = programs[0]
    in_root(root, *apt, "remove", gone)
    in_root(root, *apt, "autoremove")
    left = set(dpkg_query_all(root, everything))
    kept = set(everything) - {gone}
    if left != kept:
        problems.append(f"after removing {gone} and autoremove: {sorted(left)} left")

    publish(root, new["repository"])
    in_root(root, *apt, "update")
    planned = in_root(root, "unattended-upgrade", "--dry-run", "--debug")
    wanted = [line for line in planned.splitlines()
              if line.startswith("Packages that will be upgraded:")]
    if not wanted or set(wanted[0].split(":", 1)[1].split()) != kept:
        problems.append(f"unattended-upgrades would not take the newer build of the eleven left:\n"
                        f"{planned[-3000:]}")
    in_root(root, *apt, "dist-upgrade")
    got = dpkg_query_all(root, everything)
    if got != {p: new["version"] for p in kept}:
        problems.append(f"apt-get dist-upgrade: {got}, not the eleven left at {new['version']}")

    return [f"{release}: {p}" for p in problems]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--packages", action="append", required=True, metavar="RELEASE=DIR")
    args = parser.parse_args()
    old_dirs = dict(p.split("=", 1) for p in args.packages)
    programs = layout.program_names(SOURCE_DIR)
    problems = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="quiz-repository-", dir="/var/tmp") as scratch:
        new_dirs = build_newer(scratch, old_dirs)
        gnupg = os.path.join(scratch, "gnupg")
        make_repository(os.path.join(scratch, "repo-old"), gnupg, old_dirs)
        make_repository(os.path.join(scratch, "repo-new"), gnupg, new_dirs)
        print(f"  repositories made in {time.monotonic() - started:.0f} s", flush=True)
        for release in old_dirs:
            old, new = version_of(old_dirs[release]), version_of(new_dirs[release])
            if not subprocess.run(["dpkg", "--compare-versions", old, "lt", new]).returncode == 0:
                problems.append(f"{release}: the build one commit newer is {new}, not above {old}")
            root = os.path.join(scratch, f"root-{release}")
            step = time.monotonic()
            make_root(root, release)
            try:
                set_up_client(root, os.path.join(scratch, "repo-old"), release)
                publish(root, os.path.join(scratch, "repo-old"))
                problems += check_release(root, release, old, {
                    "version": new, "repository": os.path.join(scratch, "repo-new")}, programs)
            except Failure as error:
                problems.append(f"{release}: {error}")
            print(f"  {release}: {time.monotonic() - step:.0f} s in its root", flush=True)
    for problem in problems:
        print(problem)
    print(f"repository checked in {len(old_dirs)} fresh roots in "
          f"{time.monotonic() - started:.0f} s: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
