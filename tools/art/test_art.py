"""Checks the parts tool, and that the kit can be shared: unique ids and no dangling references."""

import re
import sys
import tempfile
import unittest
from collections import Counter
from pathlib import Path
from xml.etree import ElementTree

sys.dont_write_bytecode = True

from make_parts import draw, update
from shapes import KINDS

ART = Path(__file__).resolve().parents[2] / "art"


def ids(text):
    return [element.get("id") for element in ElementTree.fromstring(text).iter() if element.get("id")]


class ArtTest(unittest.TestCase):
    def test_parts_follow_the_clips(self):
        with tempfile.TemporaryDirectory() as folder:
            art = Path(folder)
            (art / "windows").mkdir()
            clip = art / "windows" / "clip.svg"
            part = art / "parts" / "card-80x40.svg"

            clip.write_text('<use href="../parts/card-80x40.svg#part"/>')
            self.assertTrue(update(art, check=True))
            self.assertFalse(part.exists())
            self.assertFalse(update(art, check=False))
            self.assertFalse(update(art, check=True))

            part.write_text("<svg/>")
            self.assertTrue(update(art, check=True))

            clip.write_text('<use href="../parts/cart-80x40.svg#part"/>')
            self.assertIn("no such part", update(art, check=False)[0])
            self.assertFalse(part.exists())

    def test_ids_are_unique_and_references_resolve(self):
        files = {f"../kit/{file.name}": file.read_text(encoding="utf-8") for file in (ART / "kit").glob("*.svg")}
        self.assertTrue(files)
        files.update({kind: draw(f"{kind}-300x200") for kind in KINDS})
        known = {name: ids(text) for name, text in files.items()}
        counts = Counter(identifier for found in known.values() for identifier in found)
        self.assertEqual([identifier for identifier, count in counts.items() if count > 1], ["part"])
        for name, text in files.items():
            for file, identifier in re.findall(r'(?:href="|url\()([^"#]*)#([^")]+)', text):
                self.assertIn(identifier, known[file or name], name)


if __name__ == "__main__":
    unittest.main()
