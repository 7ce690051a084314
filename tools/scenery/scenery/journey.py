"""The plan of the map: for each section its landmark, the course of its path, its water and its lower edge."""

from typing import NamedTuple


class Route(NamedTuple):
    """A course from the bottom of a section to its top; it is mirrored and bent to suit each section."""

    site: tuple  # the foot of the landmark
    knots: tuple
    river: tuple  # where water may run from the site to the far side
    crosses_site: bool = False


def _points(text):
    return tuple(tuple(map(int, pair.split(","))) for pair in text.split())


def _route(site, knots, river, crosses_site=False):
    return Route(_points(site)[0], _points(knots), _points(river), crosses_site)


ROUTES = {
    "hook": _route("555,305", "560,600 555,525 450,480 300,475 170,430 150,335 255,265 305,185 215,95 220,0",
                   "555,310 420,365 295,370 205,300 120,215 -60,200"),
    "loop": _route("515,400", "530,600 490,535 350,525 220,500 150,400 165,280 225,170 340,105 480,85 540,0",
                   "515,400 380,400 270,340 150,340 60,400 -60,390"),
    "sweep": _route("565,510", "250,600 285,525 195,455 140,355 215,265 360,220 520,205 615,150 560,70 530,0",
                    "565,510 440,470 340,350 290,230 190,130 -60,140"),
    "zigzag": _route("590,380", "230,600 260,540 350,490 325,405 190,380 135,300 215,235 340,195 345,105 240,65 215,0",
                     "590,390 480,400 370,310 220,305 100,330 -60,300"),
    "hairpin": _route("545,265", "220,600 270,545 410,540 550,530 625,460 545,390 400,385 270,360 185,275 200,170 "
                      "265,90 265,0", "545,270 410,280 310,210 190,210 80,170 -60,200"),
    "ring": _route("400,405", "560,600 515,535 370,520 215,500 130,400 125,265 185,145 310,95 450,75 500,0",
                   "400,410 520,400 610,340 700,330 820,280"),
    "crook": _route("555,520", "240,600 215,520 160,425 205,325 330,250 480,222 610,195 600,100 460,85 320,75 255,0",
                    "555,520 440,480 330,420 190,390 70,330 -60,350"),
    "wave": _route("560,280", "540,600 590,525 540,445 420,450 310,510 185,485 150,385 235,300 290,205 215,100 230,0",
                   "560,285 430,300 350,260 240,240 110,220 -60,260"),
    "gate": _route("235,315", "220,600 270,545 400,545 540,535 630,470 560,405 425,415 295,410 235,330 235,200 "
                   "275,85 400,85 510,70 550,0", "820,250 690,260 590,240", True),
    "porch": _route("530,520", "530,600 530,520 530,400 515,280 420,255 320,330 200,380 120,300 150,190 270,130 "
                    "410,105 510,70 540,0", "-60,500 100,510 250,500", True),
    "bridge": _route("400,330", "500,600 445,540 300,530 170,495 130,400 200,335 300,330 500,330 595,315 640,220 "
                     "565,135 430,110 300,80 260,0", "-60,170 110,215 280,205 385,245 400,330 425,415 590,445 820,480",
                     True),
    "summit": _route("380,255", "220,600 235,550 360,550 500,545 620,510 620,425 490,430 350,445 210,440 150,370 "
                     "240,335 335,335 380,270", "", True),
}


class Stop(NamedTuple):
    landmark: str
    route: str
    water: str  # "dry", "pond", "bay" (open to the side), "river" (a pond that drains across) or "brook"
    edge: str  # what the path crosses on entering: "open", "ledge" or "stream"


STOPS = tuple(Stop(*row.split()) for row in """
    tamarin-hut      hook    dry   open
    hollow-log       sweep   dry   open
    mushroom-ring    ring    dry   stream
    root-gate        gate    brook open
    frog-pond        zigzag  pond  ledge
    giant-kapok      loop    dry   open

    jetty            wave    bay   ledge
    footbridge       bridge  brook open
    lily-lagoon      crook   bay   open
    waterwheel       hook    river ledge
    rapids           sweep   river open
    waterfall        loop    river open

    owl-temple       hairpin dry   ledge
    arch             porch   dry   open
    sundial          ring    dry   ledge
    stepwell         wave    dry   stream
    fallen-colossus  crook   dry   open
    sun-gate         gate    brook ledge

    stilt-village    loop    bay   ledge
    shipwreck        sweep   bay   stream
    turtle-beach     hairpin brook open
    sea-arch         zigzag  bay   stream
    tide-pools       ring    river open
    lighthouse       wave    bay   stream

    cave-mouth       hook    dry   ledge
    lantern-ferry    crook   river open
    geode            sweep   dry   ledge
    mushroom-tower   hairpin dry   stream
    mirror-lake      ring    pond  open
    root-stair       loop    dry   open

    basket-lift      sweep   dry   ledge
    tree-house       loop    dry   open
    honeycombs       wave    dry   ledge
    macaw-roost      crook   dry   open
    fruit-market     hairpin dry   ledge
    giant-orchid     ring    dry   open

    rope-bridge      bridge  brook ledge
    hot-springs      zigzag  dry   open
    geyser           sweep   dry   ledge
    cliff-dwellings  hook    dry   open
    forge            crook   river ledge
    crater           loop    river stream

    bamboo-gate      porch   brook ledge
    windmill         wave    dry   ledge
    tea-house        ring    dry   stream
    cableway         hairpin bay   ledge
    bell-tower       zigzag  dry   ledge
    balloon-dock     sweep   bay   open

    sentinels        gate    dry   ledge
    frozen-falls     hook    river open
    nest-village     crook   dry   ledge
    library          loop    dry   stream
    observatory      wave    dry   ledge
    moon-throne      summit  dry   open
""".splitlines() if row.strip())

SUMMIT = len(STOPS)

# Above the summit there is only sky, but the sections there have files, so they need a course as well.
_SKY_ROUTES = ("hook", "sweep", "ring", "zigzag", "loop", "wave", "hairpin", "crook")


def stop_of(section):
    if section <= SUMMIT:
        return STOPS[section - 1]
    return Stop("balloon", _SKY_ROUTES[section % len(_SKY_ROUTES)], "dry", "open")
