"""Paints the background of a section's levels.

From back to front: sky, three layers of silhouettes with haze between them (the section's landmark stands among
them), the ground, and a frame. The middle stays calm, since the board lies there.
"""

from typing import NamedTuple

from . import geometry, svg
from .dice import Dice
from .journey import stop_of
from .regions import REGIONS, SECTIONS_PER_REGION, region_of
from .tints import haze

WIDTH, HEIGHT = 480, 640
_HORIZON = 478


class Outlook(NamedTuple):
    """How a region looks from within. The silhouettes and frames are motifs of art/scenery/backdrops.svg."""

    sky: str  # zenith, middle, horizon
    distance: str  # the colour of the nearest silhouettes
    skyline: str  # the farthest of them
    silhouettes: str
    sides: str
    canopy: str
    foreground: str
    heaven: str  # "shafts", "sun", "moon", or the "cleft" in a cave's roof


_OUTLOOKS = dict(zip((region.name for region in REGIONS), (
    Outlook("#4cc4b0 #7cdab4 #d4f4b8", "#1d8884", "far-forest", "far-tree far-tree-bent far-tree far-fern",
            "great-tree-west great-tree-east", "lime deep night", "monsteras--deep fern--deep leaf-mound--night",
            "shafts"),
    Outlook("#3cb4e0 #8ce0e4 #e4fad4", "#1c8c90", "far-mesas", "far-palm far-palm far-tree-bent far-fern",
            "palms-side great-tree-east", "lime deep", "banana--deep monsteras--deep leaf-mound--deep", "sun"),
    Outlook("#f0a850 #fcd078 #fff4c0", "#b06c4c", "far-pyramids", "far-column far-tree far-column far-palm",
            "pillar-side pillar-side", "gold olive deep", "fern--olive leaf-mound--deep rosette--gold", "shafts"),
    Outlook("#38a8e8 #90dcf0 #fff0d0", "#2488a0", "far-islands", "far-palm far-palm far-fern far-mangrove",
            "palms-side palms-side", "", "banana--deep coral rock--sandstone", "sun"),
    Outlook("#2c2470 #3c44a4 #30b8c8", "#2c2c80", "far-spires", "far-mushroom far-spire far-spire",
            "cave-side cave-side", "gloom", "crag--abyss crystals--amethyst fern--violet", "cleft"),
    Outlook("#f094c0 #fcc4d0 #fff4d0", "#b0508c", "far-forest", "far-tree-bent far-tree far-tree-bent",
            "great-tree-west great-tree-east", "blush pink plum", "leaf-mound--plum bush--pink orchids", "shafts"),
    Outlook("#8c4478 #f08458 #ffd880", "#843850", "far-mesas", "far-hoodoo far-cactus far-hoodoo",
            "canyon-side canyon-side", "", "crag--scorched rosette--agave leaf-mound--rust", "sun"),
    Outlook("#6cb4e8 #bfe8ee #fcdce4", "#4488a0", "far-mountains", "far-bamboo far-pagoda far-bamboo",
            "bamboo-side bamboo-side", "blush tea", "cloud bush--slate cloud", "sun"),
    Outlook("#1e1c50 #4c4498 #b098dc", "#302c74", "far-mountains", "far-pine far-pine far-spire",
            "pines-side pines-side", "", "snow-rock bush--frost crystals--ice", "moon"),
)))

# The day wears on through the six sections of a region: the colour mixed into the sky, and the sun's place.
_HOURS = (("#fff0b0", 130, 110), ("#e0fcff", 350, 150), ("#ffffff", 230, 80),
          ("#ffd0e0", 120, 190), ("#ffd080", 360, 230), ("#c880e0", 170, 250))


def compose(library, section):
    region, dice = region_of(section), Dice("backdrop", section)
    outlook = _OUTLOOKS[region.name]
    cast, *sun = _HOURS[(section - 1) % SECTIONS_PER_REGION]
    # Daylight colours would turn a night sky grey.
    cast = svg.mix(cast, "#7050f0", 0.55) if outlook.heaven in ("moon", "cleft") else cast
    sky = [svg.mix(colour, cast, share) for colour, share in zip(outlook.sky.split(), (0.1, 0.18, 0.3))]
    body = "".join([
        _sky(dice, outlook, sky, sun),
        _distance(dice, outlook, sky),
        _ground(dice, section, sky[2]),
        _shafts(dice, sun[0], _light(outlook, sky)) if outlook.heaven in ("shafts", "cleft") else "",
        _frame(dice, outlook, region),
    ])
    return library.document(body, 0, WIDTH, HEIGHT)


def _light(outlook, sky):
    return {"cleft": "#48d8e8", "moon": "#b8b0ff"}.get(outlook.heaven, svg.mix(sky[2], "#fffce0", 0.8))


def _sky(dice, outlook, sky, sun):
    light = _light(outlook, sky)
    parts = [svg.vertical_gradient("sky", list(zip((0, 250, _HORIZON - 30), sky))),
             svg.rect(0, 0, WIDTH, HEIGHT, "url(#sky)"),
             svg.glow("sun", *sun, 230, 230, light, 0.4 if outlook.heaven in ("moon", "cleft") else 0.8)]
    if outlook.heaven == "moon":
        parts += [svg.use("sparkle", dice.between(0, WIDTH), dice.between(0, 340), dice.between(0.2, 0.7),
                          paint="#fff2c0") for _ in range(60)]
        parts.append(svg.use("full-moon", *sun))
    if outlook.heaven == "sun":
        parts += [svg.ellipse(*sun, 46, 46, light, 0.4), svg.ellipse(*sun, 33, 33, "#fffce4")]
        cloud = "cloud--" + haze(svg.mix(sky[1], "#ffffff", 0.45), 0.7)
        parts += [svg.use(cloud, dice.between(40, WIDTH - 40), y + dice.around(20), dice.between(0.5, 1))
                  for y in (50, 120, 200, 280)]
    return "".join(parts)


def _distance(dice, outlook, sky):
    def silhouettes(placed, nearness):
        colour = svg.mix(svg.mix(sky[1], sky[2], 0.3), outlook.distance, nearness)
        rim = svg.mix(colour, sky[2], 0.4)
        return "".join(svg.use(f"{motif}--{haze(paint, 1)}", x + shift, y + shift, scale, flip=flip)
                       for paint, shift in ((rim, -1.6), (colour, 0)) for motif, x, y, scale, flip in placed)

    def row(places, foot, scale):
        placed = [(dice.pick(outlook.silhouettes.split()), x + dice.around(22), foot, scale * dice.between(0.85, 1.15),
                   x > WIDTH / 2) for x in places]
        return placed + [("far-thicket", x + dice.around(20), foot, scale, dice.chance(0.5)) for x in places]

    skyline = (outlook.skyline, WIDTH / 2 + dice.around(70), _HORIZON, dice.between(1, 1.25), dice.chance(0.5))
    mist = svg.rect(0, 330, WIDTH, 170, "url(#haze)")
    return "".join([
        svg.vertical_gradient("haze", [(330, sky[2], 0), (_HORIZON, sky[2], 0.55)]),
        silhouettes([skyline], 0.26),
        mist, silhouettes(row((60, 150, 335, 425), _HORIZON + 4, 0.76), 0.55),
        mist, silhouettes(row((10, 82, 398, 470), _HORIZON + 24, 1.05), 0.95),
    ])


def _ground(dice, section, mist):
    region, stop = region_of(section), stop_of(section)
    colour = region.ground[(section - 1) % SECTIONS_PER_REGION]
    brow = geometry.through([(x, _HORIZON + abs(x - WIDTH / 2) / 14 + dice.around(5))
                             for x in range(-40, 561, 100)], 16)
    land = geometry.polygon(brow + [(WIDTH + 40, HEIGHT), (-40, HEIGHT)])
    foot = (WIDTH / 2 + dice.around(18), _HORIZON + 36)
    parts = [svg.vertical_gradient("ground", [(_HORIZON, svg.mix(colour, mist, 0.45)), (540, colour),
                                              (HEIGHT, region.shade[0])]), svg.fill(land, "url(#ground)")]
    parts += [svg.fill(geometry.scalloped(geometry.blob(dice, x, dice.between(520, 560), 70, 16, 18)),
                       region.light[0], 0.35) for x in (110, 370)]
    wet = stop.water in ("pond", "bay", "river") or stop.route == "bridge"
    parts.append(_way(dice, foot, region, wet))
    parts.append(svg.use(f"{stop.landmark}--{region.shadow_tint}--{haze(mist, 0.2)}", *foot, 0.74))
    for y, scale, inset, motifs in ((510, 0.7, 85, region.bushes), (528, 0.8, 55, region.bushes),
                                    (556, 0.95, 100, region.bushes), (574, 1, 135, region.flowers)):
        parts += [svg.use(f"{dice.pick(motifs)}--{region.shadow_tint}", x + dice.around(14), y + dice.around(5), scale)
                  for x in (inset, WIDTH - inset)]
    if wet:
        parts += [svg.use(dice.pick(region.afloat), foot[0] + dice.around(26), y, 0.9) for y in (566, 606)]
    return "".join(parts)


def _way(dice, foot, region, wet):
    """The path, or the water, that leads from the viewer to the landmark."""
    x, y = foot
    swing = dice.pick((-1, 1)) * dice.between(18, 36)
    course = geometry.through([(x, y - 4), (x + swing, y + 40), (x - swing, y + 90), (x, HEIGHT + 50)], 14)

    def outline(size):
        sides = [[(px + side * size * (24 + (py - y) * 0.48), py) for px, py in course] for side in (1, -1)]
        pool = geometry.blob(Dice("pool", x), x, y - 10, 132 * size, 32 * size, 14, 0.06)
        return geometry.smooth(sides[0] + sides[1][::-1]) + (geometry.smooth(pool) if wet else "")

    if not wet:
        rim, bed, middle = REGIONS[0].path if region.paving == "planks" else region.path
        return svg.fill(outline(1), rim, shift=(-2, -3)) + svg.fill(outline(1), bed) + svg.fill(outline(0.6), middle)
    bank, foam, shallow, middle, deep = region.water
    ripples = "".join(f"M{px + dice.around(24) - 15:.0f} {py:.0f}q15 4 30 0q-15 1-30 0z" for px, py in course[2::2])
    return (svg.stroke(outline(1), bank, 4, shift=(0, -4)) + svg.stroke(outline(1), foam, 4)
            + svg.fill(outline(1), shallow) + svg.fill(outline(0.75), middle) + svg.fill(outline(0.35), deep, 0.6)
            + svg.fill(ripples, foam))


def _shafts(dice, source, light):
    parts = [svg.vertical_gradient("shaft", [(0, light, 0.42), (540, light, 0)])]
    lean = (WIDTH / 2 - source) * 1.4
    for offset in (-56, -22, 14, 50):
        width = dice.between(8, 28)
        outline = f"M{source + offset} 0h{width:.0f}l{lean + offset * 2.6 + width:.0f} 540h{-width * 3:.0f}z"
        parts.append(svg.fill(outline, "url(#shaft)"))
    return "".join(parts)


def _frame(dice, outlook, region):
    """It reaches well inward, since a tall screen shows only the middle three quarters of the picture."""
    parts = []
    mirrored = dice.chance(0.5)
    for index, motif in enumerate(outlook.sides.split()):
        # Every side is drawn on the left but for the eastern great tree.
        flip = (index == 1 and motif != "great-tree-east") != mirrored
        inward = dice.between(0, 10) * (1 if (index == 0) != mirrored else -1)
        drop = 0 if motif.startswith("great") else dice.between(-30, 10)
        parts.append(svg.use(motif, (WIDTH if flip else 0) + inward, drop, flip=flip))
    if outlook.canopy:
        parts += [svg.use(dice.pick(region.hanging), x + dice.around(20), 24, dice.between(0.9, 1.6))
                  for x in (90, 160, 320, 390)]
    for layer, tint in enumerate(outlook.canopy.split()):
        for x in range(-10 + 30 * (layer % 2), WIDTH + 40, 72):
            edge = abs(x - WIDTH / 2) / (WIDTH / 2)
            parts.append(svg.use(f"clump-{dice.pick('ab')}--{tint}", x + dice.around(14),
                                 edge ** 2 * 62 - layer * 27 + dice.around(8), dice.between(0.85, 1.1)))
    for inset, y in ((14, 590), (84, 626), (10, 656), (135, 668)):
        parts += [svg.use(f"{dice.pick(outlook.foreground.split())}--{region.shadow_tint}", x + dice.around(10), y,
                          dice.between(1.15, 1.5)) for x in (inset, WIDTH - inset)]
    for _ in range(2 + len(region.air)):
        x = WIDTH / 2 + dice.pick((-1, 1)) * dice.between(100, 185)
        parts.append(svg.use(dice.pick(region.air), x, dice.between(90, 520), dice.between(0.6, 1)))
    return "".join(parts)
