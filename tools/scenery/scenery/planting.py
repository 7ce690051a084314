"""Scatters a section's trees, bushes and flowers, clear of its path, buttons, water and landmark."""

import functools
import math
from typing import NamedTuple

from . import ledge, svg, water
from .dice import Dice
from .journey import SUMMIT, stop_of
from .layout import BUTTON_FOOT, HEIGHT, LANDMARK_BOX, WIDTH, layout_of
from .regions import region_of

HORIZON = 190  # below the top of the summit's section; only sky lies above
_CELL = 12
_IN_FRONT = 1000  # added to the depth of what hangs over everything else


class Prop(NamedTuple):
    depth: float  # props are painted in this order
    y: float
    drawing: str


class Size(NamedTuple):
    reach: float  # to either side of the foot
    above: float
    below: float
    spacing: float  # the radius of the ground that it claims


_MASS = Size(58, 50, 34, 0)
_TREE = Size(52, 138, 4, 46)
_ANIMAL = Size(30, 60, 8, 36)
_BUSH = Size(24, 36, 4, 19)
_FLOWER = Size(10, 12, 4, 13)


@functools.cache
def props_of(section):
    return _Planter(section).plant()


def _cells(left, top, right, bottom):
    return ((column, row) for column in range(math.floor(left / _CELL), math.floor(right / _CELL) + 1)
            for row in range(math.floor(top / _CELL), math.floor(bottom / _CELL) + 1))


@functools.cache
def _kept_clear(section):
    layout = layout_of(section)
    cells = set()
    for x, y in layout.path[::2]:
        cells.update(_cells(x - 27, y - 27, x + 27, y + 27))
    for x, y in layout.buttons:
        cells.update(_cells(x - 32, y - BUTTON_FOOT[1] + 14, x + 32, y + 22))
    if layout.stop.edge == "ledge":
        x, y = layout.path[0]
        cells.update(_cells(x - 70, y, x + 70, y + 40))
    return cells


class _Planter:
    def __init__(self, section):
        self.section, self.layout, self.region = section, layout_of(section), region_of(section)
        self.dice = Dice("planting", section)
        self.near = [number for number in (section - 1, section, section + 1) if 1 <= number <= SUMMIT]
        self.clear = set().union(*map(_kept_clear, self.near))
        self.props, self.claims = [], []

    def plant(self):
        x, y = self.layout.site
        self._add(self.layout.stop.landmark, x, y)
        self._back_landmark()
        self._frame()
        self._dress_ledge()
        self._scatter(self.region.trees, _TREE, 110, lambda x: abs(x - WIDTH / 2) > 190 or self.dice.chance(0.3))
        self._dress_water()
        self._wildlife()
        self._clusters()
        self._scatter(self.region.flowers, _FLOWER, 100)
        self._tufts()
        for _ in range(3 * len(self.region.air)):
            x, y = self._anywhere()
            if self.dice.chance(0.6) and self._is_clear(x, y, _FLOWER):
                self._add(self.dice.pick(self.region.air), x, y, self.dice.between(0.7, 1.1), _IN_FRONT)
        return self.props

    def _add(self, motif, x, y, scale=1, lift=0):
        self.props.append(Prop(y + lift, y, svg.use(f"{motif}--{self.region.shadow_tint}", x, y, scale)))

    def _anywhere(self):
        return self.dice.between(0, WIDTH), self.layout.top + self.dice.between(0, HEIGHT)

    def _is_clear(self, x, y, size, scale=1):
        box = (x - size.reach * scale, y - size.above * scale, x + size.reach * scale, y + size.below * scale)
        return self.clear.isdisjoint(_cells(*box))

    def _hides_landmark(self, x, y, size):
        left, top, right, bottom = LANDMARK_BOX
        for layout in map(layout_of, self.near):
            dx, dy = x - layout.site[0], y - layout.site[1]
            if layout.stop.route != "bridge" and left - size.reach * 0.5 < dx < right + size.reach * 0.5:
                if top * 0.55 < dy < bottom + size.above * 0.8:
                    return True
        return False

    def _on_terrace(self, x, y):
        """False on a cliff's face, beyond the cliffs that bound this section, and in the sky."""
        if self.section == SUMMIT and y < self.layout.top + HORIZON + 30:
            return False
        if stop_of(self.section).edge == "ledge" and y > ledge.lip_y(self.section, x) - 12:
            return False
        return stop_of(self.section + 1).edge != "ledge" or y > ledge.lip_y(self.section + 1, x) + ledge.FACE + 4

    def _is_dry(self, x, y, reach):
        probes = ((-reach, 0), (reach, 0), (0, 16), (0, -6), (0, -2.5 * reach))
        return not any(water.covers(self.section, x + dx, y + dy) for dx, dy in probes)

    def _try(self, motifs, x, y, size, scale, wet=False):
        spacing = size.spacing * scale
        if (all(math.hypot(x - cx, (y - cy) * 1.25) > spacing + radius for cx, cy, radius in self.claims)
                and self._is_clear(x, y, size, scale) and self._on_terrace(x, y)
                and not self._hides_landmark(x, y, size) and (wet or self._is_dry(x, y, size.reach * 0.5))):
            self.claims.append((x, y, spacing * (0.8 if size is _TREE else 1)))
            self._add(self.dice.pick(motifs), x, y, scale)
            return True
        return False

    def _scatter(self, motifs, size, tries, wanted=lambda x: True):
        for _ in range(tries):
            x, y = self._anywhere()
            if wanted(x):
                self._try(motifs, x, y, size, self.dice.between(0.78, 1.08))

    def _back_landmark(self):
        if self.layout.stop.route in ("bridge", "summit"):
            return
        site_x, site_y = self.layout.site
        for row, reach in ((-200, 85), (-158, 140), (-112, 140)):
            for along in range(-reach, reach + 1, 55):
                x, y = site_x + along + self.dice.around(14), site_y + row + self.dice.around(14)
                scale = self.dice.between(0.8, 1)
                if self._is_clear(x, y, _MASS, scale) and self._on_terrace(x, y) and self._is_dry(x, y + 14, 20):
                    self._add(self.dice.pick(self.region.backing), x, y, scale)
                    self.claims.append((x, y, 34))

    def _frame(self):
        for side, inward in ((0, 1), (WIDTH, -1)):
            for along in range(0, HEIGHT, 60):
                x, y = side + inward * self.dice.between(-26, 14), self.layout.top + along + self.dice.between(0, 36)
                in_sky = self.section == SUMMIT and along < HORIZON
                if not in_sky and not water.covers(self.section, x, y + 10):
                    self._add(self.dice.pick(self.region.frame), x, y, self.dice.between(0.8, 1.1), 70)
                    self.claims.append((x, y, 26))
        if self.section == 1:
            for x in range(40, WIDTH, 75):
                if self._is_clear(x, HEIGHT, _MASS):
                    self._add(self.dice.pick(self.region.frame), x, HEIGHT + self.dice.between(0, 24), 1, 70)

    def _dress_ledge(self):
        if self.layout.stop.edge != "ledge":
            return
        flank = self.dice.pick(self.region.stairside)
        for side in (-1, 1):
            self._add(flank, self.layout.path[0][0] + side * 58, self.layout.top + HEIGHT + ledge.FACE / 2 + 6, 0.8)
        for x, y in ledge.lip(self.section):
            if abs(x - self.layout.path[0][0]) > 70 and self.dice.chance(0.45):
                self._add(self.dice.pick(self.region.hanging), x, y + 2, self.dice.between(0.55, 0.9))

    def _dress_water(self):
        for border in water.borders(self.section):
            for x, y in border:
                if self.dice.chance(0.2) and not self._is_submerged(x, y):
                    self._try(self.region.shore, x, y, _BUSH, self.dice.between(0.6, 0.9), wet=True)
        for _ in range(45):
            x, y = self._anywhere()
            if self._is_submerged(x, y):
                self._try(self.region.afloat, x, y, _BUSH, self.dice.between(0.75, 1.05), wet=True)

    def _is_submerged(self, x, y):
        return all(water.covers(self.section, x + dx, y + dy) for dx, dy in ((-18, 0), (18, 0), (0, -12), (0, 12)))

    def _wildlife(self):
        """One animal, well away from the sides."""
        for _ in range(80):
            x, y = self._anywhere()
            if abs(x - WIDTH / 2) < 250 and self._try(self.region.wildlife, x, y, _ANIMAL, 0.85):
                return

    def _clusters(self):
        for _ in range(130):
            x, y = self._anywhere()
            if self._try(self.region.bushes, x, y, _BUSH, self.dice.between(0.85, 1.15)):
                for _ in range(3):
                    self._try(self.region.bushes, x + self.dice.around(48), y + self.dice.between(4, 30), _BUSH,
                              self.dice.between(0.55, 0.8))

    def _tufts(self):
        for _ in range(70):
            x, y = self._anywhere()
            if self._is_clear(x, y, _FLOWER) and self._on_terrace(x, y) and self._is_dry(x, y, 12):
                tuft = svg.use("tuft", x, y, self.dice.between(0.6, 1), paint=self.region.light[1])
                self.props.append(Prop(y - _IN_FRONT, y, tuft))
