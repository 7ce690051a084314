"""Reads a Hunspell dictionary: stems, and the affix rules that inflect them."""

import re
from collections import defaultdict
from pathlib import Path
from typing import NamedTuple

FOLDER = Path("/usr/share/hunspell")

# Entries with one of these marks are misspellings, symbols, offensive or mere parts of compounds.
_UNWANTED_MARKS = ("FORBIDDENWORD", "KEEPCASE", "NOSUGGEST", "ONLYINCOMPOUND")


class Rule(NamedTuple):
    strip: str
    add: str
    flags: tuple


class Dictionary:
    """`unwanted_rule` (flag, affix, strip) tells the rules that are left out."""

    def __init__(self, name, encoding="utf-8-sig", unwanted_rule=lambda flag, affix, strip: False):
        self._unwanted_rule = unwanted_rule
        self._marks = {}
        self._rules = {"PFX": defaultdict(dict), "SFX": defaultdict(dict)}
        for line in (FOLDER / f"{name}.aff").read_text(encoding).splitlines():
            self._read_affix_line(line.split())
        self._unwanted = {self._marks[mark] for mark in _UNWANTED_MARKS if mark in self._marks}

        self.entries = []
        for line in (FOLDER / f"{name}.dic").read_text(encoding).splitlines()[1:]:
            stem, _, flags = re.split(r"\t| \w\w:", line)[0].strip().partition("/")
            if stem.isalpha():
                self.entries.append((stem, self._split_flags(flags)))

    def _split_flags(self, text):
        return tuple(re.findall("..", text) if self._marks.get("FLAG") == "long" else text)

    def _read_affix_line(self, fields):
        if len(fields) == 2:
            self._marks[fields[0]] = fields[1]
        elif len(fields) >= 5 and fields[0] in self._rules:
            kind, flag, strip, affix, condition = fields[:5]
            add, _, flags = affix.partition("/")
            if (add == "0" or add.isalpha()) and not self._unwanted_rule(flag, add, strip.strip("0")):
                rule = Rule(strip.strip("0"), add.strip("0"), self._split_flags(flags))
                pattern = re.compile(f"^{condition}" if kind == "PFX" else f"{condition}$")
                self._rules[kind][flag].setdefault(pattern, []).append(rule)

    def _matching_rules(self, kind, stem, flags):
        for flag in flags:
            for pattern, rules in self._rules[kind].get(flag, {}).items():
                if pattern.search(stem):
                    yield from rules

    def stems(self, prefixed=False):
        """(stem, flags) of the ordinary entries; with `prefixed`, of what their prefixes make too."""
        for stem, flags in self.entries:
            if self._unwanted.isdisjoint(flags):
                yield stem, flags
                if prefixed:
                    for rule in self._matching_rules("PFX", stem, flags):
                        yield rule.add + stem.removeprefix(rule.strip), flags

    def forms(self, stem, flags, depth=2):
        """The stem and all that its suffixes make of it."""
        if self._marks.get("NEEDAFFIX") not in flags and self._unwanted.isdisjoint(flags):
            yield stem
        if depth:
            for rule in self._matching_rules("SFX", stem, flags):
                if stem.endswith(rule.strip):
                    yield from self.forms(stem.removesuffix(rule.strip) + rule.add, rule.flags, depth - 1)
