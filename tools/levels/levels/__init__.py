"""The level maker: hand-drawn boards, dressed by a seeded progression and tuned from the bot's plays."""

from pathlib import Path

HOME = Path(__file__).resolve().parent.parent
ROOT = HOME.parent.parent
LEVEL_FOLDER = ROOT / "data/json/levels"

LANGUAGES = ("pt", "en", "es", "de", "fr")
PLAYABLE = 540
TOTAL = 760
MOST_MOVES = 20


def file_name(number):
    return f"level_{number:03}.json"


def is_boss(number):
    return number % 10 == 0
