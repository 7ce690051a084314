"""Boards as text drawings, and the grid of cell codes that they become."""

from dataclasses import dataclass, field

GAP, EMPTY, START, BOX, CHAINED, HAT, HOLE = "x", "0", "s", "b", "c", "va", "v"
TARGET, ACCENT, WORD = "o", "+", "="

SIGNS = {
    " ": GAP, ".": EMPTY, "@": START, "#": BOX, "%": CHAINED, "^": HAT, "v": HOLE,
    "~": "r", "2": "r|2", "3": "r|3", "?": "i", "*": "f", "$": "l13",
}  # fmt: skip


def is_letter(code):
    """Whether the cell starts with a tile that a word can run through."""
    return code[0].isupper() or code[0] in "li"


def is_box(code):
    return code[0] in (BOX, CHAINED)


def is_moss(code):
    return "r" in code.split("|")


def sides(cell):
    x, y = cell
    return [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]


class Grid:
    """Cell codes by (column, row). What lies outside is a gap."""

    def __init__(self, rows):
        self.width, self.height = len(rows[-1]), len(rows)
        self.rows = [[str(code) for code in row[: self.width]] for row in rows]

    def __getitem__(self, cell):
        x, y = cell
        return self.rows[y][x] if 0 <= x < self.width and 0 <= y < self.height else GAP

    def __setitem__(self, cell, code):
        self.rows[cell[1]][cell[0]] = code

    def where(self, test):
        return [(x, y) for y, row in enumerate(self.rows) for x, code in enumerate(row) if test(code)]

    def cells_of(self, wanted):
        return self.where(lambda code: code == wanted)

    def is_usable(self, cell):
        """Whether a letter can ever stand there."""
        return self[cell] not in (GAP, HOLE, HAT)

    def distances(self):
        """The steps from the nearest start cell to each cell that words can reach."""
        steps = dict.fromkeys(self.cells_of(START), 0)
        queue = list(steps)
        for cell in queue:
            for side in sides(cell):
                if side not in steps and self.is_usable(side):
                    steps[side] = steps[cell] + 1
                    queue.append(side)
        return steps

    def layout(self):
        return [[0 if code == EMPTY else code for code in row] for row in self.rows]


@dataclass
class Drawing:
    name: str
    family: str
    settings: dict = field(default_factory=dict)
    lines: list = field(default_factory=list)

    def grid(self, mirrored=False):
        """Marks and capital letters stay as they are drawn."""
        width = max(map(len, self.lines))
        rows = [[SIGNS.get(sign, sign) for sign in line.ljust(width)] for line in self.lines]
        return Grid([row[::-1] for row in rows] if mirrored else rows)


def read_drawings(path):
    drawings = []
    for line in path.read_text().splitlines():
        if line.startswith("= "):
            drawings.append(Drawing(line[2:], path.stem))
        elif line.startswith("|"):
            drawings[-1].lines.append(line[2::2])
        elif line and not line.startswith("//"):
            key, value = line.split(": ", 1)
            drawings[-1].settings[key] = value
    return drawings
