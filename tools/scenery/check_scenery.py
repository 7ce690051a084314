"""Checks the shipped section files against the tool, and the buttons in them against the painted path."""

import itertools
import json
import math
import unittest
from pathlib import Path

from scenery import section_files
from scenery.journey import SUMMIT
from scenery.layout import BUTTON_FOOT, BUTTON_SIZE, HEIGHT, WIDTH, layout_of, top_of

FOLDER = Path(__file__).resolve().parents[2] / "data/json/sections"
SECTIONS = range(1, section_files.FILE_COUNT + 1)


def shipped(section):
    return (FOLDER / section_files.file_name(section)).read_text(encoding="utf-8")


def corners(section):
    """The top-left corners of a section's buttons on the map, as the game will place them."""
    return [(int(level["posX"]) - section_files.BUTTON_INSET, int(level["posY"]) + top_of(section))
            for level in json.loads(shipped(section))["levels"] if level["id"] != "-1"]


class SectionFiles(unittest.TestCase):
    def test_they_are_what_the_tool_writes(self):
        for section in SECTIONS:
            self.assertEqual(shipped(section), section_files.file_text(section), "run make_scenery.py sections")

    def test_buttons_lie_on_the_path_and_within_the_picture(self):
        for section in SECTIONS:
            self.assertEqual(len(corners(section)), 10)
            for x, y in corners(section):
                with self.subTest(section=section, x=x, y=y):
                    self.assertTrue(40 <= x <= WIDTH - BUTTON_SIZE[0] - 40, "no room for the portraits")
                    self.assertTrue(0 < y - top_of(section) <= HEIGHT - BUTTON_SIZE[1])
                    foot = (x + BUTTON_FOOT[0], y + BUTTON_FOOT[1])
                    self.assertLess(min(math.dist(foot, point) for point in layout_of(section).path), 2)

    def test_buttons_never_overlap(self):
        for section in SECTIONS[:-1]:
            for a, b in itertools.combinations(corners(section) + corners(section + 1), 2):
                self.assertTrue(abs(a[0] - b[0]) >= BUTTON_SIZE[0] or abs(a[1] - b[1]) >= BUTTON_SIZE[1],
                                (section, a, b))

    def test_each_path_ends_where_the_next_begins(self):
        for section in range(1, SUMMIT):
            self.assertLess(math.dist(layout_of(section).path[-1], layout_of(section + 1).path[0]), 0.01, section)


if __name__ == "__main__":
    unittest.main()
