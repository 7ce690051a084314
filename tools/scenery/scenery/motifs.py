"""The library of drawn motifs, and their recolouring.

A motif is a child of <defs> in a file of art/scenery. "tree--pink" names the motif "tree" under the tint "pink";
tints can be chained and reach into every motif that the tinted one refers to.
"""

import re
from xml.etree import ElementTree

from . import svg
from .tints import recolour

_REFERENCE = re.compile(r'(href="#|url\(#)([\w-]+)')
_ID = re.compile(r' id="([\w-]+)"')
_COLOUR = re.compile(r"#[0-9a-f]{6}\b")


class Library:
    def __init__(self, folder):
        self._sources = {}
        for file in sorted(folder.glob("*.svg")):
            root = ElementTree.fromstring(re.sub(r' xmlns="[^"]*"', "", file.read_text(encoding="utf-8")))
            for element in root.find("defs"):
                name = element.get("id")
                if name in self._sources:
                    raise ValueError(f"{file.name}: there is another motif called {name}")
                self._sources[name] = ElementTree.tostring(element, encoding="unicode")

    def document(self, body, top, width, height):
        """A whole SVG document: `body` and the motifs it needs. Raises KeyError for an unknown motif."""
        known, definitions, unread = set(_ID.findall(body)), [], [body]
        while unread:
            for _, name in _REFERENCE.findall(unread.pop()):
                if name not in known:
                    known.add(name)
                    definitions.append(self._source(name))
                    unread.append(definitions[-1])
        return svg.document(top, width, height, "".join(definitions), body)

    def _source(self, name):
        if name not in self._sources:
            base, _, tint = name.rpartition("--")
            if not base:
                raise KeyError(f"no motif is called {name}")
            text = _COLOUR.sub(lambda colour: recolour(tint, colour[0]), self._source(base))
            text = _REFERENCE.sub(rf"\1\2--{tint}", text)
            self._sources[name] = _ID.sub(rf' id="\1--{tint}"', text)
        return self._sources[name]
