"""Draws the interface parts that come in any size. Each fills the box from 0,0 to width,height."""

import math
from functools import partial
from typing import NamedTuple


class Colour(NamedTuple):
    """The tones of a raised thing: its face from top to bottom, its lip and its outline."""

    top: str
    bottom: str
    lip: str
    line: str


COLOURS = {
    "green": Colour("#A4E83E", "#4DB825", "#2F8A1E", "#1C5C1A"),
    "orange": Colour("#FFC13C", "#FF841A", "#D15A0E", "#8A3410"),
    "blue": Colour("#62D2FF", "#2490E8", "#1A6CC0", "#124A8A"),
    "red": Colour("#FF7D70", "#E62E4A", "#B01C3E", "#6E1230"),
    "purple": Colour("#B474F7", "#7A3AD4", "#5E28B0", "#3A1678"),
    "gold": Colour("#FFF08A", "#FFB422", "#D9770F", "#8F4210"),
    "disabled": Colour("#D9CCD9", "#B3A0BA", "#917C9E", "#6B5580"),
}
WOOD = Colour("#F0B35E", "#D48A3A", "#96521F", "#6B3418")
CREAM = Colour("#FFFFFA", "#FFF3D6", "#E0B478", "#B9803F")
SUNNY = Colour("#FFF9C8", "#FFDF6B", "#F2A31E", "#B9620F")
MINT = Colour("#FAFFE6", "#D4F7A0", "#7CC63E", "#2F8A1E")
PARCHMENT = ("#FFF8E1", "#F9E2B4")
WOOD_LIGHT = "#FFE0A0"
SHADOW = "#701848"
WHITE = "#FFFFFF"

# The room that a window leaves round its frame for the leaves.
WINDOW_SIDE = 24
WINDOW_FOOT = 18
BUBBLE_TAIL = 16


def number(value):
    return f"{round(value, 2) + 0:g}"


def path_data(*items):
    return " ".join(item if isinstance(item, str) else number(item) for item in items)


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


class Drawing:
    """An SVG file under way. Its ids start with its name, so that parts can share a document."""

    def __init__(self, name, width, height):
        self.name = name
        self.width = width
        self.height = height
        self._definitions = []
        self._elements = []

    def add(self, tag, **attributes):
        text = " ".join(
            f'{key.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
            for key, value in attributes.items()
        )
        self._elements.append(f"<{tag} {text}/>")

    def box(self, left, top, right, bottom, radius, fill, **attributes):
        width, height = max(right - left, 0), max(bottom - top, 0)
        radius = max(0, min(radius, width / 2, height / 2))
        self.add("rect", x=left, y=top, width=width, height=height, rx=radius, fill=fill, **attributes)

    def line(self, data, colour, width, **attributes):
        self.add("path", d=path_data(*data), fill="none", stroke=colour, stroke_width=width, **attributes)

    def ornament(self, name, transform):
        self.add("use", href=f"../kit/ornaments.svg#{name}", transform=transform)

    def gradient(self, *colours):
        """A fill that runs through `colours` from top to bottom."""
        identifier = f"{self.name}-fill{len(self._definitions) + 1}"
        stops = "".join(
            f'<stop offset="{number(index / (len(colours) - 1))}" stop-color="{colour}"/>'
            for index, colour in enumerate(colours)
        )
        self._definitions.append(f'<linearGradient id="{identifier}" x2="0" y2="1">{stops}</linearGradient>')
        return f"url(#{identifier})"

    def svg(self):
        size = f'width="{self.width}" height="{self.height}"'
        lines = [
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.width} {self.height}" {size}>',
            "  <!-- Written by tools/art/make_parts.py. -->",
            "  <defs>",
            *(f"    {definition}" for definition in self._definitions),
            "  </defs>",
            '  <g id="part" stroke-linejoin="round" stroke-linecap="round">',
            f'    <rect {size} fill-opacity="0"/>',
            *(f"    {element}" for element in self._elements),
            "  </g>",
            "</svg>",
        ]
        return "\n".join(lines) + "\n"


def _glint(art, x, y, size):
    turn = f"rotate(-34 {number(x)} {number(y)})"
    art.add("ellipse", cx=x, cy=y, rx=size, ry=size * 0.55, fill=WHITE, opacity=0.85, transform=turn)


def button(art, colour, pressed=False, is_round=False):
    w, h = art.width, art.height
    edge = min(2.4, h * 0.06)
    bottom = h * 0.95
    radius = h if is_round else min(w, h) * 0.38
    right = w - 0.5 - edge
    art.box(1, edge, w, h, radius, SHADOW, opacity=0.2)
    art.box(0, 0, w - 0.5, bottom, radius, colour.line)
    art.box(edge, edge, right, bottom - edge, radius - edge, colour.lip)
    lip = h * (0.07 if is_round else 0.11)
    if pressed:
        face = art.gradient(mix(colour.bottom, colour.lip, 0.3), mix(colour.bottom, colour.top, 0.35))
        art.box(edge, edge + lip * 0.7, right, bottom - edge, radius - edge, face)
        return
    art.box(edge, edge, right, bottom - edge - lip, radius - edge, art.gradient(colour.top, colour.bottom))
    if is_round:
        art.add("ellipse", cx=w / 2, cy=h * 0.27, rx=w * 0.3, ry=h * 0.19, fill=WHITE, opacity=0.22)
        _glint(art, min(w, h) * 0.28, h * 0.22, h * 0.09)
    else:
        art.box(radius * 0.3, h * 0.08, w - radius * 0.3, h * 0.41, radius * 0.7, WHITE, opacity=0.24)
        _glint(art, radius * 0.72, radius * 0.55, radius * 0.25)


def tag(art, colour):
    w, h = art.width, art.height
    edge = min(2, h * 0.075)
    art.box(0, 0, w, h, h, colour.line)
    art.box(edge, edge, w - edge, h - edge, h, art.gradient(colour.top, colour.bottom))
    art.box(h * 0.24, h * 0.13, w - h * 0.24, h * 0.42, h, WHITE, opacity=0.25)


def ribbon(art, colour):
    scale = art.height / 100
    tip = art.width / 2 / scale - 1.5
    end = tip - 42
    fold = end - 26
    place = f"translate({number(art.width / 2)} {number(44 * scale)}) scale({scale:g})"

    def band(lower):
        return path_data("M", -end, -28, "Q 0 -54", end, -28, "Q", end + 3, 4, end - 2, lower,
                         "Q 0", lower - 22, 2 - end, lower, "Q", -end - 3, 4, -end, -28, "Z")

    tail = path_data("M", fold, "-6 Q", tip - 34, -6, tip, "4 L", tip - 16, "26 L", tip - 6,
                     "54 Q", tip - 38, 44, fold, "44 Z")
    crease = path_data("M", fold, "44 L", end - 2, "35 L", fold, "24 Z")
    for side in (place, f"{place} scale(-1 1)"):
        outlined = {"stroke": colour.line, "stroke_width": 3, "transform": side}
        art.add("path", d=tail, fill=mix(colour.bottom, colour.lip, 0.4), **outlined)
        art.add("path", d=crease, fill=mix(colour.line, colour.lip, 0.2), **outlined)
    art.add("path", d=band(42), fill=SHADOW, opacity=0.2, transform=place)
    art.add("path", d=band(35), fill=colour.line, stroke=colour.line, stroke_width=6, transform=place)
    art.add("path", d=band(35), fill=colour.lip, transform=place)
    art.add("path", d=band(30), fill=art.gradient(colour.top, colour.bottom), transform=place)
    threads = ("M", -end, "-22 Q 0 -48", end, "-22 M", 1 - end, "26 Q 0 4", end - 1, 26)
    art.line(threads, "#FFD75E", 1.8, transform=place)


def _frame(art, left, right, bottom, sky=False):
    """A wooden frame round a sheet of parchment, or round a sunny glade."""
    w, h = right - left, bottom
    art.box(left + 1, 6, right, bottom, 32, "#3B1A45", opacity=0.28)
    bottom -= 5
    art.box(left, 0, right, bottom, 31, WOOD.line)
    art.box(left + 3, 3, right - 3, bottom - 3, 28, WOOD.lip)
    art.box(left + 3, 3, right - 3, bottom - 10, 28, art.gradient(WOOD.top, WOOD.bottom))
    grain = ("M", left + 9.5, h * 0.3, "q -2", h * 0.05, 0, h * 0.11,
             "M", left + 10, h * 0.62, "q 2", h * 0.04, 0, h * 0.08,
             "M", right - 9.5, h * 0.4, "q 2", h * 0.06, 0, h * 0.12,
             "M", left + w * 0.16, bottom - 17, "q", w * 0.08, 2, w * 0.15, 0,
             "M", left + w * 0.66, bottom - 16, "q", w * 0.06, -2, w * 0.13, 0)
    art.line(grain, "#B06A2A", 1.5)
    art.line(("M", left + 7.5, min(55, h / 2), "V 33 q 0 -25.5 25.5 -25.5 h", min(38, w / 5)), WOOD_LIGHT, 3)
    sheet = (left + 17.5, 17.5, right - 17.5, bottom - 24.5)
    if sky:
        _glade(art, *sheet)
    else:
        art.box(*sheet, 17, "#E3BC84")
        art.box(sheet[0] + 3, sheet[1] + 6, sheet[2], sheet[3], 16, art.gradient(*PARCHMENT))
    art.box(*sheet, 17, "none", stroke=WOOD.line, stroke_width=2.2)
    gold = COLOURS["gold"]
    rivet = art.gradient(gold.top, gold.bottom)
    for x in (left + 16.5, right - 16.5):
        for y in (16.5, bottom - 23.5):
            art.add("circle", cx=x, cy=y, r=4.2, fill=rivet, stroke=gold.line, stroke_width=1.5)


def _glade(art, left, top, right, bottom):
    """Sky, rays and a hill in the upper three quarters of a sheet, parchment below a rail."""
    rail = top + (bottom - top) * 0.76
    middle = (left + right) / 2
    scale = min((right - left) / 350, (rail - top) / 300)
    art.box(left, top, right, bottom, 17, PARCHMENT[1])
    art.box(left, top, right, rail, 17, art.gradient("#2FA9D8", "#7FE0D8", "#C8F7C0"))
    sun = top + (rail - top) * 0.54

    def edge(degrees):
        dx, dy = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        reach = min((right - middle) / abs(dx), (rail - sun if dy > 0 else sun - top) / abs(dy))
        return middle + dx * reach, sun + dy * reach

    rays = [path_data("M", middle, sun, "L", *edge(a - 85), "L", *edge(a - 95), "Z") for a in range(0, 360, 24)]
    art.add("path", d=" ".join(rays), fill=WHITE, opacity=0.17)
    glow = min(right - left, (rail - sun) * 2)
    art.ornament("glow", f"translate({path_data(middle - glow / 2, sun - glow / 2)}) scale({number(glow / 200)})")
    corners = [f"translate({path_data(x, rail - 170 * scale)}) scale({side * scale:.4f} {scale:.4f})"
               for x, side in ((left, 1), (right, -1))]
    for corner in corners:
        art.ornament("corner-bush", corner)
    hill = path_data("M", left, rail - 42 * scale, "Q", middle, rail - 90 * scale, right, rail - 42 * scale,
                     "V", rail, "H", left, "Z")
    art.add("path", d=hill, fill="#8FD640", stroke="#4DA82E", stroke_width=2)
    for corner in corners:
        art.ornament("corner-ferns", corner)
    art.box(left, rail - 4, right, rail + 5, 3, WOOD.top, stroke=WOOD.line, stroke_width=2)


def panel(art):
    _frame(art, 0, art.width, art.height)


def window(art, sky=False):
    for x, side in ((0, 1), (art.width, -1)):
        art.ornament("corner-leaves", f"translate({x} {art.height - 100}) scale({side} 1)")
    _frame(art, WINDOW_SIDE, art.width - WINDOW_SIDE, art.height - WINDOW_FOOT, sky)


def plank(art, radius=22, dark=False):
    w, h = art.width, art.height
    radius = min(radius, h * 0.33)
    lip = min(8, h * 0.09)
    side = 2.4 if radius else 0
    face = art.gradient("#B86F30", WOOD.lip) if dark else art.gradient(WOOD.top, WOOD.bottom)
    art.box(0, 0, w, h, radius, WOOD.line)
    art.box(side, 2.4, w - side, h - 2.4, radius - side, "#7D421C" if dark else WOOD.lip)
    art.box(side, 2.4, w - side, h - 2.4 - lip, radius - side, face)
    light_end = w * 0.35 if radius else w - 1
    art.line(("M", radius + 1, "4.8 H", light_end), WOOD.bottom if dark else WOOD_LIGHT, 2)
    grain = ("M", w * 0.08, h * 0.7, "q", w * 0.08, 2, w * 0.16, 0,
             "M", w * 0.7, h * 0.28, "q", w * 0.07, -2, w * 0.15, 0,
             "M", w * 0.78, h * 0.66, "q", w * 0.05, 2, w * 0.11, 0)
    art.line(grain, "#7D421C" if dark else "#B06A2A", 1.3, opacity=0.8)


def well(art, rim="#4A2028", floor="#723A2C", light=WOOD_LIGHT):
    w, h = art.width, art.height
    art.box(0, 2, w, h, 16, light, opacity=0.9)
    art.box(0, 0, w, h - 1.6, 16, rim)
    art.box(2, 4, w - 1.2, h - 2.8, 14.6, floor)


def card(art, colour, radius=16):
    w, h = art.width, art.height
    radius = min(radius, h * 0.3)
    art.box(1, 4, w, h, radius, SHADOW, opacity=0.16)
    art.box(0, 0, w - 0.5, h - 2.5, radius, colour.line)
    art.box(1.8, 1.8, w - 2.3, h - 4.3, radius - 1.8, colour.lip)
    art.box(1.8, 1.8, w - 2.3, h - 4.3 - min(5, h * 0.06), radius - 1.8, art.gradient(colour.top, colour.bottom))
    art.line(("M 5.5", radius + 4, "V", radius, "Q 5.5 5.5", radius, "5.5 h 8"), WHITE, 2.2)


def bubble(art, tail):
    """A speech bubble whose tail lies inside the box, on the side that `tail` names."""
    left, top, right, bottom = 1.5, 1.5, art.width - 1.5, art.height - 1.5
    left += BUBBLE_TAIL * (tail == "left")
    top += BUBBLE_TAIL * (tail == "up")
    right -= BUBBLE_TAIL * (tail == "right")
    bottom -= BUBBLE_TAIL * (tail == "down")
    x, y = art.width / 2, art.height / 2
    r = min(20, (bottom - top) / 3)
    points = {
        "up": ("H", x - 14, "l 14", -BUBBLE_TAIL, 14, BUBBLE_TAIL),
        "right": ("V", y - 12, "l", BUBBLE_TAIL, 18, -BUBBLE_TAIL, 4),
        "down": ("H", x + 14, "l -14", BUBBLE_TAIL, -14, -BUBBLE_TAIL),
        "left": ("V", y + 10, "l", -BUBBLE_TAIL, -4, BUBBLE_TAIL, -18),
    }
    sides = {
        "up": ("H", right - r, "q", r, 0, r, r),
        "right": ("V", bottom - r, "q", 0, r, -r, r),
        "down": ("H", left + r, "q", -r, 0, -r, -r),
        "left": ("V", top + r, "q", 0, -r, r, -r),
    }
    outline = ["M", left + r, top]
    for side, data in sides.items():
        outline += points[side] + data if side == tail else data
    face = art.gradient("#FFFFFA", "#FFFCEE", "#FCEBC6")
    art.add("path", d=path_data(*outline, "Z"), fill=face, stroke=WOOD.line, stroke_width=3)


def track(art):
    art.box(0, 0, art.width, art.height, art.height, "#2C1028")
    art.box(1.2, 2.6, art.width - 1, art.height - 1, art.height, "#4A2340")


def fill(art, colour):
    w, h = art.width, art.height
    art.box(0, 0, w, h, h, art.gradient(colour.top, colour.bottom))
    art.box(h * 0.3, h * 0.13, w - h * 0.3, h * 0.42, h, WHITE, opacity=0.45)


def _kinds():
    kinds = {
        "window": window,
        "window-sky": partial(window, sky=True),
        "panel": panel,
        "plank": plank,
        "bar": partial(plank, radius=0),
        "bar-dark": partial(plank, radius=0, dark=True),
        "well": well,
        "well-light": partial(well, rim="#D9AC6E", floor="#F3D9A6", light="#FFFFFA"),
        "well-teal": partial(well, rim="#0B4148", floor="#1D6E6C"),
        "card": partial(card, colour=CREAM),
        "card-gold": partial(card, colour=SUNNY),
        "card-green": partial(card, colour=MINT),
        "row": partial(card, colour=CREAM, radius=12),
        "row-gold": partial(card, colour=SUNNY, radius=12),
        "ribbon": partial(ribbon, colour=COLOURS["red"]),
        "track": track,
    }
    for side in ("down", "up", "left", "right"):
        kinds[f"bubble-{side}"] = partial(bubble, tail=side)
    for name, colour in COLOURS.items():
        for kind, draw in (("button", button), ("round", partial(button, is_round=True))):
            kinds[f"{kind}-{name}"] = partial(draw, colour=colour)
            kinds[f"{kind}-{name}-down"] = partial(draw, colour=colour, pressed=True)
        for kind, draw in (("ribbon", ribbon), ("tag", tag), ("fill", fill)):
            kinds[f"{kind}-{name}"] = partial(draw, colour=colour)
    return kinds


KINDS = _kinds()
