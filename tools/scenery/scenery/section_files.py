"""The files data/json/sections/section_NN.json."""

import json

from .journey import SUMMIT
from .layout import BUTTON_FOOT, HEIGHT, LEVELS_PER_SECTION, layout_of
from .regions import SECTIONS_PER_REGION, region_of

FILE_COUNT = 80
BUTTON_INSET = 2  # the game draws a button this far left of its posX


def file_name(section):
    return f"section_{section:02}.json"


def file_text(section):
    """The file's format mixes text and numbers, and does so the other way round above the summit."""
    layout = layout_of(section)
    playable = section <= SUMMIT
    as_id, as_position = (str, int) if playable else (int, str)

    def position(foot):
        return {"posX": as_position(foot[0] - BUTTON_FOOT[0] + BUTTON_INSET),
                "posY": as_position(foot[1] - layout.top - BUTTON_FOOT[1])}

    first = (section - 1) * LEVELS_PER_SECTION + 1
    levels = [{"number": as_id(level), "id": as_id(level), **position(foot)}
              for level, foot in enumerate(layout.buttons, first)]
    if section % 2 == 0 and section < FILE_COUNT:
        following = first + LEVELS_PER_SECTION
        levels.append({"number": "-1", "id": "-1", "id_to_unlock": str(following) if section < SUMMIT else following,
                       **position(layout.buttons[-1])})
    head = {
        "id": str(section),
        "background_url": f"section/section_{section:02}.svg",
        "background_y": str(40 - HEIGHT * (section - 1)) if playable else 0,
        "background_height": str(HEIGHT),
        "background_color": "0x" + region_of(section).ground[(section - 1) % SECTIONS_PER_REGION][1:].upper(),
    }
    fields = "".join(f'  "{key}": {json.dumps(value)},\n' for key, value in head.items())
    rows = ",\n".join(f"    {json.dumps(level)}" for level in levels)
    return f'{{\n{fields}  "levels": [\n{rows}\n  ]\n}}\n'
