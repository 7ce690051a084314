#!/usr/bin/python3
"""Checks the shipped level files."""

import json
import unittest

from levels import LANGUAGES, LEVEL_FOLDER, PLAYABLE, TOTAL, file_name, maker, rules
from levels.drawing import is_letter, is_moss, sides
from levels.progression import DEBUTS, boards, plans
from levels.set_pieces import set_pieces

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
        self.assertLessEqual(set(range(1, 31)), set(set_pieces()))
        # A board may be dealt mirrored, so a mirror image is no other board.
        drawn = {min(str(board.grid().rows), str(board.grid(mirrored=True).rows)) for board in boards()}
        self.assertEqual(len(drawn), len(boards()))

    def test_the_files_are_what_the_maker_writes(self):
        made = {number: maker.make(number, tuning).record() for number, tuning in maker.read_tunings().items()}
        self.assertEqual([number for number in made if made[number] != LEVELS[number].record], [])

    def test_no_twist_comes_before_its_debut(self):
        for debut, (twist, _) in DEBUTS.items():
            self.assertFalse([plan for plan in plans().values() if twist in plan.twists and plan.number < debut])

    def test_the_rules_catch_faults(self):
        open_rows = [[0, 0, 0, 0]] * 3
        faults = [
            ("letters stand apart", {"layout": [["A", "B", 0, "s"]] * 4}),
            ("every cell can be reached", {"layout": [[0, "x", 0, "s"]] * 4}),
            ("has a box, then a hole", {"layout": [["va", 0, 0, "s"]] + [["v", 0, 0, 0]] * 3}),
            ("box can be broken in turn", {"layout": [["x", "c", "c", "x"], [0, 0, 0, "s"]] + open_rows[1:]}),
            ("boxes goal can be met", {"goals": [{"type": "boxes", "amount": 1}]}),
            ("letter is in every bag", {"goals": [{"type": "chars", "amount": 3, "char": "ST"}]}),
            ("bombs can be dealt", {"max_bomb": 2}),
            ("Portuguese letters are in the bag", {"chars_pt": "LAROKOCORCA"}),
            ("word size is 0 or 3 to 7", {"word_size": 2}),
            ("rain has both a turn and pieces", {"rain_turn": 2}),
            ("rain has cells to land on", {"rain_turn": 2, "rain_pieces": 1, "layout": [["r", "s", "r", "r"]] * 4}),
            ("codes are in the grammar", {"layout": [[0, 0, 0, "s", "_"]] + open_rows}),
            ("codes are in the grammar", {"layout_de": [[0, "_", 0, "s"]] + open_rows}),
        ]
        for rule, change in faults:
            self.assertIn(rule, " ".join(rules.faults_of(rules.LevelFile(1, LEVELS[1].record | change))), change)

    def test_the_lessons_find_their_boards(self):
        shapes = {1: (7, 7, (3, 3)), 3: (11, 11, (5, 5)), 4: (15, 11, (7, 5)), 5: (13, 13, (6, 6)),
                  6: (9, 7, (0, 0)), 10: (11, 11, (5, 5))}  # fmt: skip
        for number, (width, height, start) in shapes.items():
            grid = LEVELS[number].grid
            self.assertEqual((grid.width, grid.height, grid.cells_of("s")), (width, height, [start]))
            self.assertEqual(grid.where(is_letter), [])
        for number in (1, 2, 3, 4, 6):
            self.assertTrue(all(LEVELS[number][f"chars_{language}"] for language in LANGUAGES))
        self.assertEqual([LEVELS[6].grid[cell] for cell in LEVELS[6].grid.where(is_moss)], ["r", "r"])
        self.assertEqual(LEVELS[6].grid.where(is_moss), [(2, 0), (0, 2)])
        self.assertEqual([number for number, level in LEVELS.items() if level["challenge_value"] == 2], [6, 41])

    def test_the_lessons_keep_their_scripts_goals_and_free_cells(self):
        # In the order of the languages: pt, en, es, de, fr.
        scripts = {
            1: ["LAROAOCORCA", "HOTTETCATPE", "MARAOASERUN", "EINTENISTBI", "EAUSLUDESSEL"],
            3: ["MICOMOLAHAMAGICO", "FUELFOODAY", "MICOMOLACOMER", "BISTINTRIKNTB", "LOUPJEPOULE"],
            4: ["OUR ATS SLBOTDUOA", "G LDTEA SLELMABTTAC", "TRO ALS SLBOTDUOA", "BR TALD MORGEN", "LI NURS MERCI"],
            6: ["MAREIAOLA", "SEAUNALT", "SEROLAS", "EISSENESS", "MEROUCHES"],
        }
        for number, given in scripts.items():
            self.assertEqual([LEVELS[number][f"chars_{language}"] for language in LANGUAGES], given, number)
        lessons = {1: [(2, 3), (4, 3), (2, 2), (2, 4)], 3: [(5, 3), (5, 4), (5, 6)], 4: [(6, 5), (8, 5), (9, 5)],
                   6: [(1, 0), (0, 1)]}  # fmt: skip
        for number, cells in lessons.items():
            level = LEVELS[number]
            self.assertEqual([level.grid[cell] for cell in cells], ["0"] * len(cells), number)
            near = {side for cell in cells for side in sides(cell)}
            self.assertFalse([side for side in near if is_letter(level.grid[side])], number)
            self.assertFalse(level["max_ilusion"] or level["max_bomb"] or level["frogs"], number)
        self.assertFalse(LEVELS[1]["rain_turn"] or LEVELS[3]["rain_turn"])
        self.assertEqual(LEVELS[1].grid.where(lambda code: code not in "0sx"), [])
        self.assertEqual([LEVELS[number]["stars_points"] for number in (1, 11)], [[400, 600, 700], [1250, 2500, 5000]])
        goals = {10: [{"type": "points", "amount": 2800}], 11: [{"type": "ilusion", "amount": 5}]}
        self.assertEqual({number: LEVELS[number].goals for number in goals}, goals)
        for number, letters in ((5, "JZQXZX"), (10, " ")):
            self.assertEqual(LEVELS[number]["chars"], letters)
            self.assertFalse([key for key in LEVELS[number].record if key.startswith("chars_")])

    def test_the_rows_and_scripts_that_single_levels_keep(self):
        self.assertEqual([number for number, level in LEVELS.items() if "layout_de" in level.record], [81])
        rows = LEVELS[145].record["layout"]
        self.assertEqual([len(row) for row in rows], [16] * (len(rows) - 1) + [15])
        self.assertIn("b", [row[-1] for row in rows[:-1]])
        for number in (7, 21, 41, 121, 161):
            scripts = sorted(key for key in LEVELS[number].record if key.startswith("chars_"))
            self.assertEqual(scripts, ["chars_en", "chars_es", "chars_pt"], number)
        # A blank or two in the first hand of level 8 spelled a word that broke all four boxes at once.
        hands = [LEVELS[8][f"chars_{language}"] for language in LANGUAGES]
        self.assertTrue(all(len(hand) == 6 and hand.isalpha() for hand in hands), hands)

    def test_powers_and_boosters_are_offered_where_they_unlock(self):
        self.assertEqual({LEVELS[number].first_goal for number in (11, 25, 35, 43)}, {"ilusion"})
        self.assertTrue(LEVELS[125].has_bombs())
        for number in (32, 243):
            self.assertFalse(LEVELS[number].has_bombs() or LEVELS[number].first_goal == "ilusion")


if __name__ == "__main__":
    unittest.main()
