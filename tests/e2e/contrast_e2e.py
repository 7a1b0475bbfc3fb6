#!/usr/bin/python3
"""Runs a real program under the desktops' high-contrast preferences, as each desktop publishes
them through its settings portal (GNOME's switch and GTK theme, KDE's colour scheme) or as a
session's GTK_THEME gives one: the window then draws black on white, or white on black for an
inverse theme, at its designed place and size. Under a dark theme that asks for no high contrast,
and with no portal at all, no pixel changes.

    contrast_e2e.py PROGRAM
"""

import argparse
import json
import os
import subprocess
import sys
from collections import Counter

from Xlib import display

import expectations
import program_e2e
from desktop_e2e import end, settled_image, start
from program_e2e import Failure, send_close_request, wait_for, windows_named
from session import Session

WHITE, BLACK = (255, 255, 255), (0, 0, 0)

# name: (extra environment, the portal's settings or None for no portal, the window's colour or
# None where nothing may change)
CASES = {
    "GNOME's high-contrast switch": (
        {}, {"org.gnome.desktop.a11y.interface": {"high-contrast": True}}, WHITE),
    "the GTK theme HighContrast": (
        {}, {"org.gnome.desktop.interface": {"gtk-theme": "HighContrast"}}, WHITE),
    "the GTK theme HighContrastInverse": (
        {}, {"org.gnome.desktop.interface": {"gtk-theme": "HighContrastInverse"}}, BLACK),
    "the portal's contrast key under a dark preference": (
        {}, {"org.freedesktop.appearance": {"contrast": 1, "color-scheme": 1}}, BLACK),
    "KDE's Breeze High Contrast scheme": (
        {"XDG_CURRENT_DESKTOP": "KDE"},
        {"org.kde.kdeglobals.General": {"ColorScheme": "BreezeHighContrast"},
         "org.kde.kdeglobals.Colors:Window": {"BackgroundNormal": "0,0,0"}}, BLACK),
    "GTK_THEME=HighContrast in the session": ({"GTK_THEME": "HighContrast"}, None, WHITE),
    "a dark GTK theme and a dark preference": (
        {"GTK_THEME": "Adwaita:dark"},
        {"org.gnome.desktop.interface": {"gtk-theme": "Adwaita-dark"},
         "org.gnome.desktop.a11y.interface": {"high-contrast": False},
         "org.freedesktop.appearance": {"color-scheme": 1, "contrast": 0}}, None),
    "KDE's Breeze Dark scheme": (
        {"XDG_CURRENT_DESKTOP": "KDE"},
        {"org.kde.kdeglobals.General": {"ColorScheme": "BreezeDark"}}, None),
}


def start_portal(session, settings):
    read_end, write_end = os.pipe()
    here = os.path.dirname(os.path.abspath(__file__))
    proc = session.adopt(subprocess.Popen(
        [sys.executable, os.path.join(here, "settings_portal.py"), str(write_end),
         json.dumps(settings)], env=session.env, pass_fds=[write_end],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE))
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        if ready.readline().strip() != "ready":
            proc.kill()
            raise Failure("the settings portal did not start: " +
                          proc.stderr.read().decode(errors="replace"))
    return proc


def main_window(session, program, env):
    """The main window's geometry and pixels as first drawn."""
    caption = expectations.of(program).caption
    dpy = display.Display(session.display)
    proc = start(session, program, env)
    try:
        window = wait_for(lambda: windows_named(dpy, caption), "the main window")[0]
        pixels = settled_image(window, "the main window")
        g = window.get_geometry()
        send_close_request(dpy, window)
        end(proc, "a close request")
        return (g.x, g.y, g.width, g.height), pixels
    finally:
        if proc.poll() is None:
            proc.kill()
        dpy.close()


def most_common(pixels):
    counts = Counter(pixels[i:i + 3] for i in range(0, len(pixels), 4))
    b, g, r = counts.most_common(1)[0][0]
    return r, g, b


def run(program, case):
    extra, settings, colour = CASES[case]
    with Session() as session:
        plain_geometry, plain = main_window(session, program, session.env)
        portal = start_portal(session, settings) if settings is not None else None
        try:
            geometry, pixels = main_window(session, program, dict(session.env, **extra))
        finally:
            if portal:
                portal.kill()
                portal.wait()
    if geometry != plain_geometry:
        raise Failure(f"the window moved or changed size: {geometry}, not {plain_geometry}")
    if colour is None:
        if pixels != plain:
            raise Failure("the window's pixels changed")
        return
    if most_common(pixels) != colour:
        raise Failure(f"the window is mostly {most_common(pixels)}, not {colour}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    args = parser.parse_args()
    try:
        expectations.of(args.program)
    except expectations.Error as e:
        print(e)
        return 2
    return program_e2e.run_cases(args.program, list(CASES), run)


if __name__ == "__main__":
    sys.exit(main())
