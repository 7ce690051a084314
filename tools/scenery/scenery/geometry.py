"""Curves as lists of points, and their SVG outlines."""

import math


def spline(knots, step):
    """Points `step` apart on a Catmull-Rom curve from the second knot to the last but one."""
    dense = []
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in (i / 16 for i in range(16)):
            dense.append(tuple(q + t * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p))) / 2
                               for p, q, r, s in zip(a, b, c, d)))
    return resample(dense + [knots[-2]], step)


def through(knots, step):
    """Like `spline`, but through all the knots."""
    return spline([knots[0], *knots, knots[-1]], step)


def resample(points, step):
    """Evenly spaced points from end to end of a curve, as near to `step` apart as will fit."""
    total = sum(map(math.dist, points, points[1:]))
    count = max(round(total / step), 1)
    step = total / count
    result, due = [points[0]], step
    for a, b in zip(points, points[1:]):
        length = math.dist(a, b)
        while due <= length:
            result.append(lerp(a, b, due / length))
            due += step
        due -= length
    return result[:count] + points[-1:]


def relaxed(points, rounds):
    """The curve with its kinks eased; both ends keep their place and direction."""
    for _ in range(rounds):
        points = (points[:3] + [lerp(point, lerp(before, after, 0.5), 0.5)
                                for before, point, after in zip(points[2:], points[3:-3], points[4:])] + points[-3:])
    return points


def lerp(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def beside(points, index, distance):
    """The point `distance` to the right of a curve, as seen when walking along it."""
    before, after = points[max(index - 1, 0)], points[min(index + 1, len(points) - 1)]
    scale = distance / math.dist(before, after)
    return points[index][0] - (after[1] - before[1]) * scale, points[index][1] + (after[0] - before[0]) * scale


def ribbon(points, reach):
    """The clockwise border of a band that reaches `reach(index)` to either side of a curve."""
    indices = range(len(points))
    return ([beside(points, i, -reach(i)) for i in indices]
            + [beside(points, i, reach(i)) for i in reversed(indices)])


def blob(dice, x, y, rx, ry, step=24, wobble=0.16):
    """The clockwise border of an uneven ellipse."""
    knots = []
    for angle in (i * math.tau / 9 for i in range(9)):
        swell = 1 + dice.around(wobble)
        knots.append((x + math.cos(angle) * rx * swell, y + math.sin(angle) * ry * swell))
    return spline(knots + knots[:3], step)


def contains(border, x, y):
    inside = False
    for (ax, ay), (bx, by) in zip(border, border[1:] + border[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def line(points):
    return "M" + "L".join(map(_text, points))


def polygon(points):
    return line(points) + "z"


def smooth(border):
    """A closed outline that rounds every corner of `border`."""
    curves = (f"Q{_text(a)} {_text(lerp(a, b, 0.5))}" for a, b in zip(border, border[1:] + border[:1]))
    return f"M{_text(lerp(border[-1], border[0], 0.5))}{''.join(curves)}z"


def scalloped(border, bulge=0.3):
    """A closed outline of small arcs, which bulge outward from a clockwise border."""
    curves = []
    for a, b in zip(border, border[1:] + border[:1]):
        x, y = lerp(a, b, 0.5)
        lift = bulge if math.dist(a, b) < 60 else 0
        curves.append(f"Q{_text((x + (b[1] - a[1]) * lift, y - (b[0] - a[0]) * lift))} {_text(b)}")
    return f"M{_text(border[0])}{''.join(curves)}z"


def _text(point):
    return f"{point[0]:.1f} {point[1]:.1f}"
