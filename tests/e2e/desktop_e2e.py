#!/usr/bin/python3
"""Runs a real program on the desktops of school labs: under a real window manager with a panel,
and under the desktop themes administrators set. Whatever the desktop, the windows open at their
designed places, the About box stays above the main window, and no pixel of any window changes.

    desktop_e2e.py PROGRAM CASE

CASE is "themes" (no window manager; the program run plainly, then under each theme, its
windows compared pixel for pixel) or a window manager's name (openbox, xfwm4, marco, metacity,
kwin). A window manager that is not installed skips its run (exit code 77).
"""

import argparse
import glob
import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

from Xlib import XK, X, Xatom, Xutil, display, protocol
from Xlib.ext import xtest

import program_e2e
import expectations
from program_e2e import Failure, send_close_request, wait_for, windows_named
from session import Session

SKIPPED = 77

INSTRUCTIONS_AT = (300, 200)  # the Instructions box's outer top-left corner, where not centred
# Where the centred boxes may stand off the work area's centre: the window manager's frame is
# known only once the box is shown.
CENTRE_TOLERANCE = 4

# name: (command, Debian package, extra environment, whether it binds Alt+F4 itself)
WINDOW_MANAGERS = {
    "openbox": (["openbox", "--sm-disable"], "openbox", {}, True),
    "xfwm4": (["xfwm4", "--compositor=off", "--sm-client-disable"], "xfwm4", {}, True),
    "marco": (["marco", "--no-composite", "--sm-disable"], "marco", {}, True),
    "metacity": (["metacity", "--no-composite", "--sm-disable"], "metacity", {}, True),
    # Compositing off, as the others: what is compared is what the program drew. Its keys are
    # bound by a service of their own, which a bare session starts only some time later.
    "kwin": (["kwin_x11", "--replace"], "kwin-x11", {"KWIN_COMPOSE": "N"}, False),
}

PANEL_HEIGHT = 30  # a panel along the bottom edge, as Xfce, MATE and KDE have one

QT6CT_CONFIG = """[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Windows
standard_dialogs=default
[Fonts]
fixed="DejaVu Sans Mono,14,-1,5,50,0,0,0,0,0"
general="DejaVu Sans,14,-1,5,50,0,0,0,0,0"
[Interface]
menus_have_icons=true
"""

# name: (extra environment, the platform theme plugin it needs and its Debian package); {config}
# is a folder of the run's own for qt6ct's settings.
THEMES = {
    "a dark GTK theme through the gtk3 platform theme": (
        {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark",
         "XDG_CURRENT_DESKTOP": "XFCE"},
        ("libqgtk3.so", "qt6-gtk-platformtheme")),
    "qt6ct's dark palette, style and fonts": (
        {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": "{config}"},
        ("libqt6ct.so", "qt6ct")),
    "a style override": ({"QT_STYLE_OVERRIDE": "Windows"}, None),
}


def missing_theme_plugins():
    """The Debian packages of the platform themes that are not installed: without its plugin
    Qt quietly takes its plain theme, and the comparison would prove nothing."""
    missing = []
    for _, plugin in THEMES.values():
        if plugin and not glob.glob(f"/usr/lib/*/qt6/plugins/platformthemes/{plugin[0]}"):
            missing.append(plugin[1])
    return missing


class Skip(Exception):
    pass


def atom(dpy, name):
    return dpy.intern_atom(name)


def cardinals(dpy, window, name):
    prop = window.get_full_property(atom(dpy, name), Xatom.CARDINAL)
    return list(prop.value) if prop else None


def windows_prop(dpy, window, name):
    prop = window.get_full_property(atom(dpy, name), Xatom.WINDOW)
    return list(prop.value) if prop else []


def client_rect(window):
    """The client window's rectangle on the root window."""
    g = window.get_geometry()
    at = window.translate_coords(window.query_tree().root, 0, 0)
    return -at.x, -at.y, g.width, g.height


def frame_rect(dpy, window):
    """The outer rectangle, the window manager's frame included; None until the manager has
    said how large its frame is."""
    extents = cardinals(dpy, window, "_NET_FRAME_EXTENTS")
    if extents is None:
        return None
    left, right, top, bottom = extents
    x, y, w, h = client_rect(window)
    return x - left, y - top, w + left + right, h + top + bottom


def image(window):
    g = window.get_geometry()
    return window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data


def settled_image(window, what):
    """The window's pixels once drawn (no window is of one colour alone) and two looks 0.25 s
    apart agree."""
    last = None
    deadline = time.monotonic() + program_e2e.TIMEOUT
    while time.monotonic() < deadline:
        now = image(window)
        if now == last and now != now[:4] * (len(now) // 4):
            return now
        last = now
        time.sleep(0.25)
    raise Failure(f"{what} kept changing")


def differences(a, b, width):
    """How many pixels differ, and the rectangle that holds them."""
    if len(a) != len(b):
        return None
    count, box = 0, None
    for i in range(0, len(a), 4):
        if a[i:i + 3] != b[i:i + 3]:
            count += 1
            x, y = (i // 4) % width, (i // 4) // width
            box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y),
                                                    max(box[2], x), max(box[3], y))
    return count, box


def save_png(path, width, pixels):
    """Writes X's 32-bit pixels (blue, green, red, unused) as an RGB PNG."""
    height = len(pixels) // (4 * width)
    rows = bytearray()
    for y in range(height):
        row = pixels[y * width * 4:(y + 1) * width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows += b"\0" + rgb

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))


def compare(what, want, got, width):
    """A line saying how the two looks differ, or None. With QUIZ_E2E_SHOTS naming a folder,
    both are saved there to be looked at."""
    diff = differences(want, got, width)
    if diff and diff[0] == 0:
        return None
    folder = os.environ.get("QUIZ_E2E_SHOTS")
    if folder:
        stem = os.path.join(folder, "".join(c if c.isalnum() else "-" for c in what))
        save_png(stem + "-want.png", width, want)
        save_png(stem + "-got.png", width, got)
    if diff is None:
        return f"{what}: a window of another size"
    return f"{what}: {diff[0]} pixels differ within {diff[1]}"


def key(env, *keys):
    for k in keys:
        subprocess.run(["xdotool", "key", k], env=env, check=True)
        time.sleep(0.15)


def chord(dpy, *names):
    """Presses the keys in turn, holding each, and lets them go in reverse, through this
    connection's XTEST; returns once the server has taken them. A separate xdotool's keys were
    now and then lost under load: neither the program nor the window manager saw them."""
    codes = [dpy.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
    for code in codes:
        xtest.fake_input(dpy, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(dpy, X.KeyRelease, code)
    dpy.sync()


def open_menu_item(env, dpy, menu, item):
    """Chooses a menu item from the keyboard. F10 opens the first drop-down with no item
    highlighted; one reached with an arrow key opens with its first item highlighted."""
    key(env, "F10")
    wait_for(lambda: program_e2e.popups(dpy), "the drop-down menu")
    key(env, *["Right"] * menu, *["Down"] * (item if menu else item + 1), "Return")


def start(session, program, env=None):
    proc = session.adopt(subprocess.Popen([program], env=env or session.env,
                                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT))
    return proc


def end(proc, what):
    try:
        code = proc.wait(program_e2e.TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program did not end after {what}")
    output = proc.stdout.read().decode(errors="replace")
    if code != 0:
        raise Failure(f"exit code {code} after {what}; output:\n{output}")


def looks(session, program, name, env):
    """The program's windows as the pupil meets them, in order: the main window, its first
    drop-down menu, the Instructions (or Help) box, the About box. Each is the whole screen's
    pixels: without a window manager nothing else is drawn there."""
    p = expectations.of(program)
    caption, has_menu, about_item = p.caption, p.has_menu, p.about_item
    dpy = display.Display(session.display)
    root = dpy.screen().root
    proc = start(session, program, env)
    shots = []
    try:
        main = wait_for(lambda: windows_named(dpy, caption), "the main window")[0]
        shots.append(("the main window", settled_image(root, "the main window")))
        if has_menu:
            key(session.env, "F10")
            wait_for(lambda: program_e2e.popups(dpy), "the drop-down menu")
            shots.append(("the first drop-down menu", settled_image(root, "the menu")))
            key(session.env, "Escape", "Escape")
            wait_for(lambda: not program_e2e.popups(dpy), "the menu to close")
            open_menu_item(session.env, dpy, *p.instructions_item)
            wait_for(lambda: windows_named(dpy, "Information"), "the Instructions box")
            shots.append(("the Instructions box", settled_image(root, "the Instructions box")))
            key(session.env, "Escape")
            wait_for(lambda: not windows_named(dpy, "Information"), "the box to close")
            # Without a window manager no one gives the main window the focus back.
            subprocess.run(["xdotool", "windowfocus", "--sync", str(main.id)], env=session.env,
                           check=True)
        if about_item:
            open_menu_item(session.env, dpy, *about_item)
            wait_for(lambda: windows_named(dpy, "About"), "the About box")
            shots.append(("the About box", settled_image(root, "the About box")))
        send_close_request(dpy, main)
        end(proc, "a close request")
    finally:
        if proc.poll() is None:
            proc.kill()
        dpy.close()
    return shots


def run_themes(program, name):
    missing = missing_theme_plugins()
    if missing:
        raise Skip("platform themes not installed (Debian packages " + ", ".join(missing) + ")")
    width = 1280
    with Session(screen=f"{width}x1024x24") as session:
        program_e2e.xdotool(session.env, "mousemove", width - 1, 0)
        plain = looks(session, program, name, session.env)
        config = os.path.join(session.scratch, "config")
        os.makedirs(os.path.join(config, "qt6ct"))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as f:
            f.write(QT6CT_CONFIG)
        problems = []
        for theme, (extra, _) in THEMES.items():
            env = dict(session.env, **{k: v.format(config=config) for k, v in extra.items()})
            themed = looks(session, program, name, env)
            for (what, want), (_, got) in zip(plain, themed):
                problem = compare(f"{name} under {theme}, {what}", want, got, width)
                if problem:
                    problems.append(problem)
        if problems:
            raise Failure("\n".join(problems))


def start_panel(dpy):
    """A dock along the bottom edge that reserves its strip, as a desktop's panel does."""
    screen = dpy.screen()
    w, h = screen.width_in_pixels, screen.height_in_pixels
    panel = screen.root.create_window(0, h - PANEL_HEIGHT, w, PANEL_HEIGHT, 0,
                                      screen.root_depth, background_pixel=screen.black_pixel)
    panel.change_property(atom(dpy, "_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                          [atom(dpy, "_NET_WM_WINDOW_TYPE_DOCK")])
    panel.change_property(atom(dpy, "_NET_WM_STRUT"), Xatom.CARDINAL, 32,
                          [0, 0, 0, PANEL_HEIGHT])
    panel.change_property(atom(dpy, "_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                          [0, 0, 0, PANEL_HEIGHT, 0, 0, 0, 0, 0, 0, 0, w - 1])
    panel.set_wm_name("panel")
    # Where it asks to be: otherwise some managers place it as they place any new window.
    panel.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=0, y=h - PANEL_HEIGHT,
                              width=w, height=PANEL_HEIGHT)
    panel.map()
    dpy.sync()
    return panel


def reserved(dpy, panel, height):
    """The work area once it leaves out the panel's strip. A window manager still starting may
    let the panel's first request to be shown go unanswered."""
    if panel.get_attributes().map_state != X.IsViewable:
        panel.map()
        dpy.sync()
        time.sleep(0.1)
        return None
    area = work_area(dpy)
    return area if area and area[1] + area[3] == height - PANEL_HEIGHT else None


def work_area(dpy):
    area = cardinals(dpy, dpy.screen().root, "_NET_WORKAREA")
    return tuple(area[:4]) if area else None


def ask_to_close(dpy, window):
    """Asks the window manager to close the window, as a task bar does (_NET_CLOSE_WINDOW)."""
    event = protocol.event.ClientMessage(window=window, client_type=atom(dpy, "_NET_CLOSE_WINDOW"),
                                         data=(32, [X.CurrentTime, 2, 0, 0, 0]))
    dpy.screen().root.send_event(event, event_mask=X.SubstructureRedirectMask |
                                 X.SubstructureNotifyMask)
    dpy.flush()


def set_maximised(dpy, window, on):
    """Maximises or restores the window, as its title bar's button does (_NET_WM_STATE)."""
    event = protocol.event.ClientMessage(
        window=window, client_type=atom(dpy, "_NET_WM_STATE"),
        data=(32, [1 if on else 0, atom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT"),
                   atom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ"), 2, 0]))
    dpy.screen().root.send_event(event, event_mask=X.SubstructureRedirectMask |
                                 X.SubstructureNotifyMask)
    dpy.flush()


def maximised(dpy, window):
    prop = window.get_full_property(atom(dpy, "_NET_WM_STATE"), Xatom.ATOM)
    state = list(prop.value) if prop else []
    return atom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT") in state


def stacking(dpy):
    return windows_prop(dpy, dpy.screen().root, "_NET_CLIENT_LIST_STACKING")


def above(dpy, upper, lower):
    order = stacking(dpy)
    return upper.id in order and lower.id in order and \
        order.index(upper.id) > order.index(lower.id)


def active(dpy):
    found = windows_prop(dpy, dpy.screen().root, "_NET_ACTIVE_WINDOW")
    return found[0] if found else None


def managed(dpy, caption):
    """The shown client windows of that caption, as the window manager lists them."""
    found = []
    for wid in windows_prop(dpy, dpy.screen().root, "_NET_CLIENT_LIST"):
        w = dpy.create_resource_object("window", wid)
        try:
            name = w.get_full_property(atom(dpy, "_NET_WM_NAME"), atom(dpy, "UTF8_STRING"))
            if name and name.value.decode() == caption and \
                    w.get_attributes().map_state == X.IsViewable:
                found.append(w)
        except Exception:  # a window may go away while we look
            pass
    return found


def framed(dpy, caption, what):
    """The one window of that caption, once it is shown and its frame is known."""
    def look():
        found = managed(dpy, caption)
        return found if found and frame_rect(dpy, found[0]) else None
    return wait_for(look, what)[0]


def settled_frame(dpy, window, what):
    last = None
    deadline = time.monotonic() + program_e2e.TIMEOUT
    while time.monotonic() < deadline:
        now = frame_rect(dpy, window)
        if now and now == last:
            return now
        last = now
        time.sleep(0.1)
    raise Failure(f"{what} kept moving")


def check_centred(what, frame, area):
    fx, fy, fw, fh = frame
    ax, ay, aw, ah = area
    dx = (fx + fw / 2) - (ax + aw / 2)
    dy = (fy + fh / 2) - (ay + ah / 2)
    if abs(dx) > CENTRE_TOLERANCE or abs(dy) > CENTRE_TOLERANCE:
        raise Failure(f"{what}'s frame {frame} stands {dx:+.0f}, {dy:+.0f} px off the centre of "
                      f"the work area {area}")


def run_window_manager(program, name, wm):
    command, package, wm_env, binds_alt_f4 = WINDOW_MANAGERS[wm]
    if not shutil.which(command[0]):
        raise Skip(f"{command[0]} is not installed (Debian package {package})")
    p = expectations.of(program)
    caption, has_menu, about_item = p.caption, p.has_menu, p.about_item
    width, height = 1280, 1024
    with Session(screen=f"{width}x{height}x24") as session:
        dpy = display.Display(session.display)
        root = dpy.screen().root
        # The pointer in a corner no window reaches: over a control it would light it up.
        program_e2e.xdotool(session.env, "mousemove", width - 1, 0)
        try:
            # What the program draws on a bare display, to hold the framed window against.
            proc = start(session, program)
            bare = wait_for(lambda: windows_named(dpy, caption), "the main window")[0]
            plain = settled_image(bare, "the main window")
            bare_size = client_rect(bare)[2:]
            send_close_request(dpy, bare)
            end(proc, "a close request")

            env = dict(session.env, **wm_env)
            session.adopt(subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL, start_new_session=True))
            wait_for(lambda: root.get_full_property(atom(dpy, "_NET_SUPPORTING_WM_CHECK"),
                                                    Xatom.WINDOW), f"{wm} to start")
            panel = start_panel(dpy)
            area = wait_for(lambda: reserved(dpy, panel, height), "the panel's strip to be left "
                            "out of the work area")

            proc = start(session, program)
            main = framed(dpy, caption, "the main window")
            frame = settled_frame(dpy, main, "the main window")
            corner = p.corner
            if frame[:2] != corner:
                raise Failure(f"the main window's frame is at {frame[:2]}, not at {corner}")
            _, _, cw, ch = client_rect(main)
            if (cw, ch) != bare_size:
                raise Failure(f"the client area is {cw}x{ch}, on a bare display "
                              f"{bare_size[0]}x{bare_size[1]}")
            if (cw, ch) != p.client_size:
                raise Failure(f"the client area is {cw}x{ch}, designed "
                              f"{p.client_size[0]}x{p.client_size[1]}")
            wait_for(lambda: active(dpy) == main.id, "the main window to be active")
            problem = compare(f"{name} under {wm}, the main window", plain,
                              settled_image(main, "the main window"), cw)
            if problem:
                raise Failure(problem + ", against the bare display")

            if has_menu:
                open_menu_item(session.env, dpy, *p.instructions_item)
                box = framed(dpy, "Information", "the Instructions box")
                box_frame = settled_frame(dpy, box, "the Instructions box")
                if p.instructions_centred:
                    check_centred("the Help box", box_frame, area)
                elif box_frame[:2] != INSTRUCTIONS_AT:
                    raise Failure(f"the Instructions box's frame is at {box_frame[:2]}, not at "
                                  f"{INSTRUCTIONS_AT}")
                if not above(dpy, box, main):
                    raise Failure("the message box is not above the main window")
                key(session.env, "Escape")
                wait_for(lambda: not managed(dpy, "Information"), "the box to close")

                # A click on the maximised main window, which the box blocks, must not bury the
                # box: a pupil on the keyboard alone would have no way back to it.
                set_maximised(dpy, main, True)
                wait_for(lambda: maximised(dpy, main), "the main window to be maximised")
                open_menu_item(session.env, dpy, *p.instructions_item)
                box = framed(dpy, "Information", "the Instructions box")
                x, y, _, _ = client_rect(main)
                program_e2e.xdotool(session.env, "mousemove", x + 3,
                                    y + program_e2e.MENU_BAR_HEIGHT + 3, "click", "1")
                time.sleep(0.3)
                if not above(dpy, box, main) or box.get_attributes().map_state != X.IsViewable:
                    raise Failure("a click on the maximised main window put the message box "
                                  "behind it")
                wait_for(lambda: active(dpy) == box.id, "the message box to keep the focus")
                key(session.env, "Escape")
                wait_for(lambda: not managed(dpy, "Information"), "the box to close")
                wait_for(lambda: active(dpy) == main.id, "the main window to be active")
                set_maximised(dpy, main, False)
                wait_for(lambda: not maximised(dpy, main), "the main window to be restored")

            if about_item:
                open_menu_item(session.env, dpy, *about_item)
                about = framed(dpy, "About", "the About box")
                check_centred("the About box", settled_frame(dpy, about, "the About box"),
                              area)
                # A click on the main window's bare background: it takes the focus, and the
                # modeless About box stays in sight above it.
                x, y, _, _ = client_rect(main)
                program_e2e.xdotool(session.env, "mousemove", x + 3,
                                    y + program_e2e.MENU_BAR_HEIGHT + 3, "click", "1")
                wait_for(lambda: active(dpy) == main.id, "the main window to take the focus")
                time.sleep(0.3)
                if not above(dpy, about, main):
                    raise Failure("the About box fell behind the main window")
                if about.get_attributes().map_state != X.IsViewable:
                    raise Failure("the About box went out of sight")

            # Closed by the window manager: Alt+F4, or as its close button does.
            wait_for(lambda: active(dpy) == main.id, "the main window to be active")
            if binds_alt_f4:
                chord(dpy, "Alt_L", "F4")
                wait_for(lambda: main.id not in windows_prop(dpy, root, "_NET_CLIENT_LIST"),
                         f"{wm} to close the window on Alt+F4")
                end(proc, "Alt+F4")
            else:
                ask_to_close(dpy, main)
                end(proc, "the window manager closed the window")
        finally:
            dpy.close()


def run(program, case):
    name = os.path.basename(program)
    if case == "themes":
        run_themes(program, name)
    else:
        run_window_manager(program, name, case)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("case", help="themes, or one of " + ", ".join(WINDOW_MANAGERS))
    args = parser.parse_args()
    if args.case != "themes" and args.case not in WINDOW_MANAGERS:
        print(f"unknown case: {args.case}")
        return 2
    try:
        expectations.of(args.program)
    except expectations.Error as e:
        print(e)
        return 2
    try:
        return program_e2e.run_cases(args.program, [args.case], run)
    except Skip as e:
        print(f"skipped: {e}")
        return SKIPPED


if __name__ == "__main__":
    sys.exit(main())
