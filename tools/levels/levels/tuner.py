"""Sets loads, move limits and star thresholds from the casual bot's plays.

The bot pays no heed to the moves left. So plays under one generous limit, a probe, tell how often it wins under every
smaller limit, and with how many points.
"""

import math
import random
import tempfile
from dataclasses import replace
from pathlib import Path
from statistics import mean

from . import LANGUAGES, LEVEL_FOLDER, MOST_MOVES, is_boss
from .bot import in_every_language
from .maker import Tuning, make, write_level
from .progression import win_rates
from .set_pieces import set_pieces

MOST_ROUNDS = 20
GROWING_ROUNDS = 3
LEAST_LOAD = 0.4
FRESH_LOAD = 0.7
SPARE_MOVES = 5
FEWEST_MOVES = 4
BONUS_A_MOVE = 1000
# A language's few plays are pulled toward the rate of all five, as if by this many more.
PULL = 5
# The shares of the wins that stay below two stars and below three.
STAR_SHARES = (0.33, 0.7)
EASY_STAR_SHARES = (0.1, 0.45)
LAST_EASY_STARS = 20
# A language that wins this much less often than the others on a level is dealt these letters first, in an order of
# the level's own: German's common words are long, and a hand of six seldom holds one.
HELP = {"de": "EENIRSTA"}
LAG = 0.2
# Besides the set pieces, the levels that deal no German script by design.
UNSCRIPTED = {121, 161}


def quantile(values, share):
    return sorted(values)[min(len(values) - 1, int(share * len(values)))]


class Probe:
    def __init__(self, number, load, variant, dealt):
        self.load, self.variant, self.dealt = load, variant, dealt
        self.level = make(number, Tuning(load, variant=variant, dealt=dealt))
        self.designed = self.level.moves
        if "moves" not in self.level.fixed:
            # The last moss takes the longest.
            has_moss = any(goal.type == "remove" for goal in self.level.goals)
            self.level.moves = MOST_MOVES if has_moss else min(MOST_MOVES, self.designed + SPARE_MOVES)
        self.plays = {language: [] for language in LANGUAGES}
        self.target, self.least = win_rates(number)

    def all_plays(self):
        return [play for plays in self.plays.values() for play in plays]

    def wins(self, moves, plays=None):
        return [play for play in (self.all_plays() if plays is None else plays) if play["won"] and play["moves"] <= moves]

    def rate(self, moves):
        return len(self.wins(moves)) / max(1, len(self.all_plays()))

    def worst_rate(self, moves):
        pull = PULL * self.rate(moves)
        return min((len(self.wins(moves, plays)) + pull) / (len(plays) + PULL) for plays in self.plays.values())

    def best_moves(self):
        """None when no limit makes the level easy enough."""
        if "moves" in self.level.fixed:
            return self.designed
        fair = [
            moves
            for moves in range(2, self.level.moves + 1)
            if self.worst_rate(moves) >= self.least and self.rate(moves) >= self.target - 0.1
        ]
        return min(fair, key=lambda moves: (abs(self.rate(moves) - self.target), abs(moves - self.designed)), default=None)

    def better_load(self, may_grow):
        moves = self.best_moves()
        if "load" in self.level.fixed:
            return self.load
        if moves is None:
            needed = [play["moves"] / max(0.1, play["progress"]) for play in self.all_plays()] or [math.inf]
            return round(self.load * max(0.6, min(0.8, self.designed / quantile(needed, self.target))), 2)
        if may_grow and moves < max(FEWEST_MOVES + 3, self.designed - 3):
            return round(self.load * min(1.5, (self.designed / moves) ** 0.7), 2)
        return self.load

    def next_try(self, may_grow):
        """The probe to go on with: this one, one with another load, or one with another dressing."""
        load = self.better_load(may_grow)
        if load == self.load:
            return self
        if load < LEAST_LOAD and self.level.number not in set_pieces():
            return Probe(self.level.number, FRESH_LOAD, self.variant + 1, self.dealt)
        retry = Probe(self.level.number, max(load, LEAST_LOAD), self.variant, self.dealt)
        if retry.level.record() == self.level.record():
            retry.plays = self.plays
        return retry

    def stars(self, moves):
        if is_boss(self.level.number):
            goal = self.level.goals[0].amount
            return goal // 300 * 100, goal // 150 * 100, goal
        scores = [play["points"] - (self.level.moves - moves) * BONUS_A_MOVE for play in self.wins(moves)]
        if not scores or "stars" in self.level.fixed:
            return ()
        shares = EASY_STAR_SHARES if self.level.number <= LAST_EASY_STARS else STAR_SHARES
        two, three = (quantile(scores, share) // 100 * 100 for share in shares)
        return max(100, min(scores) // 200 * 100), two, max(three, two + 200)

    def tuning(self):
        moves = self.best_moves() or self.level.moves
        if "moves" not in self.level.fixed:
            moves = max(moves, FEWEST_MOVES)
        return Tuning(self.load, moves, self.stars(moves), self.variant, self.dealt)


def run_probes(bot, probes, plays, seed):
    with tempfile.TemporaryDirectory() as folder:
        for probe in probes.values():
            write_level(probe.level, Path(folder))
        lines = bot.play(in_every_language(probes), "--plays", plays, "--seed", seed, "--level-dir", folder, "--details")
    for (number, language), line in lines.items():
        probes[number].plays[language] += line.get("results", [])


def tune(bot, tunings, levels, plays, seed, save):
    """A quarter of the plays find each level's load; the whole number then decide its moves and stars."""
    probes = {n: Probe(n, tunings[n].load, tunings[n].variant, tunings[n].dealt) for n in levels}
    batch = max(1, plays // 4)
    for round_index in range(MOST_ROUNDS):
        waiting = {number: probe for number, probe in probes.items() if len(probe.plays["en"]) < plays}
        if not waiting:
            break
        run_probes(bot, waiting, batch, seed + round_index)
        changed = 0
        for number, probe in waiting.items():
            tunings[number] = probe.tuning()
            probes[number] = probe.next_try(may_grow=round_index < GROWING_ROUNDS)
            changed += probes[number] is not probe
        save(tunings)
        rate = mean(probe.rate(tunings[number].moves) for number, probe in waiting.items())
        print(f"round {round_index + 1}: {len(waiting)} levels, {changed} loads changed, {rate:.0%} won", flush=True)


def helping_letters(number, language):
    letters = list(HELP[language])
    random.Random(f"help/{language}/{number}").shuffle(letters)
    return "".join(letters)


def help_lagging(bot, tunings, levels, plays, seed, save):
    """Gives the help of HELP where the files as they are leave its language far behind the others."""
    levels = [number for number in levels if number not in set_pieces() and number not in UNSCRIPTED]
    lines = bot.play(in_every_language(levels), "--plays", plays, "--seed", seed, "--level-dir", LEVEL_FOLDER)
    helped = []
    for number in levels:
        rates = {language: lines[number, language]["wins"] / plays for language in LANGUAGES}
        for language in HELP:
            others = mean(rate for code, rate in rates.items() if code != language)
            if rates[language] < others - LAG and language not in tunings[number].dealt:
                dealt = tunings[number].dealt | {language: helping_letters(number, language)}
                tunings[number] = replace(tunings[number], dealt=dealt)
                helped.append(number)
    save(tunings)
    print(f"helped {len(helped)} levels: {','.join(map(str, helped))}", flush=True)
