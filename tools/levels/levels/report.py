"""Measures the shipped levels, and writes the table and the plot in docs/."""

import csv
from statistics import mean

from . import LANGUAGES, LEVEL_FOLDER, PLAYABLE, ROOT, is_boss
from .bot import in_every_language

TABLE = ROOT / "docs/level-results.csv"
PLOT = ROOT / "docs/level-curve.svg"
COLUMNS = ("level", "language", "plays", "wins", "stars_0", "stars_1", "stars_2", "stars_3")

# First and last level; the least and the most mean win rate; the least of any level.
TARGETS = ((1, 10, 0.95, 1, 0.8), (11, 50, 0.7, 0.9, 0.4), (51, 200, 0.5, 0.75, 0.15), (201, 540, 0.35, 0.6, 0.1))

COLOURS = dict(zip(LANGUAGES, ("#2e9e5b", "#2f6fd0", "#e08a00", "#333333", "#c2408f")))
WIDTH, HEIGHT, LEFT, TOP = 1080, 320, 50, 40
SMOOTHING = 10


def read_table():
    rows = csv.DictReader(TABLE.read_text().splitlines()) if TABLE.exists() else []
    rows = [{key: text if key == "language" else int(text) for key, text in row.items()} for row in rows]
    return {(row["level"], row["language"]): row for row in rows}


def measure(bot, levels, plays, seed):
    """Replaces the rows of these levels, played from the checked-in files. A play that went wrong counts as lost."""
    table = read_table()
    lines = bot.play(in_every_language(levels), "--plays", plays, "--seed", seed, "--level-dir", LEVEL_FOLDER)
    for key, line in lines.items():
        table[key] = dict(zip(COLUMNS, (*key, plays, line.get("wins", 0), *line.get("stars", [0] * 4))))
    with TABLE.open("w") as file:
        writer = csv.DictWriter(file, COLUMNS, lineterminator="\n")
        writer.writeheader()
        writer.writerows(table[key] for key in sorted(table))


def rates(table, first, last, languages):
    rows = [row for (level, language), row in table.items() if first <= level <= last and language in languages]
    return [row["wins"] / row["plays"] for row in rows]


def summary(table):
    """In Markdown: each band's mean win rate and levels below the floor in each language, and its wins by stars."""
    lines = [f"| Levels | Target | {' | '.join(LANGUAGES)} | Below the floor | 0 / 1 / 2 / 3 stars |", "|---" * 9 + "|"]
    for first, last, least, most, floor in TARGETS:
        bands = [rates(table, first, last, [language]) for language in LANGUAGES]
        if not all(bands):
            continue
        rows = [row for (level, _), row in table.items() if first <= level <= last and not is_boss(level)]
        wins = sum(row["wins"] for row in rows)
        cells = [
            f"{first} to {last}",
            f"{least * 100:.0f} to {most:.0%} ({floor:.0%})",
            *(f"{mean(band):.0%} ({sum(rate < floor for rate in band)})" for band in bands),
            f"{sum(rate < floor for band in bands for rate in band)} of {sum(map(len, bands))}",
            " / ".join(f"{sum(row[column] for row in rows) / wins:.0%}" for column in COLUMNS[4:]),
        ]
        lines.append(f"| {' | '.join(cells)} |")
    return "\n".join(lines)


def place(level, rate):
    return round(LEFT + level / PLAYABLE * WIDTH, 1), round(TOP + (1 - rate) * HEIGHT, 1)


def label(x, y, text, anchor="middle", colour="#333"):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}" fill="{colour}">{text}</text>'


def plot_shapes(table):
    for first, last, least, most, _ in TARGETS:
        (left, top), (right, bottom) = place(first - 1, most), place(last, least)
        yield f'<path d="M{left} {top}H{right}V{bottom}H{left}Z" fill="#e6f0dc"/>'
    for percent in range(0, 101, 20):
        x, y = place(0, percent / 100)
        yield f'<path d="M{x} {y}h{WIDTH}" stroke="#ddd"/>' + label(x - 6, y + 4, f"{percent} %", "end")
    for level in (1, *range(50, PLAYABLE, 50), PLAYABLE):
        yield label(place(level, 0)[0], TOP + HEIGHT + 18, level)
    levels = sorted({level for level, _ in table})
    for level in levels:
        x, y = place(level, mean(rates(table, level, level, LANGUAGES)))
        yield f'<circle cx="{x}" cy="{y}" r="1.6" fill="#999"/>'
    for index, (language, colour) in enumerate(COLOURS.items()):
        means = [mean(rates(table, level - SMOOTHING, level + SMOOTHING, [language])) for level in levels]
        points = " ".join("{},{}".format(*place(*point)) for point in zip(levels, means))
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.6"/>'
        yield label(LEFT + WIDTH - 130 + 30 * index, 24, language, colour=colour)
    title = "Plays won by the casual bot. Dots: levels. Lines: running means by language. Shaded: the target for the mean."
    yield label(LEFT, 24, title, "start")


def write_plot(table):
    size = f'width="{WIDTH + LEFT + 20}" height="{HEIGHT + TOP + 30}"'
    head = f'<svg xmlns="http://www.w3.org/2000/svg" {size} font-family="sans-serif" font-size="13">'
    PLOT.write_text("\n".join([head, f'<rect {size} fill="#fff"/>', *plot_shapes(table), "</svg>\n"]))
