#!/usr/bin/python3
"""Makes the section files, the map's pictures and the level backgrounds. See README.md."""

import argparse
import re
from pathlib import Path

from scenery import backdrop, motifs, render, section_files, section_picture
from scenery.journey import SUMMIT
from scenery.regions import SECTIONS_PER_REGION

ROOT = Path(__file__).resolve().parents[2]
PICTURE_COUNT = SUMMIT + 1

# For each kind of picture: who paints it, and its pixels to a unit. A screen 1080 pixels wide shows the map at 2.7
# pixels to a unit, and one 1920 pixels high a level background at 3. The game shrinks them for smaller screens.
KINDS = {"bSection": (section_picture.compose, 2.7), "bBG": (backdrop.compose, 3)}

# The loading screens' jungle, in its units: its sky and hills reach 200 beyond either side of its 480x640, and it is
# shown as high as the screen. The game keeps the same figures.
LOADING_AREA = (-200, 0, 880, 640)
LOADING_ZOOM = 3


def write_section_files(_):
    folder = ROOT / "data/json/sections"
    folder.mkdir(parents=True, exist_ok=True)
    for section in range(1, section_files.FILE_COUNT + 1):
        (folder / section_files.file_name(section)).write_text(section_files.file_text(section), encoding="utf-8")


def write_pictures(options):
    library = motifs.Library(ROOT / "art/scenery")
    for section in range(options.first, options.last + 1):
        for kind, (compose, zoom) in KINDS.items():
            render.save(render.rasterise(compose(library, section), zoom), options.folder / f"{kind}{section:02}.jpg")


def write_loading(options):
    """The jungle behind the loading screens, with the whole width that its sky and hills reach."""
    jungle = (ROOT / "art/display/loading/mcLoadingJungle.svg").read_text(encoding="utf-8")
    kit = (ROOT / "art/kit/ornaments.svg").read_text(encoding="utf-8")
    body = re.sub(r"^<svg[^>]*>|</svg>\s*$", "", jungle.strip()).replace('href="../../kit/ornaments.svg#', 'href="#')
    if "href=\"../" in body:
        raise ValueError("the jungle may only use the ornaments of the kit")
    motifs_used = re.search(r"<defs>.*</defs>", kit, re.DOTALL)[0]
    left, top, width, height = LOADING_AREA
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} {top} {width} {height}" '
                f'width="{width}" height="{height}">{motifs_used}{body}</svg>')
    render.save(render.rasterise(document, LOADING_ZOOM), options.file)


def write_sheet(options):
    library = motifs.Library(ROOT / "art/scenery")
    compose, _ = KINDS[options.kind]
    images = [render.rasterise(compose(library, section), options.zoom)
              for section in range(options.first, options.last + 1)]
    render.contact_sheet(images, min(options.rows, len(images)), upward=options.kind == "bSection").save(options.file)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)
    commands.add_parser("sections", help="write data/json/sections").set_defaults(run=write_section_files)

    pictures = commands.add_parser("pictures", help="render the game's pictures")
    pictures.add_argument("folder", type=Path)
    pictures.set_defaults(run=write_pictures, last=PICTURE_COUNT)

    loading = commands.add_parser("loading", help="render the loading screens' jungle")
    loading.add_argument("file", type=Path)
    loading.set_defaults(run=write_loading)

    sheet = commands.add_parser("sheet", help="render a contact sheet")
    sheet.add_argument("file", type=Path)
    sheet.add_argument("--kind", choices=KINDS, default="bSection")
    sheet.add_argument("--zoom", type=float, default=0.3)
    sheet.add_argument("--rows", type=int, default=SECTIONS_PER_REGION)
    sheet.set_defaults(run=write_sheet, last=SUMMIT)

    for command in (pictures, sheet):
        command.add_argument("--first", type=int, default=1)
        command.add_argument("--last", type=int, default=command.get_default("last"))
    options = parser.parse_args()
    options.run(options)


if __name__ == "__main__":
    main()
