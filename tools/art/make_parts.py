#!/usr/bin/python3
"""Keeps art/parts/ in step with the clips: one file for each kind and size that a clip refers to."""

import argparse
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from shapes import KINDS, Drawing

REFERENCE = re.compile(r"""href=["'](?:[^"']*/)?parts/([^"'/#]+)\.svg#""")
NAME = re.compile(r"([a-z-]+)-([1-9]\d*)x([1-9]\d*)")


def draw(name):
    """The SVG text of the part called <kind>-<width>x<height>, or None if there is no such part."""
    match = NAME.fullmatch(name)
    if not match or match[1] not in KINDS:
        return None
    drawing = Drawing(name, int(match[2]), int(match[3]))
    KINDS[match[1]](drawing)
    return drawing.svg()


def references(art):
    """Maps the name of each part in use to a clip that uses it."""
    return {
        name: clip
        for clip in sorted(art.rglob("*.svg"))
        for name in REFERENCE.findall(clip.read_text(encoding="utf-8"))
    }


def update(art, check):
    """Brings the parts up to date, or with `check` only compares. Returns what is wrong."""
    folder = art / "parts"
    wanted = references(art)
    faults = []
    for name, clip in wanted.items():
        text = draw(name)
        file = folder / f"{name}.svg"
        if text is None:
            faults.append(f"{clip}: no such part: {name} (art/README.md lists the kinds)")
        elif file.exists() and file.read_text(encoding="utf-8") == text:
            continue
        elif check:
            faults.append(f"{file}: missing or outdated; run tools/art/make_parts.py")
        else:
            folder.mkdir(exist_ok=True)
            file.write_text(text, encoding="utf-8")
    for file in sorted(folder.glob("*.svg")):
        if file.stem in wanted:
            continue
        if check:
            faults.append(f"{file}: no clip uses it; run tools/art/make_parts.py")
        else:
            file.unlink()
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="change nothing; fail if anything is stale")
    parser.add_argument("--art", type=Path, default=Path(__file__).resolve().parents[2] / "art")
    arguments = parser.parse_args()
    faults = update(arguments.art, arguments.check)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
