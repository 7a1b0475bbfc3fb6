"""What an installed root must hold for the desktop to list, draw and start every program:
the checks shared by the install test (cmake --install into a DESTDIR) and the package test."""

import configparser
import os
import struct
import subprocess
import xml.etree.ElementTree as ElementTree

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
MENU_CATEGORIES = {"ComputerScience", "Languages"}
# What a teacher types into a menu's search, and which programs it must find: a desktop finds
# an entry when the word begins one of its name's or keywords' words.
SEARCH_WORDS = {
    "викторина": "all",
    "тест": "all",
    "информатика": "all but quiz-spelling",
    "информатике": "all but quiz-spelling",
    "безопасность": {"quiz-safety"},
    "орфография": {"quiz-spelling"},
    "интернет": {"quiz-internet"},
    "клавиатура": {"quiz-keyboard"},
    "алгоритм": {"quiz-algorithms"},
    "таблица": {"quiz-spreadsheet"},
    "quiz": "all",
}


def program_names(source_dir):
    """Every program folder of the source tree, whatever the build thinks it has."""
    quizzes = os.path.join(source_dir, "quizzes")
    return sorted(name for name in os.listdir(quizzes)
                  if os.path.isfile(os.path.join(quizzes, name, "main.cpp")))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return dict(parser["Desktop Entry"])


def expected_files(program, metainfo_name):
    share = "usr/share"
    files = {
        f"usr/bin/{program}",
        f"{share}/applications/{program}.desktop",
        f"{share}/metainfo/{metainfo_name}",
        f"{share}/icons/hicolor/scalable/apps/{program}.svg",
    }
    files |= {f"{share}/icons/hicolor/{s}x{s}/apps/{program}.png" for s in ICON_SIZES}
    return files


def validate(argv):
    run = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return [] if run.returncode == 0 else [f"{' '.join(argv)}:\n{run.stdout}"]


def check_program(root, program):
    """Problems with one installed program, and the files that belong to it."""
    problems = []
    desktop = os.path.join(root, "usr/share/applications", program + ".desktop")
    if not os.path.isfile(desktop):
        return [f"{program}: no desktop entry at {desktop}"], set()
    entry = read_desktop_entry(desktop)
    want = {"Type": "Application", "Exec": program, "Icon": program,
            "StartupWMClass": program, "Terminal": "false"}
    for key, value in want.items():
        if entry.get(key) != value:
            problems.append(f"{program}.desktop: {key} is {entry.get(key)!r}, not {value!r}")
    categories = set(entry.get("Categories", "").split(";"))
    if "Education" not in categories or not categories & MENU_CATEGORIES:
        problems.append(f"{program}.desktop: Categories {entry.get('Categories')!r} put it "
                        "outside the Education menu")
    if not any("\u0400" <= c <= "\u04ff" for c in entry.get("Name", "")):
        problems.append(f"{program}.desktop: Name {entry.get('Name')!r} is not a Russian title")
    problems += validate(["desktop-file-validate", desktop])

    metainfo_dir = os.path.join(root, "usr/share/metainfo")
    found = [n for n in sorted(os.listdir(metainfo_dir)) if n.endswith(f".{program}.metainfo.xml")] \
        if os.path.isdir(metainfo_dir) else []
    if len(found) != 1:
        return problems + [f"{program}: metainfo files {found}, not one"], set()
    metainfo = os.path.join(metainfo_dir, found[0])
    component = ElementTree.parse(metainfo).getroot()
    component_id = component.findtext("id")
    if found[0] != f"{component_id}.metainfo.xml":
        problems.append(f"{found[0]}: named otherwise than its id {component_id!r}")
    if component.findtext("launchable[@type='desktop-id']") != program + ".desktop":
        problems.append(f"{found[0]}: its launchable is not {program}.desktop")
    problems += validate(["appstreamcli", "validate", "--no-net", metainfo])
    licence = component.findtext("project_license")
    judged = subprocess.run(["appstreamcli", "check-license", licence or ""],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True).stdout
    if "Free and Open Source: yes" not in judged:
        problems.append(f"{found[0]}: its licence {licence!r} is not judged free:\n{judged}")

    files = expected_files(program, found[0])
    for rel in sorted(files):
        if not os.path.isfile(os.path.join(root, rel)):
            problems.append(f"{program}: {rel} is missing")
    binary = os.path.join(root, "usr/bin", program)
    if os.path.isfile(binary) and not os.access(binary, os.X_OK):
        problems.append(f"{program}: {binary} is not executable")
    for s in ICON_SIZES:
        png = os.path.join(root, f"usr/share/icons/hicolor/{s}x{s}/apps/{program}.png")
        if os.path.isfile(png) and png_size(png) != (s, s):
            problems.append(f"{program}: {png} is {png_size(png)}, not {s} x {s}")

    manuals = [f"usr/share/man/man1/{program}.1", f"usr/share/man/man1/{program}.1.gz"]
    manual = [m for m in manuals if os.path.isfile(os.path.join(root, m))]
    if not manual:
        problems.append(f"{program}: no manual page")
    else:
        man = subprocess.run(["man", "--warnings", "-l", os.path.join(root, manual[0])],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                             env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="0"))
        if man.returncode != 0 or man.stderr.strip() or program not in man.stdout:
            problems.append(f"{program}: manual page does not render cleanly:\n{man.stderr}")
        files.add(manual[0])
    return problems, files


def search_finds(entry, word):
    texts = [entry.get("Name", "")] + entry.get("Keywords", "").split(";")
    return any(w.casefold().startswith(word.casefold()) for t in texts for w in t.split())


def check_search(root, programs):
    problems = []
    entries = {}
    for program in programs:
        path = os.path.join(root, "usr/share/applications", program + ".desktop")
        if os.path.isfile(path):
            entries[program] = read_desktop_entry(path)
    for word, want in SEARCH_WORDS.items():
        if want == "all":
            want = set(programs)
        elif want == "all but quiz-spelling":
            want = set(programs) - {"quiz-spelling"}
        found = {p for p, entry in entries.items() if search_finds(entry, word)}
        if found != want:
            problems.append(f"a menu search for {word!r} finds {sorted(found)}, "
                            f"not {sorted(want)}")
    return problems


def check_icons_differ(root, programs):
    """In a menu or a dock each program is told apart by its icon, at every size."""
    problems = []
    for size in [f"{s}x{s}" for s in ICON_SIZES] + ["scalable"]:
        seen = {}
        for program in programs:
            folder = os.path.join(root, "usr/share/icons/hicolor", size, "apps")
            paths = [os.path.join(folder, program + ext) for ext in (".png", ".svg")]
            for path in paths:
                if os.path.isfile(path):
                    with open(path, "rb") as f:
                        seen.setdefault(f.read(), []).append(program)
        for same in seen.values():
            if len(same) > 1:
                problems.append(f"the {size} icons of {same} are the same")
    return problems


def check_root(root, programs, also_allowed=lambda rel: False):
    """Problems with a root that should hold exactly these programs and nothing else."""
    problems = check_search(root, programs) + check_icons_differ(root, programs)
    owned = set()
    for program in programs:
        found, files = check_program(root, program)
        problems += found
        owned |= files
    for dirpath, _, filenames in os.walk(root):
        for name in filenames:
            rel = os.path.relpath(os.path.join(dirpath, name), root)
            if rel not in owned and not also_allowed(rel):
                problems.append(f"installed but belongs to no program: {rel}")
    return problems
