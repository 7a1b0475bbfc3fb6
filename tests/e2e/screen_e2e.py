#!/usr/bin/python3
"""Runs a real program on the screens of a school lab: a 1024 x 768 projector, and a 1280 x 1024
screen at scale factor 2. The main window must open wholly on the screen, and every way out
must still work; under a desktop's font DPI (font-dpi-100) it keeps its designed size and
pixels. One run a screen: screen_e2e.py PROGRAM [SCREEN]. The run "without-fonts"
hides every font but the serif one from fontconfig: the program must say which fonts it lacks,
in a box and on standard error, and still work. The runs "without-go" and "without-noto" take
one designed face's files away (an empty folder mounted over them, in a mount namespace of the
program's own), as on a machine without that package: without Go, which every program draws,
the program takes the system's font configuration; the faces each program draws are its
expectations' "faces". A program names the face it lacks and no other, and still works."""

import argparse
import os
import subprocess
import sys
import time
import tempfile

from Xlib import X, display

import program_e2e
import expectations
from program_e2e import Failure, click, send_close_request, wait_for, windows_named
from session import Session

# name: (Xvfb screen, scale factor)
SCREENS = {
    "1024x768": ("1024x768x24", "1"),
    "1280x1024-x2": ("1280x1024x24", "2"),
}


def on_screen(window):
    """The window's rectangle on the root window, in physical pixels."""
    g = window.get_geometry()
    at = window.translate_coords(window.query_tree().root, 0, 0)
    return -at.x, -at.y, g.width, g.height


FONT_CONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <cachedir>{home}/fontconfig</cachedir>
</fontconfig>
"""


# run: (the folder taken away, its package)
TAKEN_AWAY = {
    "without-go": ("/usr/share/fonts/fonts-go", "fonts-go"),
    "without-noto": ("/usr/share/fonts/truetype/noto", "fonts-noto-core"),
}
SKIPPED = 77  # ctest's SKIP_RETURN_CODE for these runs


class Skipped(Exception):
    pass


def without(folder, argv, empty):
    """argv run with `folder` emptied for it alone; root or an unprivileged user namespace."""
    inner = ["sh", "-c", 'mount --bind "$0" "$1" && shift && exec "$@"', empty, folder, *argv]
    for unshare in (["unshare", "-m", "--propagation", "private"],
                    ["unshare", "-rm", "--propagation", "private"]):
        probe = subprocess.run(unshare + ["sh", "-c", 'mount --bind "$0" "$1"', empty, folder],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if probe.returncode == 0:
            return unshare + inner
    raise Skipped("no mount namespace here (neither root nor unprivileged user namespaces)")


def window_as_drawn(session, program_path, caption, extra_env):
    """The main window's size and pixels, then closed: exit 0."""
    proc = session.adopt(subprocess.Popen([program_path], env=dict(session.env, **extra_env),
                                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT))
    dpy = display.Display(session.display)
    try:
        main = wait_for(lambda: windows_named(dpy, caption), "the main window")[0]
        time.sleep(0.5)
        g = main.get_geometry()
        pixels = main.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xffffffff).data
        send_close_request(dpy, main)
        dpy.sync()
    finally:
        dpy.close()
    try:
        code = proc.wait(program_e2e.TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end")
    if code != 0:
        raise Failure(f"exit code {code}; output:\n{proc.stdout.read().decode(errors='replace')}")
    return (g.width, g.height), pixels


def run_font_dpi(program_path):
    """MATE's session sets QT_FONT_DPI=100 for every program: the window keeps its designed size
    and every pixel, rather than being drawn 4 % larger and resampled."""
    caption = expectations.of(program_path).caption
    with Session() as session:
        size, pixels = window_as_drawn(session, program_path, caption, {})
        dpi_size, dpi_pixels = window_as_drawn(session, program_path, caption,
                                               {"QT_FONT_DPI": "100"})
    if dpi_size != size:
        raise Failure(f"under QT_FONT_DPI=100 the window is {dpi_size[0]}x{dpi_size[1]}, "
                      f"designed {size[0]}x{size[1]}")
    if dpi_pixels != pixels:
        raise Failure("under QT_FONT_DPI=100 the window is drawn differently")


def run(program_path, screen_name):
    if screen_name == "font-dpi-100":
        run_font_dpi(program_path)
        return
    p = expectations.of(program_path)
    caption, exit_button, has_menu = p.caption, p.exit_button, p.has_menu
    without_fonts = screen_name == "without-fonts"
    taken = TAKEN_AWAY.get(screen_name)
    screen, factor = SCREENS["1024x768" if without_fonts or taken else screen_name]
    width, height = (int(n) for n in screen.split("x")[:2])
    with Session(screen=screen, extra_env={"QT_SCALE_FACTOR": factor}) as session, \
            tempfile.TemporaryDirectory() as empty:
        env = dict(session.env)
        if without_fonts:
            config = os.path.join(session.home, "fonts.conf")
            with open(config, "w") as f:
                f.write(FONT_CONFIG.format(home=session.home))
            env["FONTCONFIG_FILE"] = config
        missing = []
        if without_fonts:
            missing = ["fonts-go", "fonts-noto-core", "fonts-dejavu-core"]
        elif taken and taken[1] in p.faces:
            missing = [taken[1]]
        argv = [program_path]
        if taken:
            argv = without(taken[0], argv, empty)
        proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        session.adopt(proc)
        dpy = display.Display(session.display)
        try:
            main = wait_for(lambda: windows_named(dpy, caption), "the main window")[0]
            if missing:  # said where a teacher sees it, not only on standard error
                wait_for(lambda: windows_named(dpy, "Не хватает шрифтов"),
                         "the box naming the missing fonts")
            time.sleep(0.5)
            x, y, w, h = on_screen(main)
            if x < 0 or y < 0 or x + w > width or y + h > height:
                raise Failure(f"the window lies at {x},{y} {w}x{h}, beyond the {width}x{height} "
                              "screen")
            # Where the window kept its designed width, the exit button is where it was drawn.
            if exit_button and factor == "1":
                left, top, bw, bh = exit_button
                offset = program_e2e.MENU_BAR_HEIGHT if has_menu else 0
                if left + bw <= w and top + bh + offset <= h:
                    click(session.env, main, left + bw // 2, top + bh // 2 + offset)
                else:
                    send_close_request(dpy, main)
            else:
                send_close_request(dpy, main)
            try:
                code = proc.wait(program_e2e.TIMEOUT)
            except subprocess.TimeoutExpired:
                raise Failure("the program did not end")
            output = proc.stdout.read().decode(errors="replace")
            if code != 0:
                raise Failure(f"exit code {code}; output:\n{output}")
            for package in missing:
                if f"package {package})" not in output:
                    raise Failure(f"no word of the missing {package}; output:\n{output}")
            if taken and output.count("is not installed") != len(missing):
                raise Failure(f"other faces named missing than {missing}:\n" + output)
            if not missing and "is not installed" in output:
                raise Failure("a font is missing:\n" + output)
        finally:
            dpy.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("screen", nargs="?", default="all",
                        help="one of " + ", ".join(SCREENS) + ", font-dpi-100, without-fonts, " +
                        ", ".join(TAKEN_AWAY))
    args = parser.parse_args()
    try:
        expectations.of(args.program)
    except expectations.Error as e:
        print(e)
        return 2
    screens = list(SCREENS) + ["font-dpi-100"] if args.screen == "all" else [args.screen]
    try:
        return program_e2e.run_cases(args.program, screens, run)
    except Skipped as e:
        print(f"skipped: {e}")
        return SKIPPED


if __name__ == "__main__":
    sys.exit(main())
