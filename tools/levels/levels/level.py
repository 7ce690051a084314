"""One level, and its file."""

import json
from dataclasses import dataclass, field

from .drawing import EMPTY, HAT, Grid, is_box, is_moss


@dataclass
class Goal:
    type: str
    amount: int
    char: str = ""

    def record(self):
        return {"type": self.type, "amount": self.amount} | ({"char": self.char} if self.char else {})


@dataclass
class Level:
    number: int
    board: str
    grid: Grid
    moves: int
    goals: list = field(default_factory=list)
    stars: tuple = ()
    options: dict = field(default_factory=dict)
    # What no tuning may change: "moves", "load", "stars".
    fixed: frozenset = frozenset()
    # Codes past the width, for the rows but the last.
    overhang: tuple = ()

    def layout(self):
        rows = self.grid.layout()
        for row, code in zip(rows, self.overhang):
            row.append(0 if code == EMPTY else code)
        return rows

    def record(self):
        return {
            "id": str(self.number),
            "description": self.board,
            "goals": [goal.record() for goal in self.goals],
            "challenge_type": "plays",
            "challenge_value": self.moves,
            "stars_points": list(self.stars),
            "layout": self.layout(),
        } | self.options


def count_all(grid, goal_type):
    """How many of the goal's things the board starts with."""
    tests = {"remove": is_moss, "boxes": is_box, "holes": lambda code: code == HAT}
    return len(grid.where(tests[goal_type]))


def file_text(record):
    """JSON with a line for each key and for each row of a layout."""
    plain = [f'  "{key}": {json.dumps(value)}' for key, value in record.items() if not key.startswith("layout")]
    layouts = [
        f'  "{key}": [\n' + ",\n".join("    " + json.dumps(row, separators=(",", ":")) for row in rows) + "\n  ]"
        for key, rows in record.items()
        if key.startswith("layout")
    ]
    return "{\n" + ",\n".join(plain + layouts) + "\n}\n"
