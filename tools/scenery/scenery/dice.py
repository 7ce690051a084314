"""Seeded chance that gives the same throws in every version of Python."""

import random

SEED = "ormelin"


class Dice:
    """One stream of throws for each name, so that a change to one section leaves the others alone."""

    def __init__(self, *name):
        # Only random() is promised to stay the same across versions; everything here is built on it.
        self._throw = random.Random("/".join(map(str, (SEED, *name)))).random

    def between(self, low, high):
        return low + (high - low) * self._throw()

    def around(self, spread):
        return self.between(-spread, spread)

    def chance(self, share):
        return self._throw() < share

    def pick(self, choices):
        return choices[int(self._throw() * len(choices))]
