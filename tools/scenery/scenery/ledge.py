"""The cliff at the foot of a terrace, with steps where the path climbs it."""

import functools

from . import geometry, svg
from .dice import Dice
from .layout import HEIGHT, entry_x, layout_of, top_of

FACE = 62  # its height
_STEP_COUNT, _STEP_REACH = 5, 37


@functools.cache
def lip(section):
    """The upper edge of the cliff below a section, from left to right; it is level at the steps."""
    dice, crossing = Dice("lip", section), entry_x(section)
    level = top_of(section) + HEIGHT - FACE / 2
    swing = {side: dice.between(-6, 18) for side in (-1, 1)}
    points, x = [], -50
    while x < 830:
        away = min(max(abs(x - crossing) - 50, 0) / 170, 1)
        points.append((x, level + away * (swing[1 if x > crossing else -1] + dice.around(11))))
        x += dice.between(30, 56)
    return points


def lip_y(section, x):
    return min(lip(section), key=lambda point: abs(point[0] - x))[1]


def terrace_outline(section):
    """Everything above the lip."""
    sky = top_of(section) - 2 * HEIGHT
    return geometry.polygon(lip(section) + [(830, sky), (-50, sky)])


def paint_face(section, region):
    dice, points = Dice("face", section), lip(section)
    crevice, shaded, lit, glint = region.rock
    foot = [(x, y + FACE + dice.around(5)) for x, y in points]
    level = top_of(section) + HEIGHT
    wall = geometry.polygon(points + foot[::-1])
    parts = [svg.vertical_gradient("face-lit", [(level - 30, lit), (level + 60, svg.mix(lit, shaded, 0.7))]),
             svg.vertical_gradient("face-shaded", [(level - 30, shaded), (level + 60, svg.mix(shaded, crevice, 0.6))]),
             svg.fill(wall, region.shadow, 0.3, (6, 14)), svg.rounded(wall, crevice)]
    for top_left, top_right, low_left, low_right in zip(points, points[1:], foot, foot[1:]):
        def block(left, right, upper, lower):
            return geometry.polygon([
                geometry.lerp(geometry.lerp(top_left, top_right, u), geometry.lerp(low_left, low_right, u), v)
                for u, v in ((left, upper), (right, upper), (right, lower), (left, lower))])

        split = dice.between(0.35, 0.7)
        if region.paving == "flags":
            courses = ((0, 0.28), (0.38, 0.6), (0.7, 0.95))
        else:
            courses = ((0, split), (split + 0.11, 0.95)) if dice.chance(0.5) else ((0, dice.between(0.94, 1.08)),)
        for upper, lower in courses:
            parts += [svg.rounded(block(0.09, 0.91, upper, lower), "url(#face-shaded)", 5),
                      svg.rounded(block(0.09, dice.between(0.45, 0.72), upper, lower - 0.02), "url(#face-lit)", 5),
                      svg.stroke(block(0.12, 0.42, upper, upper), glint, 1.8, 0.6)]
    return "".join(parts)


def paint_turf(section, region, ground):
    """The ground that droops over the lip."""
    dice = Dice("turf", section)
    points = geometry.resample(lip(section), 15)
    hem = [(x, y + dice.between(2, 7)) for x, y in points]
    outline = geometry.scalloped([(x, y - 3) for x, y in points] + hem[::-1], 0.55)
    return (svg.fill(outline, region.rock[0], 0.35, (2, 7)) + svg.fill(outline, svg.mix(ground, region.shade[0], 0.55))
            + svg.stroke(geometry.line(lip(section)), svg.mix(ground, region.light[0], 0.55), 5, shift=(0, -2)))


def paint_steps(section, region):
    x, top = layout_of(section).path[0][0], top_of(section) + HEIGHT - FACE / 2 - 6
    rise = (FACE + 16) / _STEP_COUNT
    rim, _, tread = region.path
    parts = [svg.fill(f"M{x - _STEP_REACH} {top + 8}h{2 * _STEP_REACH + 6}l9 {FACE + 12}h{-2 * _STEP_REACH - 18}z",
                      region.rock[0], 0.4)]
    for index in reversed(range(_STEP_COUNT)):
        reach, y = _STEP_REACH + index, top + index * rise
        parts += [svg.fill(f"M{x - reach} {y + 9}h{2 * reach}v8q{-reach} 5 {-2 * reach} 0z", svg.mix(rim, tread, 0.15)),
                  svg.fill(f"M{x - reach + 3} {y - 1}h{2 * reach - 6}l3 11q{-reach} 5 {-2 * reach} 0z", tread),
                  svg.fill(f"M{x - reach + 3} {y}h8v11l-3 7h-8v-8z", region.rock[1], 0.25)]
    return "".join(parts)
