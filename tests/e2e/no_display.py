#!/usr/bin/python3
"""Started where there is no display (none set, or one whose server does not answer, or a
Wayland compositor that does not answer), a program says so in one line on stderr and exits with
code 1: no abort, no core dump, no wall of text.
no_display.py PROGRAM"""

import os
import subprocess
import sys
import tempfile


def free_display():
    # A display number no server listens on here.
    for n in range(4095, 3000, -1):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise RuntimeError("no free display number")


def main():
    program = os.path.abspath(sys.argv[1])
    name = os.path.basename(program)
    failed = 0
    with tempfile.TemporaryDirectory() as home:
        base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home, "LANG": "C.UTF-8"}
        base.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        no_compositor = {"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": "wayland-quiz-none"}
        cases = [
            ("display unset", {}, "display"),
            ("no server", {"DISPLAY": free_display()}, "display"),
            # A Wayland session whose compositor is gone, or Wayland asked for where there is
            # none: the variable to check, never Qt's advice to reinstall.
            ("no compositor", dict(no_compositor, XDG_SESSION_TYPE="wayland"), "WAYLAND_DISPLAY"),
            ("Wayland asked, no compositor", dict(no_compositor, QT_QPA_PLATFORM="wayland"),
             "WAYLAND_DISPLAY"),
        ]
        for case, extra, named in cases:
            # Core dumps are off, so that a regression is reported here and not left on disk.
            proc = subprocess.run([program], env=dict(base, **extra), capture_output=True,
                                  timeout=30, cwd=home, preexec_fn=no_core_dumps)
            lines = proc.stderr.decode(errors="replace").splitlines()
            problems = []
            if proc.returncode != 1:
                problems.append(f"exit code {proc.returncode}, not 1")
            if len(lines) != 1 or not lines[0].startswith(name + ": ") or named not in lines[0] \
                    or "einstall" in lines[0]:
                problems.append(f"stderr is not one line naming the program and {named}: "
                                f"{lines!r}")
            if proc.stdout:
                problems.append(f"stdout is not empty: {proc.stdout[:200]!r}")
            if problems:
                failed += 1
                print(f"FAIL {name} {case}: " + "; ".join(problems))
            else:
                print(f"ok {name} {case}: {lines[0]}")
    return 1 if failed else 0


def no_core_dumps():
    import resource
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


if __name__ == "__main__":
    sys.exit(main())
