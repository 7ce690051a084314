"""The nine regions: their palettes, and what grows in them."""

from dataclasses import dataclass

SECTIONS_PER_REGION = 6


@dataclass(frozen=True)
class Region:
    """Every field but the first four is a list of words: colours, or motifs to pick from."""

    name: str
    shadow: str  # the colour of cast shadows
    shadow_tint: str
    paving: str  # "earth", "flags" or "planks"
    ground: list  # one colour for each section
    light: list  # sunlit patches, tufts
    shade: list  # the inner and the outer band along the sides
    path: list  # rim, bed, middle
    water: list  # bank, foam, shallow, middle, deep
    rock: list  # of its ledges: crevice, shaded face, lit face, glint
    frame: list  # dark masses along the sides
    backing: list  # behind a landmark
    trees: list
    bushes: list
    flowers: list
    shore: list
    afloat: list
    air: list  # the longer the list, the more of them fly
    hanging: list  # from its ledges
    wildlife: list
    stairside: list  # to either side of its steps
    carpet: list  # covers the ground


def _region(name, shadow, shadow_tint, paving, **lists):
    lists.setdefault("carpet", "")
    return Region(name, shadow, shadow_tint, paving, **{key: words.split() for key, words in lists.items()})


_EARTH = "#e6b068 #fde39e #fff0be"
_RIVER = "#8a4f4c #e2fff2 #62e3d4 #2fc6d6 #17a2cc"

REGIONS = (
    _region("Fern Floor", "#045a5c", "ongrass", "earth",
            ground="#7cc846 #62b848 #4aa850 #58b048 #6cc04a #52ac48", light="#dcf578 #3c9c48",
            shade="#12805c #10665f", path=_EARTH, water=_RIVER, rock="#4c2c50 #7c4c52 #b9784a #e2a562",
            frame="leaf-mound--night leaf-mound--deep crown--night crown--deep", backing="crown--deep crown--night",
            trees="tree tree--lime tree--deep tree tree-fern tree-fern--lime",
            bushes="fern fern--lime fern--lime fern bush bush--lime monsteras rocks stump roots fiddleheads",
            flowers="toadstools toadstools white-daisies pink-daisies sprig--lime snail",
            shore="reeds rocks fern--lime",
            afloat="lily-pad lotus lily-pad", air="blue-butterfly gold-butterfly mote", hanging="vine",
            wildlife="frog perched-toucan tamarin", stairside="rocks"),
    _region("Rainbow River", "#045a5c", "ongrass", "earth",
            ground="#84d058 #9ad650 #6cc866 #8cd04c #72c858 #94ce48", light="#eef88a #47b050",
            shade="#1c9468 #0d6462", path=_EARTH, water=_RIVER, rock="#57305a #96585e #d89a68 #f8cf96",
            frame="leaf-mound--deep leaf-mound crown--deep palm-top--deep", backing="crown--deep crown",
            trees="palm--lime palm--lime palm palm tree--pink tree--lime",
            bushes="banana banana--lime heliconias flower-bush bromeliad rocks--sandstone bush--lime",
            flowers="white-daisies pink-daisies blue-daisies sprig", shore="reeds reeds rocks reeds",
            afloat="lily-pad lotus lotus wet-rock", air="blue-butterfly gold-butterfly dragonfly", hanging="vine",
            wildlife="frog perched-toucan turtle", stairside="rocks"),
    _region("Golden Ruins", "#8c4430", "ongold", "flags",
            ground="#c4c040 #dab93a #e4b840 #bcc244 #d4b23c #e0ac3a", light="#fbe262 #a39a38",
            shade="#5c9c3c #14785c", path="#d89850 #fde39e #fff0be", water="#9c5848 #e2fff2 #6ce6c8 #30c4b0 #1aa0a0",
            rock="#66365a #c07a48 #eab256 #ffdf90",
            frame="leaf-mound--deep crown--deep crown--olive leaf-mound--night",
            backing="crown--deep crown--deep crown--night",
            trees="tree--gold tree--gold tree--olive tall-column tree--gold broken-arch",
            bushes="broken-column rubble rosette--gold fern--olive bush--olive brazier bush--gold urns",
            flowers="fallen-leaves pink-daisies flagstones sprig--gold", shore="reeds rubble",
            afloat="lily-pad lotus", air="blue-butterfly mote", hanging="vine",
            wildlife="perched-toucan tamarin", stairside="brazier"),
    _region("Mangrove Coast", "#a8644c", "onsand", "planks",
            ground="#f6d48c #fadc9c #ffe2a4 #f8d694 #f6cf90 #fad898", light="#fff6d0 #b8b858",
            shade="#d8b060 #58a874", path="#8a4a3e #e9b068 #f9d494", water="#e0b070 #ffffff #86f0d8 #3fd6c8 #1ca4c4",
            rock="#7a4860 #bc7c68 #f0b884 #ffe6ae",
            frame="palm-top--deep crown--deep palm-top leaf-mound--deep", backing="crown--deep crown",
            trees="mangrove mangrove--lime palm--lime palm mangrove",
            bushes="driftwood coconuts rock--sandstone rosette--lime banana--lime coral flower-bush",
            flowers="shell starfish conch crab sprig--lime", shore="rock--sandstone coral shell",
            afloat="wet-rock--sandstone fish fish", air="gull", hanging="vine",
            wildlife="turtle beached-boat", stairside="barrel"),
    _region("Firefly Hollows", "#14103a", "ondark", "earth",
            ground="#6a48a8 #54489f #7446a4 #5c44a4 #46489c #6448a4", light="#a684e8 #3c94b4",
            shade="#3c2c7c #221c50", path="#8468c4 #c4b0f0 #dcd0fa", water="#2a2358 #c8fff0 #35dcc0 #22a8b8 #1c6ca0",
            rock="#1c1846 #3e3080 #6a50b0 #a488e4",
            frame="crag--abyss leaf-mound--gloom crag--abyss crown--gloom", backing="crown--gloom",
            trees="tall-glowcap tall-glowcap--amethyst stalagmites--cavern stalagmites--twilight tree-fern--glow",
            bushes="crystals crystals--amethyst glowcaps glowcaps--amber fern--glow rock--cavern fern--violet",
            flowers="glowcap glowcap--amethyst shard shard--amethyst sprig--glow",
            shore="crystals rock--cavern glowcaps",
            afloat="wet-rock--cavern firefly", air=" ".join(["firefly"] * 12), hanging="glow-worms",
            wildlife="frog owl", stairside="crystals"),
    _region("Blossom Canopy", "#045a5c", "ongrass", "planks",
            ground="#92cc48 #7cc250 #a4d04c #84c456 #9cce48 #78be54", light="#e4f680 #4aa044",
            shade="#2c9058 #10665f", path="#8a4a3e #e9b068 #f9d494", water=_RIVER,
            rock="#43284f #74403f #b9784a #e9b068",
            frame="crown--plum crown--pink leaf-mound--plum crown--plum", backing="crown--deep",
            trees="tree--pink tree--blush bough--pink bough--blush bough--lime",
            bushes="bush--pink bush--blush orchids bromeliad bush--lime orchids--amethyst bush--lime",
            flowers="petals petals pink-daisies white-daisies", shore="orchids",
            afloat="lotus", air="petals blue-butterfly gold-butterfly", hanging="vine",
            wildlife="perched-macaw tamarin", stairside="orchids", carpet="treetop"),
    _region("Ember Canyon", "#4a2160", "onplum", "earth",
            ground="#ea8c48 #e48850 #ee9648 #e07c44 #d46a44 #c45a44", light="#ffc064 #b4583c",
            shade="#b0483f #6c3456", path="#cc7c50 #ffd49c #ffe6bc", water="#57305a #fff0a0 #ffc83c #ff8c2e #e8502c",
            rock="#4a2450 #963f48 #dc6c44 #ffb070",
            frame="crag--scorched leaf-mound--rust crown--rust", backing="crown--rust",
            trees="tree--flame tree--flame basalt cactus hoodoo",
            bushes="rosette--agave rosette--agave rock--redrock vent prickly-pear basalt-stumps bush--flame",
            flowers="cracks sprig--agave stones--redrock cracks", shore="basalt-stumps rock--redrock",
            afloat="crust", air="ember ember ember", hanging="roots-dangling",
            wildlife="tawny-owl turtle", stairside="brazier"),
    _region("Cloud Terraces", "#2f5f86", "ongrass", "flags",
            ground="#74c89c #84d0a0 #68c29c #7ccab0 #70c4a4 #88ceb8", light="#dcf8c0 #3c9c88",
            shade="#44a098 #2f6f8c", path="#d8b098 #fcecd4 #fffaee", water="#4c6494 #ffffff #d8f2f8 #b0dff2 #8cc8ee",
            rock="#2f4878 #5c78a4 #9cb8d0 #dceef4",
            frame="cloud cloud cloud--rosy crown--slate", backing="crown--slate",
            trees="bamboo-grove--lime bamboo-grove--tea tree--blush bamboo-grove--lime pennant-pole",
            bushes="tea-rows--tea tea-rows--tea tea-rows--lime stone-lantern bush--blush rocks bush--tea",
            flowers="white-daisies pink-daisies petals sprig--tea", shore="cloud cloud--rosy",
            afloat="wisp wisp gull", air="gull petals", hanging="vine",
            wildlife="tamarin tawny-owl", stairside="stone-lantern"),
    _region("Owls' Peak", "#4c44a8", "onsnow", "flags",
            ground="#ccd6fa #c4d2fa #bcc2f4 #b4b8ee #a8a8e8 #9c98e0", light="#ffffff #8c88d4",
            shade="#7468c0 #443c90", path="#c8a080 #ffe8b8 #fff6dc", water="#5c58b0 #ffffff #d4f2ff #a4d8fa #7cb4f0",
            rock="#28245e #504898 #8478cc #c4c4f4",
            frame="dark-pines dark-pines dark-pines crag--abyss", backing="dark-pines",
            trees="pine--slate pine--indigo pine--slate pine--agave",
            bushes="snow-rock bush--frost lamp-post crystals--ice sapling--slate snow-rock",
            flowers="feather shard--ice snowdrift tracks", shore="snow-rock crystals--ice",
            afloat="floe", air=" ".join(["snowflake"] * 8), hanging="icicles",
            wildlife="owl tawny-owl snow-owl", stairside="lamp-post"),
)


def region_of(section):
    return REGIONS[min((section - 1) // SECTIONS_PER_REGION, len(REGIONS) - 1)]
