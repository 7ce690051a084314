"""Puts the plans and the tuning together into level files."""

import json
from dataclasses import asdict, dataclass, field

from . import HOME, TOTAL, dressing, file_name, set_pieces
from .level import file_text
from .progression import plans

TUNING_FILE = HOME / "tuning.json"
POINTS_A_MOVE = 900


@dataclass
class Tuning:
    """What the bot's plays have decided for a level. Without moves or stars, the design's own hold."""

    load: float = 1
    moves: int = 0
    stars: tuple = ()
    # How many dressings of its board have been thrown out as unfair.
    variant: int = 0
    # By language, letters dealt before the bag's, after any that the design deals: a help where a language lags.
    dealt: dict = field(default_factory=dict)


def read_tunings():
    stored = json.loads(TUNING_FILE.read_text()) if TUNING_FILE.exists() else {}
    return {number: Tuning(**stored.get(str(number), {})) for number in range(1, TOTAL + 1)}


def write_tunings(tunings):
    def text(tuning):
        return json.dumps({key: value for key, value in asdict(tuning).items() if key != "dealt" or value})

    lines = [f'  "{number}": {text(each)}' for number, each in tunings.items() if each != Tuning()]
    TUNING_FILE.write_text("{\n" + ",\n".join(lines) + "\n}\n")


def make(number, tuning):
    if number in set_pieces.set_pieces():
        level = set_pieces.build(number, tuning.load)
    else:
        level = dressing.build(plans()[number], tuning.load, tuning.variant)
    level.moves = tuning.moves or level.moves
    for language, letters in sorted(tuning.dealt.items()):
        key = f"chars_{language}"
        level.options[key] = level.options.get(key, level.options.get("chars", "")) + letters
    usual = level.moves * POINTS_A_MOVE
    level.stars = level.stars or tuning.stars or (usual // 2, usual, usual * 5 // 4)
    return level


def write_level(level, folder):
    (folder / file_name(level.number)).write_text(file_text(level.record()))
