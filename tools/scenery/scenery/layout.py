"""Where the path, the level buttons and the landmark of each section lie.

The whole map is one plane: section 1 spans y 0 to 600, and each further section lies 600 above the last.
"""

import functools
from dataclasses import dataclass

from . import geometry
from .dice import Dice
from .journey import ROUTES, Stop, stop_of

WIDTH, HEIGHT = 760, 600
LEVELS_PER_SECTION = 10
BUTTON_SIZE = (68, 76)  # with its stars
BUTTON_FOOT = (34, 54)  # the point of a button that stands on the path
PORTRAIT_SIZE = 38  # the player's picture, which stands left of a button
PATH_STEP = 6
LANDMARK_BOX = (-145, -235, 145, 30)  # left, top, right, bottom around its foot

_BRIDGE_BOX = (-120, -20, 120, 20)
_BEND = 22  # how far a knot may stray from its route
_TURN = 36  # the room that the path needs to turn off a straight run
_CROSSING = 38  # how far steps and bridges reach to either side of a section's edge


@dataclass(frozen=True)
class Layout:
    number: int
    stop: Stop
    mirrored: bool
    site: tuple
    path: list
    buttons: list  # their feet, in the order of the levels

    @property
    def top(self):
        return top_of(self.number)

    def place(self, point):
        """Where a point of the section's route lies on the map."""
        return _place(self.number, point)


def top_of(section):
    return -HEIGHT * (section - 1)


@functools.cache
def layout_of(section):
    """Bends the section's route at random until ten buttons fit on it."""
    stop = stop_of(section)
    site = _place(section, ROUTES[stop.route].site)
    for attempt in range(400):
        path = _bent_path(section, Dice("path", section, attempt))
        buttons = _spread_buttons([point for point in path if _takes_button(section, site, point)])
        if buttons:
            return Layout(section, stop, _is_mirrored(section), site, path, buttons)
    raise ValueError(f"ten buttons do not fit on the route of section {section}")


@functools.cache
def entry_x(section):
    """Where the path crosses the lower edge of a section."""
    own = _place(section, ROUTES[stop_of(section).route].knots[0])[0]
    if section == 1 or ROUTES[stop_of(section).route].crosses_site:
        return own
    return (own + _exit_x(section - 1)) / 2 + Dice("entry", section).around(_BEND)


@functools.cache
def _is_mirrored(section):
    """A route is mirrored when that brings its start to the side on which the one below ends."""
    if section == 1:
        return False
    return (ROUTES[stop_of(section).route].knots[0][0] < WIDTH / 2) != (_exit_x(section - 1) < WIDTH / 2)


def _exit_x(section):
    return _place(section, ROUTES[stop_of(section).route].knots[-1])[0]


def _place(section, point):
    return WIDTH - point[0] if _is_mirrored(section) else point[0], point[1] + top_of(section)


def _bent_path(section, dice):
    route, top = ROUTES[stop_of(section).route], top_of(section)
    below, above = _straight_run(section), _straight_run(section + 1)
    knots = []
    for x, y in route.knots[1:]:
        held = route.crosses_site and abs(x - route.site[0]) <= 100 and -130 <= y - route.site[1] <= 30
        stray = 0 if held else _BEND
        y = min(max(y + dice.around(stray / 2), above + _TURN), HEIGHT - below - _TURN)
        knots.append(_place(section, (x + dice.around(stray), y)))
    # The path runs straight up across both edges, so that neighbours meet without a kink.
    start = entry_x(section)
    knots[:0] = [(start, top + HEIGHT + 30), (start, top + HEIGHT), (start, top + HEIGHT - below)]
    if route.knots[-1][1] == 0:
        end = entry_x(section + 1)
        knots[-1:] = [(end, top + above), (end, top), (end, top - 30)]
    else:
        knots.append(knots[-1])
    path = geometry.relaxed(geometry.spline(knots, PATH_STEP), 14)
    return geometry.resample(path, PATH_STEP)


def _straight_run(section):
    """How far the path runs straight to either side of a section's lower edge."""
    return 18 if stop_of(section).edge == "open" else _CROSSING + 10


def _takes_button(section, site, point):
    x, y = point[0], point[1] - top_of(section)
    highest = BUTTON_FOOT[1] + 2 + (0 if stop_of(section + 1).edge == "open" else _CROSSING / 2)
    lowest = HEIGHT - 34 - (0 if stop_of(section).edge == "open" else _CROSSING * 0.75)
    left, top, right, bottom = _BRIDGE_BOX if stop_of(section).route == "bridge" else LANDMARK_BOX
    on_landmark = left - 30 < x - site[0] < right + 30 and top - 10 < point[1] - site[1] < bottom + 35
    return highest <= y <= lowest and not on_landmark


def _spread_buttons(places):
    """Ten of `places`, as far apart as they will go; None when they would crowd each other."""
    for slack in (percent / 100 for percent in range(150, 99, -2)):
        feet = [places[0]]
        for place in places:
            if all(_are_apart(place, foot, slack if foot is feet[-1] else 1) for foot in reversed(feet)):
                feet.append(place)
        if len(feet) >= LEVELS_PER_SECTION:
            return [(round(x), round(y)) for x, y in feet[:LEVELS_PER_SECTION]]
    return None


def _are_apart(a, b, slack):
    """Side by side there is room for the portrait; aslant it passes over the other button's empty corner."""
    across, along = (abs(a[0] - b[0]) - 1) / slack, (abs(a[1] - b[1]) - 1) / slack
    width, height = BUTTON_SIZE
    return along >= height or across >= width + PORTRAIT_SIZE or (across >= width and along >= PORTRAIT_SIZE + 10)
