#!/usr/bin/python3
"""Plays every scene of scenes/ through ormelin-drive in each language and size, and tiles the shots into sheets.

A scene is a drive script. `shot @NAME` takes a picture called NAME; after it the state is read, so that the
windows on screen and the texts that overflow their fields are listed beside the picture. A line that begins with
`@de` runs in German only, one with `@!de` in every other language. Everything else is passed on as it is, and
`include` and a `--level-file` in the options are found from the scene's folder.

    tools/contact/contact.py [-o OUT] [--languages en,de] [--sizes 480x800] [--scenes map,level] [-j 3]

OUT (build/contact) gets one sheet a size and language, SIZE-LANGUAGE.png, the shots themselves in shots/, and
overflowing.txt: every overflowing text with its scene, shot, language and size, and every failed command.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes")
LANGUAGES = ["en", "pt", "es", "de", "fr"]
SIZES = ["480x800", "768x1024", "1080x2340"]

TILE_HEIGHT = 720
CAPTION = 44
GAP = 16
COLUMNS = 8
BACKGROUND = (11, 65, 72)
INK = (255, 248, 225)
WARNING = (255, 122, 102)

ONLY = re.compile(r"^\s*@(!?)([a-z]{2})\s+(.*)$")
SHOT = re.compile(r"^\s*shot\s+@(\S+)\s*$")
INCLUDE = re.compile(r"^\s*include\s+(\S+)\s*$")
OPTIONS = re.compile(r"^#\s*options:(.*)$")


def scene_names(wanted):
    names = sorted(name[:-6] for name in os.listdir(SCENES) if name.endswith(".drive"))
    if wanted:
        unknown = set(wanted) - set(names)
        if unknown:
            sys.exit(f"no such scene: {', '.join(sorted(unknown))}")
        names = [name for name in names if name in wanted]
    return names


def rewrite(scene, language, shots_dir, stem):
    """Returns the scene's options and its script, with shots made concrete and includes made absolute."""
    options, lines, shots = [], [], []
    with open(os.path.join(SCENES, scene + ".drive")) as source:
        for line in source:
            line = line.rstrip("\n")
            if match := ONLY.match(line):
                if (match.group(2) == language) == (match.group(1) == "!"):
                    continue
                line = match.group(3)
            if match := OPTIONS.match(line):
                options += match.group(1).split()
            elif match := SHOT.match(line):
                name = match.group(1)
                path = os.path.join(shots_dir, f"{stem}-{scene}-{name}.png")
                shots.append((name, path))
                lines += [f"shot {path}", "state"]
            elif match := INCLUDE.match(line):
                lines.append(f"include {os.path.normpath(os.path.join(SCENES, match.group(1)))}")
            else:
                lines.append(line)
    # A level file is named from the scene's folder.
    options = [re.sub(r"=(\.\S*)", lambda m: "=" + os.path.normpath(os.path.join(SCENES, m.group(1))), option)
               for option in options]
    return options, "\n".join(lines) + "\n", shots


def play(drive, scene, language, size, shots_dir):
    """Runs one scene; gives its shots as (name, path, windows, overflowing) and its failures."""
    stem = f"{size}-{language}"
    options, script, shots = rewrite(scene, language, shots_dir, stem)
    for _, path in shots:
        if os.path.exists(path):
            os.unlink(path)
    with tempfile.NamedTemporaryFile("w", suffix=".drive", delete=False) as file:
        file.write(script)
    try:
        run = subprocess.run([drive, "--pixels", "--size", size, "--language", language, *options, file.name],
                             cwd=ROOT, capture_output=True, text=True, timeout=900)
    except subprocess.TimeoutExpired:
        return [], [f"{scene} {stem}: timed out"]
    finally:
        os.unlink(file.name)
    script_lines = [line for line in script.splitlines() if line.strip() and not line.lstrip().startswith("#")]
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    failures, states = [], []
    for index, answer in enumerate(answers):
        if not answer.get("ok"):
            command = script_lines[index] if index < len(script_lines) else "?"
            failures.append(f"{scene} {stem}: {command.strip()}: {answer.get('error')}")
        elif "overflowing" in answer and "windows" in answer:
            states.append(answer)
            for error in answer.get("errors", []):
                failures.append(f"{scene} {stem}: reported: {error}")
    if run.returncode != 0 and not failures:
        failures.append(f"{scene} {stem}: exit {run.returncode}: {run.stderr.strip()[-300:]}")
    taken = []
    for (name, path), state in zip(shots, states):
        if os.path.exists(path):
            taken.append((f"{scene}/{name}", path, state["windows"], state["overflowing"]))
    return taken, sorted(set(failures))


def font(drive, size):
    """The game's body font, as the build ships it beside the drive."""
    path = os.path.join(os.path.dirname(os.path.dirname(drive)), "share", "ormelin", "assets", "fonts",
                        "Quicksand-Bold.ttf")
    return ImageFont.truetype(path, size) if os.path.exists(path) else ImageFont.load_default()


def sheet(drive, taken, path, title):
    """Tiles the shots in rows, each under its name; a red name has overflowing texts."""
    if not taken:
        return
    tiles = []
    for name, shot, _, overflowing in taken:
        with Image.open(shot) as image:
            width = round(image.width * TILE_HEIGHT / image.height)
            tiles.append((name, image.convert("RGB").resize((width, TILE_HEIGHT), Image.LANCZOS), overflowing))
    tile_width = max(tile.width for _, tile, _ in tiles)
    columns = min(COLUMNS, len(tiles))
    rows = (len(tiles) + columns - 1) // columns
    top = CAPTION + GAP
    out = Image.new("RGB", (GAP + columns * (tile_width + GAP), top + rows * (TILE_HEIGHT + CAPTION + GAP)),
                    BACKGROUND)
    draw = ImageDraw.Draw(out)
    draw.text((GAP, GAP // 2), title, fill=INK, font=font(drive, 30))
    caption = font(drive, 22)
    for index, (name, tile, overflowing) in enumerate(tiles):
        x = GAP + (index % columns) * (tile_width + GAP)
        y = top + (index // columns) * (TILE_HEIGHT + CAPTION + GAP)
        out.paste(tile, (x, y))
        draw.text((x, y + TILE_HEIGHT + 6), name, fill=WARNING if overflowing else INK, font=caption)
    out.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-o", "--out", default=os.path.join(ROOT, "build", "contact"))
    parser.add_argument("--drive", default=os.path.join(ROOT, "build", "release", "bin", "ormelin-drive"))
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--sizes", default=",".join(SIZES))
    parser.add_argument("--scenes", default="")
    parser.add_argument("-j", "--jobs", type=int, default=3)
    arguments = parser.parse_args()

    scenes = scene_names([name for name in arguments.scenes.split(",") if name])
    languages = arguments.languages.split(",")
    sizes = arguments.sizes.split(",")
    shots_dir = os.path.join(arguments.out, "shots")
    os.makedirs(shots_dir, exist_ok=True)

    runs = [(scene, language, size) for size in sizes for language in languages for scene in scenes]
    results = {}
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        futures = {pool.submit(play, arguments.drive, *run, shots_dir): run for run in runs}
        for future in concurrent.futures.as_completed(futures):
            results[futures[future]] = future.result()
            print(f"{len(results)}/{len(runs)} {' '.join(futures[future])}", file=sys.stderr)

    report = []
    for size in sizes:
        for language in languages:
            taken = [shot for scene in scenes for shot in results[(scene, language, size)][0]]
            sheet(arguments.drive, taken, os.path.join(arguments.out, f"{size}-{language}.png"), f"{size}  {language}")
            for name, _, windows, overflowing in taken:
                for text in overflowing:
                    report.append(f"{size} {language} {name} [{' '.join(windows)}]: {json.dumps(text)}")
    failures = [failure for run in runs for failure in results[run][1]]
    with open(os.path.join(arguments.out, "overflowing.txt"), "w") as file:
        file.write("".join(line + "\n" for line in report))
        file.write("".join("FAILED " + line + "\n" for line in failures))
    print(f"{len(report)} overflowing texts, {len(failures)} failures: {arguments.out}/overflowing.txt")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
