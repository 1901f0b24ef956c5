#!/usr/bin/env python3
"""Mutation run over the game's data tables.

Draws single-value changes at random (seeded) from the tables, applies each
alone, rebuilds, runs the suite without the long monkey walks and the killed
saves, and restores the file. A change the suite does not notice is a table
value no test guards.

  python3 tools/mutation_run.py [--seed N] [--count N] [--build DIR] [--jobs N]
  python3 tools/mutation_run.py --list          # the drawn changes only
  python3 tools/mutation_run.py --only 'minigames/'  # tables whose path matches

A table value is a number or a text inside the initializer of a const or
constexpr declaration of one of the files below (comments left out; a plain
const inside a function is a computed value, not a table). A change
is +1 or -1 on an integer, one step of the last decimal on a real, another
text of the same table for a name, or one letter changed in a text. A change
that does not compile is drawn again; it is reported, not counted.
"""

import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The tables: ids and counts, puzzle rules, entry and completion rules,
# must-find, quest objects, hints, new-game contents, the save's fix-up, level
# fields, overlays and the scene's layout, dispatch, HUD pictures and layout,
# menu pictures and layout, story lines and layout, sounds, display modes, the
# settings' folder and files, the minigame table and layout, minigames.
TABLES = [
    "logic/game_ids.h",
    "logic/locations.h",
    "logic/rules/code_lock.cpp",
    "logic/rules/empty_hand.cpp",
    "logic/rules/entry_rules.cpp",
    "logic/rules/items_boat_hut.cpp",
    "logic/rules/items_caves.cpp",
    "logic/rules/items_chapel_catacombs.cpp",
    "logic/rules/items_gate_ground_floor.cpp",
    "logic/rules/items_grounds.cpp",
    "logic/rules/items_upper_floor.cpp",
    "logic/rules/maze_maps.cpp",
    "logic/rules/minigame_completion.cpp",
    "logic/rules/must_find.cpp",
    "logic/rules/quest_objects.cpp",
    "logic/hint_table.cpp",
    "logic/new_game_tables.cpp",
    "logic/game_save.h",
    "scene/level_format.h",
    "scene/overlay_table.cpp",
    "scene/particles.h",
    "scene/scene_draw.cpp",
    "scene/scene_overlays.cpp",
    "scene/shared_pictures.h",
    "shell/minigame_dispatch.cpp",
    "hud/gui_pictures.cpp",
    "hud/gui_setup.cpp",
    "hud/gui_clicks.cpp",
    "hud/gui_draw.cpp",
    "hud/gui_draw_support.cpp",
    "hud/gui_messages.cpp",
    "hud/gui_minigame.cpp",
    "hud/map_journal.cpp",
    "frontend/menu_layout.h",
    "frontend/menu_buttons.cpp",
    "frontend/menu_draw.cpp",
    "frontend/menu_graphics.cpp",
    "frontend/menu_pictures.h",
    "frontend/name_entry.cpp",
    "frontend/profiles_screen.cpp",
    "frontend/story.cpp",
    "frontend/story_lines.cpp",
    "state/game_sounds_table.cpp",
    "state/display_mode.h",
    "state/settings.cpp",
    "minigames/minigame_table.h",
    "minigames/minigame_common.cpp",
    "minigames/beach.cpp",
    "minigames/codex.cpp",
    "minigames/front_door.cpp",
    "minigames/fusebox.cpp",
    "minigames/gate.cpp",
    "minigames/kitchen.cpp",
    "minigames/lab.cpp",
    "minigames/match2.cpp",
    "minigames/office_shelfs.cpp",
    "minigames/puzzle.cpp",
    "minigames/seasons.cpp",
    "minigames/seif.cpp",
    "minigames/towers.cpp",
]

# Left out of the run: they guard other things and take most of its time.
EXCLUDED_TESTS = "MonkeyTest|SaveCrash"

DECLARATION = re.compile(r"^\s*(inline\s+|static\s+)*(constexpr|const)\b[^;(]*=\s*")
# An indented plain const is a value computed in a function, not a table.
COMPUTED_LOCAL = re.compile(r"^\s+const\b")
TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|(?<![\w.])-?\d+\.\d+f?(?![\w.])|(?<![\w.])-?\d+(?![\w.])')


def strip_comment(line):
    """The line with its comments blanked out: // to the end, /* ... */ on
    the line (texts kept)."""
    out, in_text, i = [], False, 0
    while i < len(line):
        c = line[i]
        if not in_text and line.startswith("/*", i):
            end = line.find("*/", i + 2)
            end = len(line) if end < 0 else end + 2
            out.append(" " * (end - i))
            i = end
            continue
        if in_text:
            out.append(c)
            if c == "\\" and i + 1 < len(line):
                out.append(line[i + 1])
                i += 1
            elif c == '"':
                in_text = False
        elif c == '"':
            in_text = True
            out.append(c)
        elif line.startswith("//", i):
            out.append(" " * (len(line) - i))
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def table_lines(lines):
    """Indices of the lines that lie in a const or constexpr initializer."""
    inside, depth, result = False, 0, []
    for i, raw in enumerate(lines):
        line = strip_comment(raw)
        if line.lstrip().startswith("#"):
            continue
        if not inside:
            match = DECLARATION.match(line)
            if not match or COMPUTED_LOCAL.match(line):
                continue
            inside, depth = True, 0
            line_part = line[match.end():]
        else:
            line_part = line
        result.append(i)
        depth += line_part.count("{") - line_part.count("}")
        if depth <= 0 and ";" in line_part:
            inside = False
    return result


def candidates(path):
    """(line, start, end, token) of every table value of a file."""
    with open(os.path.join(ROOT, path), encoding="utf-8", errors="surrogateescape") as f:
        lines = f.read().split("\n")
    found = []
    for i in table_lines(lines):
        line = strip_comment(lines[i])
        match = DECLARATION.match(line)
        start = match.end() if match else 0
        for token in TOKEN.finditer(line, start):
            if token.group().startswith('"') and len(token.group()) <= 2:
                continue
            found.append((i, token.start(), token.end(), token.group()))
    return lines, found


def change(token, texts, rng):
    """The token changed: +-1, one step of the last decimal, another text."""
    if token.startswith('"'):
        others = [t for t in texts if t != token]
        body = token[1:-1]
        if others and rng.random() < 0.5:
            return rng.choice(others)
        letters = [k for k, c in enumerate(body) if c.isalpha()]
        if not letters:
            return rng.choice(others) if others else None
        k = rng.choice(letters)
        c = body[k]
        swapped = "x" if c != "x" else "y"
        if c.isupper():
            swapped = swapped.upper()
        return '"' + body[:k] + swapped + body[k + 1:] + '"'
    step = rng.choice((-1, 1))
    if "." in token:
        suffix = "f" if token.endswith("f") else ""
        digits = token.rstrip("f")
        decimals = len(digits.split(".")[1])
        value = float(digits) + step * 10 ** -decimals
        return f"{value:.{decimals}f}{suffix}"
    return str(int(token) + step)


def draw(rng, count, only=None):
    """count changes drawn at random: a table, then a value of it."""
    tables = {}
    for path in TABLES:
        if only and not re.search(only, path):
            continue
        lines, found = candidates(path)
        if found:
            tables[path] = (lines, found)
    drawn, seen = [], set()
    while len(drawn) < count:
        path = rng.choice(sorted(tables))
        lines, found = tables[path]
        line, start, end, token = rng.choice(found)
        if (path, line, start) in seen:
            continue
        texts = sorted({t for _, _, _, t in found if t.startswith('"')})
        new = change(token, texts, rng)
        if new is None or new == token:
            continue
        seen.add((path, line, start))
        drawn.append({"file": path, "line": line + 1, "col": start + 1, "old": token, "new": new,
                      "text": lines[line].strip()})
    return drawn


def run(command, log):
    with open(log, "a") as out:
        out.write("$ " + " ".join(command) + "\n")
        out.flush()
        return subprocess.run(command, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT).returncode


def failed_tests(build):
    path = os.path.join(build, "Testing", "Temporary", "LastTestsFailed.log")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [line.strip().split(":", 1)[-1] for line in f if line.strip()]


def apply(mutation, restore=False):
    path = os.path.join(ROOT, mutation["file"])
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        lines = f.read().split("\n")
    i, col = mutation["line"] - 1, mutation["col"] - 1
    old, new = (mutation["new"], mutation["old"]) if restore else (mutation["old"], mutation["new"])
    assert lines[i][col:col + len(old)] == old, (mutation, lines[i])
    lines[i] = lines[i][:col] + new + lines[i][col + len(old):]
    with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
        f.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=2026)
    parser.add_argument("--count", type=int, default=40)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-mutation"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--list", action="store_true", help="print the drawn changes and stop")
    parser.add_argument("--only", help="draw only from the tables whose path matches this pattern")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    # Spares for the changes that do not compile.
    pool = draw(rng, args.count * 2, args.only)
    if args.list:
        for m in pool[:args.count]:
            print(f"{m['file']}:{m['line']}:{m['col']}  {m['old']} -> {m['new']}    {m['text']}")
        return 0

    build = os.path.abspath(args.build)
    log = os.path.join(build, "mutation.log")
    os.makedirs(build, exist_ok=True)
    open(log, "w").close()
    # A stopped run still restores the file it changed (the finally below).
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(130))
    # No debug information: most of a rebuild is linking the test programs.
    configure = ["cmake", "-S", ROOT, "-B", build, "-DGLIMMER_BENCHMARKS=OFF", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG", "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"]
    if run(configure, log) or run(["cmake", "--build", build, "-j", str(args.jobs)], log):
        print(f"the unchanged tree does not build (see {log})", file=sys.stderr)
        return 1
    test = ["ctest", "--test-dir", build, "-j", str(args.jobs), "-E", EXCLUDED_TESTS, "--timeout", "600"]
    if run(test, log):
        print(f"the unchanged tree fails its tests (see {log})", file=sys.stderr)
        return 1

    caught, missed, broken = [], [], []
    for m in pool:
        if len(caught) + len(missed) == args.count:
            break
        where = f"{m['file']}:{m['line']}:{m['col']}  {m['old']} -> {m['new']}"
        apply(m)
        try:
            started = time.time()
            if run(["cmake", "--build", build, "-j", str(args.jobs)], log):
                broken.append(m)
                print(f"does not compile  {where}", flush=True)
                continue
            if run(test + ["--stop-on-failure"], log):
                m["caught_by"] = failed_tests(build)
                caught.append(m)
                print(f"caught  {where}  by {', '.join(m['caught_by'][:3])}  ({time.time() - started:.0f} s)",
                      flush=True)
            else:
                missed.append(m)
                print(f"MISSED  {where}    {m['text']}", flush=True)
        finally:
            apply(m, restore=True)
    run(["cmake", "--build", build, "-j", str(args.jobs)], log)

    counted = len(caught) + len(missed)
    print(f"\nseed {args.seed}: {len(caught)} of {counted} changes caught, {len(missed)} missed, "
          f"{len(broken)} did not compile (drawn again)")
    return 0 if counted and len(caught) * 10 >= counted * 9 else 2


if __name__ == "__main__":
    sys.exit(main())
