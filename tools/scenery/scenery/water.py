"""Ponds, bays and rivers; in some regions they hold lava, ice or open sky."""

import functools
import math

from . import geometry, svg
from .dice import Dice
from .journey import ROUTES
from .layout import HEIGHT, WIDTH, layout_of

_SHORE, _MIDDLE, _DEEP = 1, 0.74, 0.42
_BANK_HEIGHT = 10


@functools.cache
def borders(section, size=_SHORE):
    """The borders of a section's waters, each shrunk to `size` of its width."""
    layout = layout_of(section)
    kind, (x, y) = layout.stop.water, layout.site
    dice = Dice("water", section)
    result = []

    def pool(px, py, rx, ry):
        inset = (1 - size) * ry * 0.8
        result.append(geometry.blob(dice, px, py, rx - inset, ry - inset, wobble=0.11))

    def river(knots, reach):
        course, phase = geometry.through(knots, 20), dice.between(0, math.tau)
        result.append(geometry.ribbon(course, lambda i: reach * size * (1 + 0.16 * math.sin(phase + i / 2.6))))

    if kind in ("pond", "river"):
        pool(x, y - 30, 160, 78)
    if kind == "bay":
        outward = 1 if x > WIDTH / 2 else -1
        pool(x, y - 50, 175, 100)
        pool(x + outward * 170, y - 95, 215, 150)
    if kind in ("river", "brook"):
        knots = [layout.place(point) for point in ROUTES[layout.stop.route].river]
        river(knots, 44 if layout.stop.route == "bridge" else 31)
        for end_x, end_y in (knots[0], knots[-1]):
            if 0 < end_x < WIDTH:
                pool(end_x, end_y, 105, 56)
    if layout.stop.edge == "stream":
        crossing = layout.path[0][0]
        river([(crossing + along, layout.top + HEIGHT + 4 + dice.around(min(abs(along) / 9, 24)))
               for along in range(-780, 781, 130)], 29)
    return result


def covers(section, x, y):
    """Whether water of this section or the one above lies at a point."""
    return any(geometry.contains(border, x, y) for number in (section, section + 1) for border in borders(number))


def paint(sections, region):
    """Layer by layer across all the waters, so that those which touch become one."""
    def outline(size):
        return "".join(geometry.smooth(border) for number in sections for border in borders(number, size))

    shore = outline(_SHORE)
    if not shore:
        return ""
    bank, foam, shallow, middle, deep = region.water
    raised = (0, -_BANK_HEIGHT)
    return "".join([
        svg.stroke(shore, region.shade[0], 30, 0.3, (0, -4)),
        svg.stroke(shore, svg.mix(region.ground[0], region.light[0], 0.6), 8, shift=raised),
        svg.stroke(shore, svg.mix(region.ground[0], region.light[0], 0.6), 9, shift=(0, 1)),
        svg.fill(shore, svg.mix(bank, region.rock[2], 0.45), shift=raised),
        svg.fill(shore, bank, shift=(0, -_BANK_HEIGHT / 2)),
        svg.stroke(shore, foam, 4),
        svg.fill(shore, shallow, shift=(0, 1)),
        svg.fill(outline(_MIDDLE), middle, shift=(0, 2)),
        svg.fill(outline(_DEEP), deep, shift=(0, 3)),
        *(_ripples(number, foam) for number in sections),
    ])


def _ripples(section, foam):
    dice, top = Dice("ripples", section), layout_of(section).top
    outline = ""
    for _ in range(150):
        x, y, length = dice.between(0, WIDTH), top + dice.between(0, HEIGHT + 30), dice.between(16, 38)
        if any(geometry.contains(border, x, y) and geometry.contains(border, x + length, y)
               for border in borders(section, _MIDDLE)):
            outline += f"M{x:.0f} {y:.0f}q{length / 2:.0f} 5 {length:.0f} 0q{-length / 2:.0f} 1 {-length:.0f} 0z"
    return svg.fill(outline, foam, 0.85)
