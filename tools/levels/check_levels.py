#!/usr/bin/python3
"""Checks the shipped level files."""

import json
import unittest

from levels import LANGUAGES, LEVEL_FOLDER, PLAYABLE, TOTAL, file_name, maker, rules
from levels.drawing import is_letter, is_moss
from levels.progression import DEBUTS, boards, plans

LEVELS = {
    number: rules.LevelFile(number, json.loads((LEVEL_FOLDER / file_name(number)).read_text()))
    for number in range(1, TOTAL + 1)
}


class LevelFiles(unittest.TestCase):
    maxDiff = None

    def test_every_level_keeps_the_rules(self):
        self.assertEqual([fault for level in LEVELS.values() for fault in rules.faults_of(level)], [])

    def test_the_playable_levels_vary(self):
        self.assertEqual(list(rules.faults_of_sequence(list(LEVELS.values())[:PLAYABLE])), [])
        played = {plan.board.name for plan in plans().values() if plan.board and plan.number <= PLAYABLE}
        self.assertGreaterEqual(len(played), 120)
        self.assertEqual(len({tuple(board.lines) for board in boards()}), len(boards()))

    def test_the_files_are_what_the_maker_writes(self):
        made = {number: maker.make(number, tuning).record() for number, tuning in maker.read_tunings().items()}
        self.assertEqual([number for number in made if made[number] != LEVELS[number].record], [])

    def test_no_twist_comes_before_its_debut(self):
        for debut, (twist, _) in DEBUTS.items():
            self.assertFalse([plan for plan in plans().values() if twist in plan.twists and plan.number < debut])

    def test_the_rules_catch_faults(self):
        faults = {
            "letters stand apart": {"layout": [["A", "B", 0, "s"]] * 4},
            "every cell can be reached": {"layout": [[0, "x", 0, "s"]] * 4},
            "has a box, then a hole": {"layout": [["va", 0, 0, "s"]] + [["v", 0, 0, 0]] * 3},
            "boxes goal can be met": {"goals": [{"type": "boxes", "amount": 1}]},
            "bombs can be dealt": {"max_bomb": 2},
        }
        for rule, change in faults.items():
            self.assertIn(rule, " ".join(rules.faults_of(rules.LevelFile(1, LEVELS[1].record | change))))

    def test_the_lessons_find_their_boards(self):
        shapes = {1: (7, 7, (3, 3)), 3: (11, 11, (5, 5)), 4: (15, 11, (7, 5)), 5: (13, 13, (6, 6)),
                  6: (9, 7, (0, 0)), 10: (11, 11, (5, 5))}  # fmt: skip
        for number, (width, height, start) in shapes.items():
            grid = LEVELS[number].grid
            self.assertEqual((grid.width, grid.height, grid.cells_of("s")), (width, height, [start]))
            self.assertEqual(grid.where(is_letter), [])
        for number in (1, 2, 3, 4, 6):
            self.assertTrue(all(LEVELS[number][f"chars_{language}"] for language in LANGUAGES))
        self.assertEqual(LEVELS[6].grid.where(is_moss), [(2, 0), (0, 2)])
        self.assertEqual([number for number, level in LEVELS.items() if level["challenge_value"] == 2], [6, 41])

    def test_the_rows_and_scripts_that_single_levels_keep(self):
        rows = LEVELS[145].record["layout"]
        self.assertEqual([len(row) for row in rows], [16] * (len(rows) - 1) + [15])
        self.assertIn("b", [row[-1] for row in rows[:-1]])
        for number in (7, 21, 41, 121, 161):
            scripts = sorted(key for key in LEVELS[number].record if key.startswith("chars_"))
            self.assertEqual(scripts, ["chars_en", "chars_es", "chars_pt"], number)

    def test_powers_and_boosters_are_offered_where_they_unlock(self):
        self.assertEqual({LEVELS[number].first_goal for number in (11, 25, 35, 43)}, {"ilusion"})
        self.assertTrue(LEVELS[125].has_bombs())
        for number in (32, 243):
            self.assertFalse(LEVELS[number].has_bombs() or LEVELS[number].first_goal == "ilusion")


if __name__ == "__main__":
    unittest.main()
