"""Paints a section of the map. Its neighbours are painted with it and cropped away, so the joins have no seam."""

import math

from . import geometry, ledge, planting, svg, trail, water
from .dice import Dice
from .journey import SUMMIT, stop_of
from .layout import HEIGHT, WIDTH, layout_of, top_of
from .regions import SECTIONS_PER_REGION, region_of

NIGHT_SKY = "#28245e"
_PROP_ABOVE, _PROP_BELOW = 290, 90  # how far any prop reaches from its foot


def compose(library, section):
    top = top_of(section)
    near = [number for number in (section - 1, section, section + 1) if 1 <= number <= SUMMIT]
    parts = [_terrace(sections, index > 0) for index, sections in enumerate(_terraces(near))]
    if section >= SUMMIT:
        parts.append(_sky())
    parts.append(trail.pads(section))
    props = sorted((prop for number in near for prop in planting.props_of(number)), key=lambda prop: prop.depth)
    parts += [prop.drawing for prop in props if top - _PROP_BELOW < prop.y < top + HEIGHT + _PROP_ABOVE]
    return library.document("\n".join(parts), top, WIDTH, HEIGHT)


def _terraces(sections):
    """Splits the sections, lowest first, at each ledge."""
    terraces = []
    for number in sections:
        if not terraces or stop_of(number).edge == "ledge":
            terraces.append([])
        terraces[-1].append(number)
    return terraces


def _ground_colour(section):
    return region_of(section).ground[(section - 1) % SECTIONS_PER_REGION]


def _terrace(sections, shows_cliff):
    first, region = sections[0], region_of(sections[0])
    stops = [(top_of(number) + HEIGHT * share, _ground_colour(number))
             for number in reversed(sections) for share in (0.3, 0.7)]
    land = "".join([
        svg.vertical_gradient(f"ground-{first}", stops),
        svg.rect(0, top_of(sections[-1]) - 100, WIDTH, HEIGHT * len(sections) + 200, f"url(#ground-{first})"),
        *(_carpet(number, region) for number in reversed(sections) if region.carpet),
        *(_patches(number, region) for number in sections),
        _shaded_sides(sections, region),
        trail.verge(sections, region),
        water.paint(sections, region),
    ])
    path = trail.paint(sections, region)
    if not shows_cliff:
        return land + path
    # The cliff takes the rock of the region that it holds up, under a name of its own for each terrace.
    face = ledge.paint_face(first, region).replace("face-", f"face-{first}-")
    return (face + svg.clipped(f"terrace-{first}", ledge.terrace_outline(first), land + path)
            + ledge.paint_turf(first, region, _ground_colour(first)) + ledge.paint_steps(first, region))


def _carpet(section, region):
    dice = Dice("carpet", section)
    return "".join(svg.use(dice.pick(region.carpet), x + row % 2 * 45 + dice.around(16),
                           top_of(section) + row * 50 + dice.around(12), dice.between(0.9, 1.25))
                   for row in range(HEIGHT // 50) for x in range(0, WIDTH, 90))


def _patches(section, region):
    dice, top = Dice("patches", section), top_of(section)
    x, y = layout_of(section).site
    parts = [svg.glow(f"sun-{section}", WIDTH - x, top + HEIGHT / 2, 280, 260, region.light[0], 0.45)]
    for colour, opacity, count in ((region.light[0], 0.24, 4), (region.shade[0], 0.17, 5)):
        for _ in range(count):
            border = geometry.blob(dice, dice.between(60, WIDTH - 60), top + dice.between(40, HEIGHT - 40),
                                   dice.between(50, 120), dice.between(28, 56))
            parts.append(svg.fill(geometry.scalloped(border), colour, opacity))
    parts.append(svg.fill(geometry.scalloped(geometry.blob(dice, x, y - 85, 200, 135)), region.shade[0], 0.4))
    return "".join(parts)


def _shaded_sides(sections, region):
    """Two bands on each side. They depend on y alone, so every picture draws the same ones."""
    rows = range(top_of(sections[-1]) - 120, top_of(sections[0]) + HEIGHT + 121, 24)
    parts = []
    for colour, depth, opacity in ((region.shade[0], 125, 0.42), (region.shade[1], 62, 0.55)):
        def reach(y, phase):
            return depth * (1 + 0.24 * math.sin(y / 97 + phase + depth) + 0.13 * math.sin(y / 41 + 2 * phase))

        left = [(reach(y, 0), y) for y in rows] + [(-80, rows[-1]), (-80, rows[0])]
        right = [(WIDTH - reach(y, 2), y) for y in reversed(rows)] + [(WIDTH + 80, rows[0]), (WIDTH + 80, rows[-1])]
        parts.append(svg.fill(geometry.scalloped(left) + geometry.scalloped(right), colour, opacity))
    return "".join(parts)


def _sky():
    """The night behind the summit and above it, where the path goes on over clouds."""
    dice, top = Dice("sky"), top_of(SUMMIT)
    horizon = top + planting.HORIZON
    ridge = geometry.through([(x, horizon + abs(x - WIDTH / 2) / 9 - 24 + dice.around(9))
                              for x in range(-40, WIDTH + 81, 70)], 12)
    dusk = [(top + 10, NIGHT_SKY), (horizon - 50, "#56449c"), (horizon + 30, "#c088c0")]
    sky = [svg.vertical_gradient("night", dusk), svg.rect(0, top - HEIGHT, WIDTH, 2 * HEIGHT, "url(#night)")]
    for _ in range(170):
        y = dice.between(top - HEIGHT, horizon - 40)
        if abs(y - top) > 8:
            sky.append(svg.use("sparkle", dice.between(0, WIDTH), y, dice.between(0.25, 0.9), paint="#fff2c0"))
    sky += [svg.use("far-peak", x, horizon + 30, dice.between(0.6, 0.9)) for x in (30, 720, 150, 610)]
    sky += [svg.use("cloud", x, horizon + 26, 0.9) for x in (10, 110, 215, 545, 650, 750)]
    beyond = layout_of(SUMMIT + 1)
    sky += [svg.use("cloud", x, y + 6, 0.7) for x, y in reversed(beyond.buttons) if y < top - 30]
    sky.append(svg.use(beyond.stop.landmark, *beyond.site))
    outline = geometry.polygon(ridge + [(WIDTH + 80, top - HEIGHT), (-40, top - HEIGHT)])
    return svg.clipped("sky", outline, "".join(sky)) + svg.stroke(geometry.line(ridge), "#e4ecff", 6)
