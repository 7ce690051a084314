"""Tints: what turns jade foliage pink, lilac stone red, or a whole motif into a far silhouette."""

from .svg import mix

_CONTACT_SHADOW = "#045a5c"


def _leaves(colours):
    """Maps the jade in which all foliage is drawn to another ramp, darkest first."""
    under, mid, light, glint = colours.split()
    return {"#11605a": under, "#1d8e5b": mid, "#47b85a": light, "#9be06a": glint,
            "#2c9d5b": mix(mid, light, 0.35), "#1b865b": mix(mid, under, 0.17),
            "#69c860": mix(light, glint, 0.4), "#3cae5a": mix(light, mid, 0.25)}


def _stone(colours):
    return dict(zip(("#625a8c", "#9490b2", "#cbc6d4"), colours.split()))


def _crystal(colours):
    return dict(zip(("#1a7fa0", "#35dcc0", "#c8fff0"), colours.split()))


_SWAPS = {
    "night": _leaves("#10304c #0d4558 #115e64 #1d7c72"),
    "deep": _leaves("#0d4556 #10665f #1b8a6b #45b27a"),
    "lime": _leaves("#23784f #52ac40 #92d442 #dcf578"),
    "olive": _leaves("#35644a #6c943a #aec23f #ecea74"),
    "gold": _leaves("#a64d38 #ea8a26 #fbbf35 #fff08e"),
    "pink": _leaves("#7c2c78 #cf4890 #f77cad #ffcbd8"),
    "blush": _leaves("#b8589a #ee92bc #ffc4da #fff2f4"),
    "plum": _leaves("#3f1c58 #62266e #93358a #c4549c"),
    "flame": _leaves("#7a2848 #d23f3a #ff7a36 #ffc35a"),
    "rust": _leaves("#3c2048 #57305a #863c56 #b85450"),
    "agave": _leaves("#27566a #348a80 #5fbf9e #b4ecc0"),
    "tea": _leaves("#2a6478 #37947e #6cc88e #c8f2a8"),
    "slate": _leaves("#223f6c #2a5a80 #3a8690 #62b4a4"),
    "violet": _leaves("#2a2358 #4a3690 #7654c0 #b08cf0"),
    "gloom": _leaves("#171438 #221c50 #342a70 #4c3c94"),
    "glow": _leaves("#1c4c7c #1c90a4 #35dcc0 #c8ffd8"),
    "frost": _leaves("#4c48a0 #8c8cd8 #d0dcfc #ffffff"),
    "indigo": _leaves("#1e1c50 #28306c #38508c #5878b0"),
    "sandstone": _stone("#a2605c #dca070 #fbd9a0"),
    "redrock": _stone("#63304f #b04c44 #ee8c54"),
    "cavern": _stone("#2a2358 #54409a #8a6cd0"),
    "abyss": _stone("#171438 #2a2360 #41348a"),
    "twilight": _stone("#44348c #8468cc #b89cf0"),
    "scorched": _stone("#44244c #7c3850 #ac5048"),
    "rosy": {"#ffffff": "#fff0f6", "#dcf0fa": "#f6c9dc", "#a4c8e8": "#c8a4d4", "#c8e4f6": "#f0b8d4"},
    "amethyst": _crystal("#7a34b0 #d070f0 #ffd8ff"),
    "amber": _crystal("#d0682c #ffc23c #fff6b8"),
    "ice": _crystal("#6080d8 #a4d4fa #f4fcff"),
    "onsand": {_CONTACT_SHADOW: "#a8644c"},
    "ongold": {_CONTACT_SHADOW: "#6c5410"},
    "onplum": {_CONTACT_SHADOW: "#4a2160"},
    "ondark": {_CONTACT_SHADOW: "#14103a"},
    "onsnow": {_CONTACT_SHADOW: "#4c44a8"},
    "ongrass": {},
}


def haze(colour, share):
    """The name of the tint that moves every colour `share` of the way to `colour`."""
    return f"haze_{colour[1:]}_{round(share * 100)}"


def recolour(tint, colour):
    if tint.startswith("haze_"):
        _, target, percent = tint.split("_")
        return mix(colour, "#" + target, int(percent) / 100)
    return _SWAPS[tint].get(colour, colour)
