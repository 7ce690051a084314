"""The levels that set_pieces.txt draws one by one."""

import json
from functools import cache

from . import HOME, LANGUAGES
from .drawing import WORD, read_drawings
from .level import Goal, Level, count_all

LAST_LESSON = 10
PUZZLE_MOVES = 2


@cache
def set_pieces():
    return {int(drawing.name.split()[0]): drawing for drawing in read_drawings(HOME / "set_pieces.txt")}


def read_goal(text, grid, load):
    goal_type, amount, *char = text.split()
    if amount == "all":
        return Goal(goal_type, count_all(grid, goal_type))
    step = 100 if goal_type == "points" else 1
    return Goal(goal_type, max(1, round(int(amount) * load / step)) * step, *char)


def spelled(drawing, words):
    grid = drawing.grid()
    for cell, letter in zip(grid.cells_of(WORD), words.replace(" ", ""), strict=True):
        grid[cell] = letter
    return grid


def build(number, load):
    drawing = set_pieces()[number]
    settings = dict(drawing.settings)
    grids = {code: spelled(drawing, settings.pop(f"words_{code}")) for code in LANGUAGES if f"words_{code}" in settings}
    level = Level(number, drawing.name.split(" ", 1)[1], grids.get("en") or drawing.grid(), int(settings.pop("moves")))
    level.stars = tuple(map(int, settings.pop("stars", "").split()))

    fixed = {"stars", "load"} if level.stars else set()
    if number <= LAST_LESSON or level.moves == PUZZLE_MOVES:
        fixed |= {"moves", "load"}
    level.fixed = frozenset(fixed)

    level.goals = [read_goal(text, level.grid, load) for text in settings.pop("goals").split(", ")]
    level.options = {key: json.loads(value) for key, value in settings.items()}
    level.options |= {f"layout_{code}": grid.layout() for code, grid in grids.items()}
    return level
