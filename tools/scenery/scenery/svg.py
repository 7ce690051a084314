"""Colours and SVG elements as text."""


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


# Translucency is always fill-opacity or stroke-opacity: `opacity` costs the renderer a whole extra surface.
def fill(outline, paint, opacity=1, shift=(0, 0)):
    return f'<path d="{outline}" fill="{paint}" fill-opacity="{opacity}"{_moved(shift)}/>'


def stroke(outline, paint, width, opacity=1, shift=(0, 0)):
    return (f'<path d="{outline}" fill="none" stroke="{paint}" stroke-width="{width}" '
            f'stroke-opacity="{opacity}"{_moved(shift)}/>')


def rounded(outline, paint, width=4):
    """A polygon whose corners are rounded by a stroke of its own colour."""
    return f'<path d="{outline}" fill="{paint}" stroke="{paint}" stroke-width="{width}"/>'


def ellipse(x, y, rx, ry, paint, opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{paint}" fill-opacity="{opacity}"/>'


def rect(x, y, width, height, paint):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{paint}"/>'


def use(motif, x=0, y=0, scale=1, turn=0, flip=False, paint=None):
    """Places a motif; `paint` colours those that have no colour of their own."""
    across = -scale if flip else scale
    colour = f' fill="{paint}" color="{mix(paint, "#5a2070", 0.35)}"' if paint else ""
    return (f'<use href="#{motif}" transform="translate({x:.1f} {y:.1f}) rotate({turn:.0f}) '
            f'scale({across:.2f} {scale:.2f})"{colour}/>')


def clipped(name, outline, content):
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{content}</g>'


def vertical_gradient(name, stops):
    """`stops` are (y, colour) or (y, colour, opacity), from the top down."""
    top, bottom = stops[0][0], stops[-1][0]
    body = "".join(f'<stop offset="{(y - top) / (bottom - top):.4f}" stop-color="{colour}" '
                   f'stop-opacity="{opacity[0] if opacity else 1}"/>' for y, colour, *opacity in stops)
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{top:.0f}" '
            f'y2="{bottom:.0f}">{body}</linearGradient>')


def glow(name, x, y, rx, ry, colour, opacity):
    """A pool of light that fades to nothing at its rim."""
    return (f'<radialGradient id="{name}"><stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            + ellipse(x, y, rx, ry, f"url(#{name})"))


def document(top, width, height, definitions, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 {top} {width} {height}" stroke-linecap="round" stroke-linejoin="round">\n'
            f"<defs>{definitions}</defs>\n{body}\n</svg>\n")


def _moved(shift):
    return f' transform="translate({shift[0]} {shift[1]})"' if any(shift) else ""
