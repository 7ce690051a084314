"""The words that the policy on offensive words refuses, in every form the lists make of them."""

import re
from pathlib import Path

from spelling import fold


class OffensiveWords:
    """Reads offensive_<code>.txt: "word/s" refuses those forms, "stem*" every word that begins so,
    "*part*" every word that holds it (compounds, derived words), and "!word" or "!stem*" keeps a good
    word that one of those would take. All of it acts on the tile spelling."""

    def __init__(self, language):
        self.path = Path(__file__).with_name(f"offensive_{language}.txt")
        self.exact, self.prefixes, self.parts = set(), [], []
        self.kept_exact, self.kept_prefixes = set(), []
        for entry in re.sub("#.*", "", self.path.read_text("utf-8")).split():
            kept = entry.startswith("!")
            body = entry.removeprefix("!")
            if not body.replace("/", "").strip("*").isalpha():
                raise ValueError(f"{self.path.name}: '{entry}' is not a word")
            if body.startswith("*") and body.endswith("*") and not kept:
                self.parts.append(fold(body.strip("*"), language))
            elif body.endswith("*"):
                (self.kept_prefixes if kept else self.prefixes).append(fold(body[:-1], language))
            else:
                stem, *endings = body.split("/")
                forms = {fold(stem + ending, language) for ending in ["", *endings]}
                (self.kept_exact if kept else self.exact).update(forms)

    def _kept(self, word):
        return word in self.kept_exact or word.startswith(tuple(self.kept_prefixes))

    def refuses(self, word):
        """Whether the policy refuses the word, given in tile spelling."""
        if word in self.exact:
            return True
        taken = word.startswith(tuple(self.prefixes)) or any(part in word for part in self.parts)
        return taken and not self._kept(word)
