"""What each level is about: its board, goals, twists and difficulty."""

import random
from collections import Counter
from dataclasses import dataclass, replace
from functools import cache

from . import HOME, TOTAL, is_boss
from .drawing import Drawing, read_drawings
from .set_pieces import set_pieces

SEED = 1

# Where each twist enters, alone, and with which goal. Moss, boxes, illusions and hats enter in set pieces.
DEBUTS = {
    14: ("multipliers", "chars"),
    28: ("layers", "remove"),
    36: ("letter rain", "chars"),
    46: ("chains", "boxes"),
    57: ("rockets", "remove"),
    66: ("box rain", "boxes"),
    76: ("bombs", "consonant"),
    91: ("owls", "words"),
    106: ("illusion rain", "ilusion"),
    125: ("dealt bombs", "chars"),
    146: ("chain rain", "boxes"),
    176: ("bomb rain", "vogal"),
    216: ("rocket rain", "remove"),
}

# Levels that show a power or a booster for the first time need the goal that it helps with, and no twist.
SHOWCASES = {32: "words", 35: "ilusion", 43: "ilusion", 53: "consonant", 243: "remove"}

GOAL_WEIGHTS = {"remove": 5, "boxes": 5, "holes": 3, "ilusion": 3, "words": 3, "chars": 2, "vogal": 1, "consonant": 1}
SECOND_GOALS = ("remove", "boxes", "ilusion", "words", "chars", "vogal", "consonant")

# The goals that a twist needs one of.
SERVES = {
    "layers": {"remove"},
    "chains": {"boxes", "holes", "points"},
    "rockets": {"remove", "boxes", "holes", "points"},
    "rocket rain": {"remove", "boxes", "holes"},
    "box rain": {"boxes", "points", "words", "chars"},
    "chain rain": {"boxes", "points", "words"},
    "illusion rain": {"ilusion"},
    "multipliers": {"points", "chars", "words", "vogal", "consonant"},
}

# The share of plays that the casual bot should win: at a band's first level, at its last, and the least in a language.
BANDS = {(1, 10): (1, 1, 1), (11, 50): (0.84, 0.77, 0.62), (51, 200): (0.62, 0.53, 0.36), (201, TOTAL): (0.46, 0.39, 0.27)}

# How much easier than its band's line a level is, by its last digit: each hard one is followed by an easy one.
RHYTHM = (-0.08, 0.14, 0.02, -0.03, -0.09, 0.12, 0.0, -0.1, 0.09, -0.02)
DEBUT_RATE = 0.88
# Levels that came out hard right before a planned hard one: they aim a little above their band's measured mean.
EASED = {149: 0.7, 153: 0.75, 182: 0.7, 349: 0.58, 386: 0.58, 396: 0.58, 403: 0.58, 489: 0.62}

BOARD_REST = 40

# Levels whose board is drawn for them alone. Level 145 has rows longer than its last.
PINNED = {145: "hat gallery"}


@dataclass
class Plan:
    number: int
    goals: tuple
    board: Drawing = None
    twists: tuple = ()
    moves: int = 0
    # How many earlier levels have its board.
    visit: int = 0


@cache
def boards():
    return [drawing for path in sorted((HOME / "boards").glob("*.txt")) for drawing in read_drawings(path)]


def win_rates(number):
    """The share of wins aimed at, and the least that any one language should have."""
    (first, last), (start, end, least) = next(band for band in BANDS.items() if number <= band[0][1])
    line = start + (end - start) * (number - first) / (last - first)
    if number in EASED:
        return EASED[number], least
    return (DEBUT_RATE if number in DEBUTS else min(0.97, line + RHYTHM[number % 10])), least


def given_goals(number):
    if number in set_pieces():
        return tuple(goal.split()[0] for goal in set_pieces()[number].settings["goals"].split(", "))
    if is_boss(number):
        return ("points",)
    goal = DEBUTS[number][1] if number in DEBUTS else SHOWCASES.get(number)
    return (goal,) if goal else ()


def choose_goals(number, earlier, dice):
    taken = {plan.goals[0] for plan in earlier[-3:]} | set(given_goals(number + 1)[:1])
    choices = [goal for goal in GOAL_WEIGHTS if goal not in taken]
    first = dice.choices(choices, [GOAL_WEIGHTS[goal] for goal in choices])[0]
    if dice.random() > min(0.45, 0.15 + number / 800):
        return (first,)
    # Letters would count twice, and rockets aim by the first goal alone.
    kin = {"chars", "vogal", "consonant"} if first in ("chars", "vogal", "consonant") else {first}
    return first, dice.choice([goal for goal in SECOND_GOALS if goal not in kin and (first, goal) != ("holes", "boxes")])


def choose_twists(number, goals, dice):
    if number in DEBUTS:
        return (DEBUTS[number][0],)
    if number in SHOWCASES:
        return ()
    known = {twist: debut for debut, (twist, _) in DEBUTS.items() if debut < number}
    twists = ["multipliers"] if is_boss(number) else []
    for _ in range(dice.choice((0, 1, 1) if number < 100 else (1, 1, 2))):
        fitting = [
            twist
            for twist in known
            if SERVES.get(twist, set(goals)) & set(goals)
            and not any(word in twist and word in other for other in twists for word in ("rain", "bomb", twist))
        ]
        if fitting:
            # What has just been learned comes back more often.
            twists += dice.choices(fitting, [4 if number - known[twist] < 20 else 1 for twist in fitting])
    return tuple(twists)


def choose_board(plan, earlier, dice):
    def fits(board):
        if plan.goals[0] == "holes" or board.family == "towers":
            return plan.goals[0] == "holes" and board.family == "towers"
        if plan.number in DEBUTS or plan.number in SHOWCASES:
            return board.family in ("fields", "pictures")
        if board.family == "vaults":
            return bool({"boxes", "points"} & set(plan.goals))
        # Cramped boards have no room for long words, for rain or for regrowing moss.
        needs_room = "words" in plan.goals or any("rain" in twist or twist == "layers" for twist in plan.twists)
        return not needs_room or board.family in ("fields", "pictures")

    uses = Counter(other.board.name for other in earlier if other.board)
    recent = {other.board.name for other in earlier[-BOARD_REST:] if other.board}
    return min(filter(fits, boards()), key=lambda board: (board.name in recent, uses[board.name], dice.random()))


@cache
def pinned_boards():
    return {drawing.name: drawing for drawing in read_drawings(HOME / "pinned.txt")}


@cache
def plans():
    made = []
    for number in range(1, TOTAL + 1):
        dice = random.Random(f"{SEED}/plan/{number}")
        plan = Plan(number, given_goals(number) or choose_goals(number, made, dice))
        if number not in set_pieces():
            plan.twists = choose_twists(number, plan.goals, dice)
            plan.board = choose_board(plan, made, dice)
            plan.visit = sum(other.board is plan.board for other in made)
            cells = len(plan.board.grid().distances())
            plan.moves = min(dice.randint(8, 12) + (number > 200), max(7, cells // 6))
        made.append(plan)
    # After the dealing, which goes on as if each had kept the board dealt to it.
    for number, name in PINNED.items():
        made[number - 1] = replace(made[number - 1], board=pinned_boards()[name], visit=0)
    return {plan.number: plan for plan in made}
