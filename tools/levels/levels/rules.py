"""What a level file must satisfy to load, to be fair, and to fit its place in the game."""

import re
from collections import Counter

from . import LANGUAGES, MOST_MOVES, PLAYABLE, is_boss
from .drawing import EMPTY, GAP, HAT, HOLE, START, Grid, is_box, is_letter, is_moss, sides
from .level import count_all

CELL_CODE = re.compile(
    r"[0-9xsbcvfrti]|va|r\|[1-5]|b\|r(\|[1-3])?|b\|f|i\|r(\|[1-4])?|[AEIO]\|r\|1|([A-Z]|l\d)[2-9]?|(l\da|[A-Z](la)?)x[nm]\d+"
)
GOAL_TYPES = {"remove", "ilusion", "holes", "words", "chars", "points", "boxes", "vogal", "consonant"}
RANGES = {
    "challenge_value": (2, MOST_MOVES), "rain_turn": (0, 5), "rain_pieces": (0, 6), "max_ilusion": (0, 999),
    "max_ilusion_hand": (0, 99), "max_bomb": (0, 100), "max_bomb_hand": (0, 99), "bomb_timer": (0, 6), "frogs": (0, 5),
}  # fmt: skip
RAIN_TYPES = {"i", "b", "bb", "n", "m", "f", "c", ""}


class LevelFile:
    def __init__(self, number, record):
        self.number, self.record = number, record
        self.grid = Grid(record["layout"])
        self.goals = record["goals"]
        self.first_goal = self.goals[0]["type"]

    def __getitem__(self, key):
        return self.record.get(key, 0)

    def rained(self, *kinds):
        """The most tiles of these kinds that fall in time to be used."""
        if not self["rain_turn"] or self.record.get("rain_type", "c") not in kinds:
            return 0
        return (self["challenge_value"] - 1) // self["rain_turn"] * self["rain_pieces"]

    def has_bombs(self):
        return bool(self["max_bomb"] or self.grid.where(lambda code: "xn" in code))


def form_rules(level):
    grid, stars = level.grid, level["stars_points"]
    yield "its id is its number", level["id"] == str(level.number)
    yield "it counts moves", level["challenge_type"] == "plays"
    for key, (least, most) in RANGES.items():
        yield f"{key} is in range", least <= level[key] <= most
    yield "its word size is 0 or 3 to 7", level["word_size"] in (0, 3, 4, 5, 6, 7)
    yield "its rain is known", level.record.get("rain_type", "c") in RAIN_TYPES
    yield "its rain has both a turn and pieces", bool(level["rain_turn"]) == bool(level["rain_pieces"])
    yield "three thresholds rise from above 0", len(stars) == 3 and 0 < stars[0] < stars[1] < stars[2]
    yield "the board is 4 to 15 cells each way", 4 <= grid.width <= 15 and 4 <= grid.height <= 15
    yield "no row is short", all(len(row) == grid.width for row in grid.rows)
    # The cells past the width too, which the game leaves out.
    codes = [str(code) for row in level.record["layout"] for code in row]
    yield "its codes are in the grammar", all(map(CELL_CODE.fullmatch, codes))
    # The Portuguese bag has no K, W or Y.
    portuguese = [str(code) for row in level.record.get("layout_pt", level.record["layout"]) for code in row]
    letters = level.record.get("chars_pt", level["chars"] or "") + "".join(code[0] for code in portuguese)
    yield "its Portuguese letters are in the bag", not set(letters) & set("KWY")
    has_illusion_bombs = level["is_bomb_ilusion"] or level.rained("m") or grid.where(lambda code: "xm" in code)
    yield "no illusion bombs can be met", level.number > PLAYABLE or not has_illusion_bombs


def board_rules(level):
    grid = level.grid
    steps = grid.distances()
    starts = grid.cells_of(START)
    yield "a word fits through every start", starts and all(any(map(grid.is_usable, sides(cell))) for cell in starts)
    yield "every cell can be reached", all(cell in steps for cell in grid.where(bool) if grid.is_usable(cell))
    if not all(f"layout_{language}" in level.record for language in LANGUAGES):
        neighbours = [grid[side] for cell in grid.where(is_letter) for side in sides(cell)]
        yield "its letters stand apart", not any(map(is_letter, neighbours))
    for cell in grid.where(lambda code: is_moss(code) or is_box(code)):
        needed = 2 if grid[cell] == "c" else 1
        yield f"{cell} can be hit", sum(map(grid.is_usable, sides(cell))) >= needed
    yield "every box can be broken in turn", not unbreakable_boxes(grid, steps)
    for x, y in grid.cells_of(HAT):
        column = [grid[x, row] for row in range(y + 1, grid.height)]
        fall = column[: column.index(HOLE)] if HOLE in column else []
        yield f"the hat at {x, y} has a box, then a hole", any(map(is_box, fall))
        yield f"the hat at {x, y} rests on no start", not any(a == START and is_box(b) for a, b in zip(fall, fall[1:]))
    for cell in grid.where(lambda code: "xn" in code):
        yield f"the bomb at {cell} can be reached in time", steps[cell] <= int(grid[cell].split("xn")[1])
    if level["max_bomb"]:
        yield "bombs can be dealt", level["max_bomb_hand"] and level["bomb_timer"]
    if level.rained("n"):
        yield "rained bombs have a timer", level["bomb_timer"]
    if level.rained("c", "i", "b", "bb", "n"):
        yield "rain has cells to land on", len(rain_cells(grid)) >= level["rain_pieces"]
    empty = grid.cells_of(EMPTY)
    yield "the owls have room", len(empty) > 8 * level["frogs"]
    yield "rockets have room", sum(0 < x < grid.width - 1 and 0 < y < grid.height - 1 for x, y in empty) >= (
        3 if level.number >= 243 or level.rained("f") else 0
    )


def unbreakable_boxes(grid, steps):
    """The boxes that no word reaches, even once the others are broken. A chained box needs two open sides."""
    boxes = set(grid.where(is_box))
    open_cells = {cell for cell in steps if not is_box(grid[cell])}
    while broken := {box for box in boxes if sum(side in open_cells for side in sides(box)) >= 1 + (grid[box] == "c")}:
        boxes -= broken
        open_cells |= broken
    return boxes


def rain_cells(grid):
    """Where rain can land at the start: no tile there or beside it but boxes, and no moss or rocket around it."""

    def holds_tile(code):
        return code not in (EMPTY, GAP, START) and not is_obstacle(code)

    def is_obstacle(code):
        return is_moss(code) or code in ("f", "b|f", "t")

    return [
        (x, y)
        for x, y in grid.where(lambda code: code == EMPTY)
        if not any(holds_tile(grid[side]) and not is_box(grid[side]) for side in sides((x, y)))
        and not any(is_obstacle(grid[x + dx, y + dy]) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    ]


def supply(level, goal_type):
    """The most that a play can count for the goal; None where letters alone set the limit."""
    if goal_type in ("remove", "holes"):
        return count_all(level.grid, goal_type)
    if goal_type == "boxes":
        return count_all(level.grid, goal_type) + level.rained("b", "bb")
    if goal_type == "ilusion":
        dealt = level["max_ilusion"] if level["max_ilusion_hand"] else 0
        return len(level.grid.where(lambda code: code[0] == "i")) + level.rained("i") + dealt
    return None


def goal_rules(level):
    types = [goal["type"] for goal in level.goals]
    yield "it has one or two different, known goals", len(types) == len(set(types) & GOAL_TYPES) in (1, 2)
    yield "points are the goal of bosses alone", types == ["points"] if is_boss(level.number) else "points" not in types
    for goal in level.goals:
        most = supply(level, goal["type"])
        yield f"its {goal['type']} goal can be met", goal["amount"] >= 1 and (most is None or goal["amount"] <= most)
        yield "all moss is asked for", goal["type"] != "remove" or goal["amount"] == most
        in_every_bag = goal.get("char") in tuple("ASTEU")
        yield "its letter is in every bag", "char" not in goal or (goal["type"] == "chars" and in_every_bag)
    size = level["word_size"]
    if "words" in types:
        yield "its words fit", 3 <= size <= 7 and any(GAP not in row[x : x + size] and len(row) >= x + size
                                                      for row in level.grid.rows for x in range(len(row)))  # fmt: skip


def faults_of(level):
    # A layout for one language takes the place of the common one, and keeps the same rules.
    layouts = [key for key in level.record if key.startswith("layout_")]
    for one in [level] + [LevelFile(level.number, level.record | {"layout": level.record[key]}) for key in layouts]:
        for rules in (form_rules, board_rules, goal_rules):
            yield from (f"level {one.number}: not true that {rule}" for rule, holds in rules(one) if not holds)


def faults_of_sequence(levels):
    """Of the playable levels, in order."""
    for one, other in zip(levels[9:], levels[10:]):
        if one.first_goal == other.first_goal or one["description"] == other["description"]:
            yield f"levels {one.number} and {other.number} share their board or first goal"
    for first in range(len(levels) - 9):
        if len({level.first_goal for level in levels[first : first + 10]}) < 4:
            yield f"the ten levels from {first + 1} have fewer than four goal types"
    layouts = Counter(str(level.grid.rows) for level in levels)
    yield from (f"level {level.number} shares its layout" for level in levels if layouts[str(level.grid.rows)] > 1)
