#!/usr/bin/env python3
"""Splits the memory of the real window, as window_bench.py runs it (Xvfb, Mesa's software GL, 540x960), between
the GL driver, the system's libraries and the game's own caches: a player at level 24 is launched to the map under
heaptrack and takes the day's prize, and the live heap is read on the map, or in level 24 at rest with --level; with
--floor, a way of the floor is read instead, its program counted as the game.

    tools/bench/heap_split.py [--build build/release] [--level | --floor NAME] [--keep DIR] [--plain]
    tools/bench/heap_split.py --from DIR

The program is stopped with SIGKILL where it stands, so that what heaptrack counts as never freed is the heap live
there. A live block is the GL driver's (Mesa, gallium, LLVM), SDL's or X11's where one of them is on its backtrace
before the game's own code, whoever called them; else the game's, where the game's code is on it, by the cache that
its backtrace passes through, also when a library made the block for it (cairo's pixels, librsvg's documents); else
that of the library that made it. The mappings of /proc/PID/smaps, read in the same second, give the resident memory
by kind: files (libraries, the program, fonts), the heaps, the stacks, code that the driver compiled and the other
anonymous mappings, which hold the blocks of 1 MiB and more; gdb asks the C library for its own totals. Under
heaptrack the process also holds heaptrack's records, so its resident memory is larger than the window benchmark's;
--plain reads the mappings without heaptrack. --keep keeps what was read, for --from to analyse again.

Prints MiB on standard output; --json gives the figures as JSON instead.
"""

import argparse
import collections
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_bench  # noqa: E402

MIB = 1024 * 1024

# Libraries by the group that a block goes to, matched on the file name of the module.
LIBRARY_GROUPS = [
    ("GL driver", r"libgallium|_dri\.so|libLLVM|libGLX|libGL\.so|libglapi|libGLdispatch|libEGL|libgbm|libdrm"
                  r"|libelf|libz3|libsensors|libedit|libexpat"),
    ("SDL", r"libSDL2"),
    ("X11", r"libX|libxcb|libxshmfence"),
    ("fontconfig and freetype", r"libfontconfig|libfreetype"),
    ("pango and harfbuzz", r"libpango|libharfbuzz|libfribidi|libthai|libdatrie"),
    ("glib and gio", r"libglib|libgio|libgobject|libgmodule"),
    ("cairo and pixman", r"libcairo|libpixman"),
    ("librsvg and libxml2", r"librsvg|libxml2"),
    ("pictures", r"libpng|libjpeg|libgdk_pixbuf|libwebp|libtiff"),
    ("sqlite", r"libsqlite"),
    ("transfer and TLS", r"libcurl|libssl|libcrypto|libnghttp|libssh|libgnutls|libidn|libpsl|librtmp|libldap"
                         r"|libgssapi|libkrb5|libk5crypto|libbrotli|libzstd"),
    ("sound", r"libpulse|libasound|libsndfile|libvorbis|libogg|libopus|libFLAC|libmpg123"),
    ("desktop services", r"libsecret|libnotify|libdbus|libsystemd"),
    ("the dynamic loader", r"ld-linux"),
]

# The holders of the blocks that they make, whoever asks them.
DRIVERS = ("GL driver", "SDL", "X11")

# Neither the holder nor the maker of a block: the allocation functions and the containers of the standard library.
PASSING = re.compile(r"/libc\.so|/libstdc\+\+|/libgcc_s|/libm\.so|heaptrack")

# The game's caches, by a function on the backtrace and, where given, the library that made the block; the first that
# matches wins. The caches of art are inlined into Leaf::draw.
GAME_CACHES = [
    ("art rasters (the cache of a screen's art, and the art drawn ahead)", r"RasterCache|vec::Leaf::draw",
     ("cairo and pixman",)),
    ("librsvg's documents of art drawn lately", r"Documents::find|vec::Leaf::draw", ("librsvg and libxml2",)),
    # The art drawn ahead, held packed.
    ("art rasters (the cache of a screen's art, and the art drawn ahead)", r"vec::Leaf::draw", None),
    ("parsed SVG files", r"vec::SvgFile::", None),
    ("clips read (blueprints and leaves)", r"ClipLibrary|BlueprintReader|vec::Leaf::Leaf|Blueprint", None),
    ("the map's section pictures not yet shown", r"SectionPictures|ormelin::.*load\(int, int\)", None),
    ("the loading screen's backdrop", r"LoadingBackdrop", None),
    ("the busy view's fading picture", r"DataLoaderView", None),
    ("the compositor's frame and layers", r"vec::Compositor", None),
    ("level buttons drawn, not yet shown", r"MobileLevelButtonView", None),
    ("pictures decoded (bitmaps)", r"decodePicture|loadPicture|halvePicture|fitPictureToScreen|PictureSet"
                                   r"|ResultPictures|AssetManager|ImageLibrary", None),
    ("art drawn into bitmaps", r"vec::Rasterize|PartwiseRaster|vec::Canvas|vec::Picture|BitmapFactory", None),
    ("fonts and text layouts", r"vec::text::|useShippedFonts|TextField|FontStyle|Fonts", None),
    ("the dictionary", r"Dictionary|WordsModel|WordsController", None),
    ("level data", r"LevelData|LevelModel|LevelReader|levels?::|Level[A-Z][A-Za-z]*Model|LevelsModel", None),
    ("language texts", r"LanguageData|Language[A-Z]|language::", None),
    ("the save data and the store", r"Database|Statement|storage::|Store|Save|Profile", None),
    ("transfers", r"net::|http::|Transfer", None),
    ("sounds", r"audio::|Sound|Mixer", None),
    ("the display tree", r"DisplayObject|Container|Sprite|MovieClip|Quad|Button|Stage", None),
]


def mib(value):
    return round(value / MIB, 1)


def group_of_module(module):
    if not module:
        return None
    for group, pattern in LIBRARY_GROUPS:
        if re.search(pattern, os.path.basename(module)):
            return group
    return None


def read_leaks(text):
    """The backtraces of the blocks never freed: a list of (bytes, calls, frames), each frame (function, module)."""
    leaks = []
    current = None
    for line in text.splitlines():
        header = re.match(r"^([\d.]+)([KMGT]?)B? leaked over (\d+) calls from", line)
        if header:
            number, unit, calls = header.groups()
            factor = {"": 1, "K": 1000, "M": 1000 ** 2, "G": 1000 ** 3, "T": 1000 ** 4}[unit]
            current = [float(number) * factor, int(calls), []]
            leaks.append(current)
        elif current is not None and re.match(r"^  \S", line):
            current[2].append([line.strip(), None])
        elif current is not None and line.startswith("    in ") and current[2]:
            current[2][-1][1] = line[len("    in "):].strip()
        elif not line.strip():
            current = None
    # An inlined frame has no module of its own: it is in that of the frame that holds it.
    for leak in leaks:
        frames = leak[2]
        for index in range(len(frames) - 1, -1, -1):
            if frames[index][1] is None and index + 1 < len(frames):
                frames[index][1] = frames[index + 1][1]
    return leaks


def holder(frames, game):
    """The group and, for the game's own, the cache that a block goes to."""
    in_game = [index for index, (function, module) in enumerate(frames) if module == game]
    before_game = frames[:in_game[0]] if in_game else frames
    groups = [group_of_module(module) for function, module in before_game if module and not PASSING.search(module)]
    for group in DRIVERS:
        if group in groups:
            return group, None
    if not in_game:
        known = [module for function, module in frames if module and not PASSING.search(module) and module != "??"]
        return next((group for group in groups if group), os.path.basename(known[0]) if known else "unknown"), None
    functions = [frames[index][0] for index in in_game]
    maker = next((group for group in groups if group), None)
    for name, pattern, makers in GAME_CACHES:
        if (makers is None or maker in makers) and any(re.search(pattern, function) for function in functions):
            return "the game", name
    return "the game", "other: " + functions[0][:90]


def resolve_modules(leaks, maps):
    """Gives the frames that heaptrack could not place the module that held their address."""
    for size, calls, frames in leaks:
        for frame in frames:
            if frame[1] in (None, "??") and frame[0].startswith("0x"):
                address = int(frame[0], 16)
                frame[1] = next((name for start, end, name in maps if start <= address < end), "??")
            if frame[1] and frame[1] != "??":
                frame[1] = os.path.realpath(frame[1])


def read_maps(pid):
    maps = []
    for line in open(f"/proc/{pid}/maps"):
        fields = line.split(maxsplit=5)
        if len(fields) == 6 and fields[5].startswith("/"):
            start, end = (int(value, 16) for value in fields[0].split("-"))
            maps.append((start, end, fields[5].strip()))
    return maps


def smaps(pid):
    """Resident KiB of the process's mappings, by kind."""
    kinds = collections.Counter()
    libraries = collections.Counter()
    lines = open(f"/proc/{pid}/smaps").read().splitlines()
    mapping = None
    previous_end = None
    guard_before = False
    for line in lines:
        head = re.match(r"^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \d+\s*(.*)$", line)
        if head:
            start, end, permissions, name = int(head[1], 16), int(head[2], 16), head[3], head[4].strip()
            guard_before = mapping is not None and mapping["permissions"].startswith("---") and previous_end == start
            mapping = {"start": start, "end": end, "permissions": permissions, "name": name,
                       "guarded": guard_before}
            previous_end = end
            continue
        if mapping is None or not line.startswith("Rss:"):
            continue
        rss = int(line.split()[1])
        name, permissions = mapping["name"], mapping["permissions"]
        size = mapping["end"] - mapping["start"]
        if name.startswith("/SYSV") or name.startswith("/memfd"):
            kinds["shared memory (the display's images)"] += rss
        elif name.startswith("/"):
            if "heaptrack" in name:
                kinds["heaptrack's library"] += rss
            else:
                kinds["files (libraries, the program, fonts)"] += rss
                libraries[os.path.basename(name)] += rss
        elif name == "[heap]":
            kinds["the main heap"] += rss
        elif name == "[stack]" or (mapping["guarded"] and size in (8 * MIB, 8 * MIB + 4096) and "w" in permissions):
            kinds["stacks"] += rss
        elif name.startswith("[anon:") or name == "":
            if "x" in permissions:
                kinds["anonymous, executable (code compiled by the GL driver)"] += rss
            elif mapping["start"] % (64 * MIB) == 0:
                kinds["the other threads' heaps"] += rss
            else:
                kinds["anonymous, other (large blocks, the driver's own mappings)"] += rss
        else:
            kinds[name] += rss
    return kinds, libraries


def malloc_info(pid, log):
    """The C library's own totals, asked for through gdb; None where gdb cannot attach."""
    if not shutil.which("gdb"):
        return None
    size_before = os.path.getsize(log)
    subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", "call (int) malloc_info(0, stderr)",
                    "-ex", "call (int) fflush(0)"], capture_output=True, text=True, timeout=60)
    with open(log) as lines:
        lines.seek(size_before)
        text = lines.read()
    totals = {}
    for kind, count, size in re.findall(r'<total type="(\w+)" count="(\d+)" size="(\d+)"/>', text):
        totals[kind] = {"count": int(count), "mib": mib(int(size))}
    system = re.findall(r'<system type="current" size="(\d+)"/>', text)
    inuse = re.findall(r'<aspace type="total" size="(\d+)"/>', text)
    if system:
        totals["arenas, current"] = mib(int(system[-1]))
    if inuse:
        totals["address space"] = mib(int(inuse[-1]))
    return totals


def is_program(pid, program):
    try:
        return os.path.realpath(f"/proc/{pid}/exe") == os.path.realpath(program)
    except OSError:
        return False


def children(pid):
    with open(f"/proc/{pid}/task/{pid}/children") as found:
        return [int(child) for child in found.read().split()]


def launch(command, display, log, program, plain):
    """A program started under heaptrack in a window, with the pid of the program itself rather than heaptrack's."""
    if plain:
        window = window_bench.Window(command, display, log)
        window.heaptrack = window.process
        return window
    window = window_bench.Window(["heaptrack", "-o", os.path.join(os.path.dirname(log), "heap"), *command], display,
                                 log)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        found = next((child for child in children(window.pid) if is_program(child, program)), None)
        if found:
            window.heaptrack, window.pid = window.process, found
            return window
        time.sleep(0.05)
    raise RuntimeError("the program did not start under heaptrack")


def read_live_blocks(window, work):
    """Stops the program where it stands and gives heaptrack's list of the blocks never freed."""
    os.kill(window.pid, signal.SIGKILL)
    window.heaptrack.wait(120)
    recorded = [name for name in os.listdir(work) if name.startswith("heap.")]
    if not recorded:
        raise RuntimeError("heaptrack wrote nothing")
    return os.path.join(work, recorded[0]), subprocess.run(
        ["heaptrack_print", "-f", os.path.join(work, recorded[0]), "--print-leaks=1", "--merge-backtraces=0",
         "--print-peaks=0", "--print-allocators=0", "--print-temporary=0", "-n", "1000000", "-s", "1000000",
         "--disable-builtin-suppressions", "--disable-embedded-suppressions"],
        capture_output=True, text=True, check=True).stdout


def run(options, work):
    build = os.path.abspath(options.build)
    display = window_bench.Display(window_bench.DISPLAYS["stage"])
    bench = None
    try:
        log = os.path.join(work, "program.log")
        if options.floor is not None:
            program = os.path.join(build, "bin", "ormelin-floor")
            window = launch([program, *window_bench.FLOORS[options.floor]], display, log, program, options.plain)
            if window_bench.seconds_logged(log, "first picture shown", timeout=60) is None:
                raise RuntimeError("the floor showed nothing")
            time.sleep(2 * window_bench.SETTLING_SECONDS)
            place = options.floor
        else:
            bench = window_bench.Bench(argparse.Namespace(builds=[build], seconds=1), work)
            data = os.path.join(work, "player")
            shutil.copytree(bench.players[build], data)
            program = os.path.join(build, "bin", "ormelin")
            size = f"{window_bench.STAGE[0]}x{window_bench.STAGE[1]}"
            window = launch([program, "--verbose", "--size", size, "--server", bench.url, "--data-dir", data],
                            display, log, program, options.plain)
            if window_bench.seconds_logged(log, "first button to touch", timeout=60) is None:
                raise RuntimeError("the map did not take touches")
            time.sleep(2 * window_bench.SETTLING_SECONDS)
            window.tap(window_bench.PRIZE_BUTTON)
            time.sleep(2 * window_bench.SETTLING_SECONDS)
            place = "map"
            if options.level:
                window.tap(window_bench.LEVEL_24)
                time.sleep(2 * window_bench.SETTLING_SECONDS)
                window.tap(window_bench.PLAY)
                time.sleep(5 * window_bench.SETTLING_SECONDS)
                place = "level 24 at rest"
        record = {"place": place, "program": os.path.realpath(program), "load": window_bench.load(),
                  "rss_mib": window_bench.resident_mib(window.pid)}
        record["kinds"], record["libraries"] = smaps(window.pid)
        record["maps"] = read_maps(window.pid)
        record["malloc_info"] = malloc_info(window.pid, log)
        if options.plain:
            window.stop()
            recorded, record["live_blocks"] = None, ""
        else:
            recorded, record["live_blocks"] = read_live_blocks(window, work)
        if options.keep:
            os.makedirs(options.keep, exist_ok=True)
            if recorded:
                shutil.copy(recorded, options.keep)
            with open(os.path.join(options.keep, "record.json"), "w") as kept:
                json.dump(record, kept)
        return record
    finally:
        if bench:
            bench.close()
        display.close()


def analyse(record):
    binary = record["program"]
    groups = collections.Counter()
    caches = collections.Counter()
    callers = collections.Counter()
    makers = collections.defaultdict(collections.Counter)
    leaks = read_leaks(record["live_blocks"])
    resolve_modules(leaks, record["maps"])
    for size, calls, frames in leaks:
        group, cache = holder(frames, binary)
        groups[group] += size
        if group in DRIVERS:
            # For whom the driver made it: the two innermost of the program's own functions, without arguments.
            own = [function.split("(")[0] for function, module in frames if module == binary][:2]
            callers[f"{group}: {' < '.join(own) or 'before main'}"] += size
        if cache:
            caches[cache] += size
            maker = next((module for function, module in frames if module and module != "??"
                          and not PASSING.search(module)), None)
            makers[cache][group_of_module(maker) or "the game itself"] += size
    return {
        "place": record["place"],
        "load": record["load"],
        "rss_mib": record["rss_mib"],
        "live_heap_mib": mib(sum(groups.values())),
        "live_heap_by_holder_mib": {name: mib(size) for name, size in groups.most_common()},
        "drivers_by_caller_mib": {name: mib(size) for name, size in callers.most_common() if size >= MIB / 20},
        "game_by_cache_mib": {name: mib(size) for name, size in caches.most_common() if size >= MIB / 20},
        "game_cache_makers_mib": {name: {maker: mib(size) for maker, size in by.most_common() if size >= MIB / 20}
                                  for name, by in makers.items() if caches[name] >= MIB / 20},
        "resident_by_mapping_mib": {name: round(size / 1024, 1) for name, size in
                                    collections.Counter(record["kinds"]).most_common()},
        "largest_files_mib": {name: round(size / 1024, 1) for name, size in
                              collections.Counter(record["libraries"]).most_common(25)},
        "malloc_info": record["malloc_info"],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(window_bench.ROOT, "build/release"))
    places = parser.add_mutually_exclusive_group()
    places.add_argument("--level", action="store_true", help="read it in level 24 at rest instead of on the map")
    places.add_argument("--floor", choices=sorted(window_bench.FLOORS),
                        help="read the floor that runs so instead of the game, its program counted as the game")
    parser.add_argument("--keep", help="a folder for heaptrack's file and its list of live blocks")
    parser.add_argument("--plain", action="store_true", help="without heaptrack: only the mappings")
    parser.add_argument("--json", action="store_true")
    parser.add_argument("--from", dest="kept", help="analyse again what --keep kept there instead of running the game")
    options = parser.parse_args()
    if options.kept:
        with open(os.path.join(options.kept, "record.json")) as kept:
            figures = analyse(json.load(kept))
    else:
        for program in ("Xvfb", "xdotool", "heaptrack", "heaptrack_print"):
            if not shutil.which(program):
                sys.exit(f"{sys.argv[0]}: {program} is missing")
        with tempfile.TemporaryDirectory() as work:
            figures = analyse(run(options, work))
    if options.json:
        print(json.dumps(figures))
        return
    print(f"{figures['place']}: resident {figures['rss_mib']} MiB, live heap {figures['live_heap_mib']} MiB "
          f"(load {figures['load']})")
    for title in ("live_heap_by_holder_mib", "drivers_by_caller_mib", "game_by_cache_mib", "resident_by_mapping_mib",
                  "largest_files_mib"):
        print(f"\n{title}")
        for name, value in figures[title].items():
            print(f"  {value:7.1f}  {name}")
    print("\ngame_cache_makers_mib")
    for name, by in figures["game_cache_makers_mib"].items():
        print(f"  {name}: " + ", ".join(f"{maker} {value}" for maker, value in by.items()))
    print(f"\nmalloc_info: {figures['malloc_info']}")


if __name__ == "__main__":
    main()
