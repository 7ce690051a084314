"""Turns a plan and its drawing into a level. `load` scales how much the goals ask for."""

import random
from dataclasses import replace

from .drawing import ACCENT, BOX, CHAINED, EMPTY, HAT, HOLE, START, TARGET, is_box, is_letter, is_moss, sides
from .level import Goal, Level, count_all
from .progression import DEBUTS, SEED

# What the casual bot achieves in a move, roughly.
PACE = {"chars": 4.0, "vogal": 1.9, "consonant": 2.4, "points": 950, "remove": 0.55, "boxes": 0.95}
LETTER_PACE = {"E": 0.65, "S": 0.4, "T": 0.35, "A": 0.55}
WORD_PACE = {3: 1.1, 4: 0.8, 5: 0.45}
SHARE_OF_TWO_GOALS = 0.75

# The file's "rain_type", the moves between two showers, and the most tiles in one.
RAINS = {
    "letter rain": ("c", 2, 2),
    "illusion rain": ("i", 2, 2),
    "box rain": ("b", 2, 3),
    "chain rain": ("bb", 3, 2),
    "bomb rain": ("n", 4, 1),
    "rocket rain": ("f", 2, 2),
}
MOSS = "r"

# From this variant on, a level sheds its second goal and its twists.
PLAIN_VARIANT = 2

# Letters to build on, which differ each time that a board comes back.
KEEPSAKES = ("", "l1 l1", "A E", "R N", "l1 l1 l1 l1", "E E", "S T", "l2 l2", "I O", "A A")


class Dresser:
    def __init__(self, plan, load, variant):
        self.plan = plan
        self.seed = f"{SEED + variant}/dress/{plan.number}"
        self.dice = random.Random(self.seed)
        self.grid = plan.board.grid(mirrored=self.dice.random() < 0.5)
        self.level = Level(plan.number, plan.board.name, self.grid, plan.moves)
        self.level.overhang = tuple(plan.board.settings.get("overhang", "").split())
        self.effort = plan.moves * load * (SHARE_OF_TWO_GOALS if len(plan.goals) > 1 else 1)
        self.load = load

        # All that is drawn by lot is drawn here, so that a change of load changes nothing else.
        self.steps = self.grid.distances()
        self.marks = {cell: self.grid[cell] for cell in self.grid.where(lambda code: code in (TARGET, ACCENT))}
        self.luck = {cell: self.luck_of(cell) for cell in self.steps}
        self.style = self.dice.random()
        for cell in self.marks:
            self.grid[cell] = EMPTY

    def luck_of(self, cell):
        """The same for the cells that mirror each other, so that what is put down forms a pattern."""
        x, y = cell
        twin = min(x, self.grid.width - 1 - x), min(y, self.grid.height - 1 - y)
        return random.Random(f"{self.seed}/{twin}").random()

    def dress(self):
        for twist in self.plan.twists:
            self.add_ground_twist(twist)
        self.level.goals = [self.add_goal(goal_type) for goal_type in self.plan.goals]
        if "chains" in self.plan.twists:
            self.chain_boxes()
        self.put(KEEPSAKES[self.plan.visit % len(KEEPSAKES)].split(), ACCENT, self.suits_letter)
        return self.level

    def put(self, codes, mark, suits, reach=3):
        """On the marked cells first, and on those near a start first, give or take `reach` steps."""

        def order(cell):
            rank = 0 if self.marks.get(cell) == mark else 3
            return rank + self.steps[cell] + reach * self.luck[cell], self.luck[cell], cell

        codes = list(codes)
        for cell in sorted(self.steps, key=order):
            if codes and self.grid[cell] == EMPTY and not self.is_under_hat(cell) and suits(cell):
                self.grid[cell] = codes.pop(0)

    def is_under_hat(self, cell):
        return any(self.grid[cell[0], y] == HAT for y in range(cell[1]))

    def is_over_hole(self, cell):
        return any(self.grid[cell[0], y] == HOLE for y in range(cell[1], self.grid.height))

    def is_open(self, cell):
        return sum(map(self.grid.is_usable, sides(cell))) >= 2

    def suits_letter(self, cell):
        """A letter at a corner of a start cell or of another letter would be in the way of most words."""
        x, y = cell
        around = [self.grid[x + dx, y + dy] for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
        is_clear = not any(is_letter(code) or code == START for code in around)
        return self.is_open(cell) and is_clear and not any(is_moss(self.grid[side]) for side in sides(cell))

    def suits_moss(self, cell):
        return self.is_open(cell) and not any(is_letter(self.grid[side]) for side in sides(cell))

    def suits_box(self, cell):
        return self.steps[cell] > 1 and self.is_open(cell)

    def add_ground_twist(self, twist):
        options = self.level.options
        many = self.style > 0.5
        if twist == "multipliers":
            self.put([f"l1{2 + int(self.style * 3)}"] * (4 if many else 2), ACCENT, self.suits_letter)
        elif twist == "rockets":
            self.put(["f"] * (4 if many else 2), ACCENT, self.is_open, reach=1)
        elif twist == "bombs":
            count = 2 if many and self.load >= 1 and self.plan.number not in DEBUTS else 1
            self.put([f"l1axn{timer}" for timer in (7, 9)][:count], None, self.suits_letter, reach=0)
        elif twist == "dealt bombs":
            options |= {"max_bomb": 6 if many else 4, "max_bomb_hand": 1, "bomb_timer": 4 if many else 3}
        elif twist == "owls":
            options["frogs"] = min(2 + int(self.style * 4), len(self.steps) // 20)
        elif twist in RAINS:
            kind, turn, pieces = RAINS[twist]
            options |= {"rain_type": kind, "rain_turn": turn, "rain_pieces": pieces if many else max(1, pieces - 1)}
            if kind == "n":
                options["bomb_timer"] = 6

    def amount(self, pace, least=2):
        return max(least, round(pace * self.effort))

    def add_goal(self, goal_type):
        special = {"remove": self.moss, "boxes": self.boxes, "holes": self.hats, "ilusion": self.illusions,
                   "words": self.words, "points": self.points}  # fmt: skip
        if goal_type in special:
            return Goal(goal_type, special[goal_type]())
        if goal_type == "chars" and self.style > 0.55 and self.plan.number not in DEBUTS:
            letter = list(LETTER_PACE)[self.plan.number % len(LETTER_PACE)]
            # The bags differ most in single letters, so the board has some of them.
            self.put([letter] * 4, TARGET, self.suits_letter)
            return Goal(goal_type, self.amount(LETTER_PACE[letter]), letter)
        return Goal(goal_type, self.amount(PACE[goal_type]))

    def moss(self):
        hits = self.amount(PACE["remove"])
        thick = []
        if "layers" in self.plan.twists:
            thick = ["r|3"] if self.style > 0.6 and hits > 4 else ["r|2"] * (2 if hits > 4 else 1)
        thin = hits - sum(int(code[-1]) for code in thick)
        self.put(thick + [MOSS] * max(1, thin), TARGET, self.suits_moss, reach=2)
        if "boxes" in self.plan.goals:
            for cell in [cell for cell in self.grid.cells_of(MOSS) if self.suits_box(cell)][:2]:
                self.grid[cell] = "b|r|1"
        return len(self.grid.where(is_moss))

    def boxes(self):
        wanted = self.amount(PACE["boxes"] * (0.7 if "chains" in self.plan.twists else 1), least=3)
        rains = self.level.options.get("rain_type") in ("b", "bb")
        laid = wanted - 2 if rains else wanted
        self.put([BOX] * (laid - count_all(self.grid, "boxes")), TARGET, self.suits_box)
        return min(wanted, count_all(self.grid, "boxes") + (2 if rains else 0))

    def hats(self):
        count = count_all(self.grid, "holes")
        shafts = [
            (x, y)
            for x, y in self.grid.cells_of(EMPTY)
            if self.is_under_hat((x, y)) and self.suits_box((x, y)) and self.is_over_hole((x, y))
        ]
        for cell in sorted(shafts, key=self.luck.get)[: max(0, round((self.load - 1) * (count + 3)))]:
            self.grid[cell] = BOX
        return max(1, min(count, round(count * self.load)))

    def illusions(self):
        is_dealt = self.style > 0.35 and self.plan.number not in DEBUTS
        rains = "illusion rain" in self.plan.twists
        if not is_dealt:
            self.put(["i"] * (self.amount(0.45) + (0 if rains else 2)), TARGET, self.suits_letter)
            return min(self.amount(0.45), len(self.grid.cells_of("i")) + (2 if rains else 0))
        in_hand = 2 if self.style > 0.7 else 1
        amount = self.amount(0.25 + 0.65 * in_hand)
        self.level.options |= {"max_ilusion": amount + in_hand, "max_ilusion_hand": in_hand}
        self.put(["i"] * (2 if in_hand == 2 else 4), TARGET, self.suits_letter)
        return amount

    def words(self):
        size = 3 if self.style < 0.2 else 4 if self.style < 0.65 or len(self.plan.goals) > 1 else 5
        self.level.options["word_size"] = size
        return self.amount(WORD_PACE[size])

    def points(self):
        if {"chains", "rockets"} & set(self.plan.twists) and not self.grid.where(is_box):
            self.put([BOX] * 4, TARGET, self.suits_box)
        return self.amount(PACE["points"] / 100) * 100

    def chain_boxes(self):
        boxes = [cell for cell in self.grid.cells_of(BOX) if sum(map(self.grid.is_usable, sides(cell))) >= 3]
        boxes.sort(key=lambda cell: (self.steps.get(cell, 0), self.luck.get(cell, 0)))
        for cell in boxes[: max(1, len(boxes) // 3)]:
            self.grid[cell] = CHAINED


def build(plan, load, variant):
    if variant >= PLAIN_VARIANT and plan.number not in DEBUTS:
        plan = replace(plan, goals=plan.goals[:1], twists=plan.twists[: variant == PLAIN_VARIANT])
    return Dresser(plan, load, variant).dress()
