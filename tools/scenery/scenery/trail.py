"""The path: sunk earth, flagstones or planks, its bridges, and the pads under the level buttons."""

import itertools
import math

from . import geometry, svg, water
from .dice import Dice
from .layout import layout_of

REACH = 33  # half its width
_BRIDGE_REACH = 92  # half the span of a landmark that is a bridge
_WOOD = ("#74403f", "#e9b068", "#f3c47e", "#f9d494")


def paint(sections, region):
    layouts = [layout_of(number) for number in sections]
    if region.paving == "planks":
        return (_deck([_extended(layout) for layout in layouts], region)
                + "".join(_planks(_extended(layout)[2:], Dice("planks", layout.number), rails=False)
                          for layout in layouts))
    rim, bed, middle = region.path
    stretches = [(layout.number, points) for layout in layouts for points in _stretches(layout)]
    outer = _outline(stretches, REACH + 2)
    parts = [svg.fill(outer, region.shadow, 0.35, (-1, -3)), svg.fill(outer, rim),
             svg.fill(_outline(stretches, REACH - 0.5), bed, shift=(1, 2))]
    parts += [svg.stroke(geometry.line(points[3:-3]), middle, 38, shift=(1, 2)) for _, points in stretches]
    for layout in layouts:
        parts.append(_flags(layout, region) if region.paving == "flags" else _pebbles(layout, region))
    parts += [_bridges(layout, region) for layout in layouts]
    return "".join(parts)


def verge(sections, region):
    """The sunlit ground along the path."""
    outline = _outline([(number, _extended(layout_of(number))) for number in sections], 66, 5)
    return svg.fill(outline, region.light[0], 0.3)


def pads(section):
    return "".join(svg.use(("pad-a", "pad-b")[index % 2], x, y - 2, 0.95)
                   for index, (x, y) in enumerate(layout_of(section).buttons))


def _extended(layout):
    """The path with a little more at its lower end, so that it overlaps the one below."""
    x, y = layout.path[0]
    return [(x, y + 24), (x, y + 18), (x, y + 12), (x, y + 6)] + layout.path


def _is_on_bridge(layout, point):
    return layout.stop.route == "bridge" and math.dist(point, layout.site) < _BRIDGE_REACH


def _stretches(layout):
    """The parts of the path that lie on the ground: a landmark that is a bridge cuts it in two."""
    runs = itertools.groupby(_extended(layout), lambda point: _is_on_bridge(layout, point))
    return [list(points) for on_bridge, points in runs if not on_bridge]


def _outline(stretches, reach, stride=3):
    outline = ""
    for section, points in stretches:
        dice = Dice("edge", section)
        border = geometry.ribbon(points[:-1:stride] + points[-1:], lambda _: reach * (1 + dice.around(0.06)))
        outline += geometry.scalloped(border, -0.2)
    return outline


def _pebbles(layout, region):
    dice = Dice("pebbles", layout.number)
    parts = []
    for index in range(4, len(layout.path), 7):
        x, y = geometry.beside(layout.path, index, dice.around(24))
        if _is_on_bridge(layout, layout.path[index]):
            continue
        size = dice.between(1.8, 3.6)
        parts += [svg.ellipse(x, y + 1, size, size * 0.66, region.path[0]),
                  svg.ellipse(x - 0.5, y, size * 0.8, size * 0.5, "#fff8e8")]
    return "".join(parts)


def _flags(layout, region):
    dice = Dice("flags", layout.number)
    outline = ""
    for index in range(0, len(layout.path) - 3, 3):
        seam = dice.around(11)
        for near, far in ((-23, seam - 3), (seam + 3, 23)):
            if dice.chance(0.75):
                corners = ((index, near), (index + 2, near), (index + 2, far), (index, far))
                outline += geometry.polygon([geometry.beside(layout.path, *corner) for corner in corners])
    rim, bed, _ = region.path
    return (svg.stroke(outline, svg.mix(rim, bed, 0.45), 4, shift=(0.6, 1.4))
            + svg.rounded(outline, svg.mix(rim, bed, 0.85), 4))


def _bridges(layout, region):
    """Planks wherever the path meets water, unless the landmark is the bridge."""
    path = [(layout.path[0][0], layout.path[0][1] + 6 * i) for i in range(9, 0, -1)] + layout.path
    wet = [any(geometry.contains(border, *point) for border in water.borders(layout.number)) for point in path]
    parts = []
    for is_wet, run in itertools.groupby(range(len(path)), wet.__getitem__):
        run = list(run)
        span = path[max(run[0] - 3, 0):run[-1] + 5]
        if is_wet and not _is_on_bridge(layout, span[len(span) // 2]):
            parts.append(_deck([span], region) + _planks(span, Dice("bridge", layout.number), rails=True))
    return "".join(parts)


def _deck(courses, region):
    """The beams under the planks, and their shadow."""
    deck = "".join(geometry.polygon(geometry.ribbon(points, lambda _: REACH - 1)) for points in courses)
    return (svg.fill(deck, region.shadow, 0.3, (5, 11)) + svg.fill(deck, _WOOD[0], shift=(0, 5))
            + svg.fill(deck, _WOOD[0]))


def _planks(points, dice, rails):
    parts = []
    for index in range(0, len(points) - 2, 2):
        left, right = (geometry.beside(points, index + 1, side * (REACH + dice.around(2.5))) for side in (-1, 1))
        edges = [[geometry.beside(points, i, side * REACH) for i in (index, index + 2)] for side in (-1, 1)]
        corners = [geometry.lerp(end, corner, 0.62) for end, pair in ((left, edges[0]), (right, edges[1][::-1]))
                   for corner in pair]
        parts.append(svg.rounded(geometry.polygon(corners), dice.pick(_WOOD[1:]), 3))
    stride = max((len(points) - 3) // 2, 1) if rails and len(points) < 30 else 12
    for side in (-1, 1):
        feet = [geometry.beside(points, index, side * (REACH + 2)) for index in range(1, len(points), stride)]
        if rails:
            rope = "".join(f"M{ax:.0f} {ay - 15:.0f}Q{(ax + bx) / 2:.0f} {(ay + by) / 2 - 6:.0f} {bx:.0f} {by - 15:.0f}"
                           for (ax, ay), (bx, by) in zip(feet, feet[1:]))
            parts += [svg.stroke(rope, "#8a4a3e", 4), svg.stroke(rope, "#ffe2a0", 2)]
        parts += [svg.use("post", x, y + 4, 0.75 if rails else 0.55) for x, y in sorted(feet, key=lambda foot: foot[1])]
    return "".join(parts)
