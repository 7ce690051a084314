#!/bin/bash
# Drags the map of the real window from its first section to the coming-soon panel, on a virtual display with
# software GL, and prints the worst frame and the peak memory of the drag.
#
#   tools/bench/map-in-window.sh [BUILD] [WxH] [DRAGS]      # build/release, 1080x1920, 75 (enough for 1080x1920)
#
# Needs Xvfb and xdotool. A frame's time is that of its work and of the drawing, uploads included.
set -euo pipefail

build=${1:-build/release}
size=${2:-1080x1920}
drags=${3:-75}
width=${size%x*}
height=${size#*x}

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# A player on the first section, below the levels at which windows open by themselves.
printf 'set ormelin_user_data_max_level 5\nstart\nwait 3\nstop\n' |
    "$build/bin/ormelin-drive" --no-pixels --data-dir "$work/data" >/dev/null

Xvfb "$display" -screen 0 "$((width + 100))x$((height + 100))x24" -nolisten tcp 2>/dev/null &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$build/bin/ormelin" --data-dir "$work/data" --size "$size" --verbose 2>"$work/log" &
game=$!
pids+=($game)
window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Ormelin$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window" >&2; exit 1; }
sleep 6
xdotool windowmove "$window" 0 0
sleep 0.5

rss() { awk '/^VmRSS/ { print int($2 / 1024) }' "/proc/$game/status"; }
echo "before the drag: $(rss) MB"
: >"$work/rss"
(while kill -0 "$game" 2>/dev/null; do rss >>"$work/rss"; sleep 0.1; done) &
pids+=($!)
start_line=$(wc -l <"$work/log")

# Upward, a finger's stroke at a time: 40 moves over 70 % of the height, one a 60th of a second.
x=$((width / 2))
step=$((height * 7 / 400))
for _ in $(seq "$drags"); do
    moves=(mousemove "$x" $((height / 5)) mousedown 1)
    for i in $(seq 40); do
        moves+=(sleep 0.016 mousemove "$x" $((height / 5 + i * step)))
    done
    moves+=(mouseup 1 sleep 0.1)
    xdotool "${moves[@]}"
done
sleep 1

# No slow frame at all is a result too, not a failure of grep.
{ tail -n +"$((start_line + 1))" "$work/log" | grep 'a frame took' || true; } | awk '{ print $5, $7 }' | sort -n >"$work/slow"
echo "frames over a 60th of a second: $(wc -l <"$work/slow"), the worst five (ms, of them drawing):"
tail -5 "$work/slow" | tac
echo "peak memory during the drag: $(sort -n "$work/rss" | tail -1) MB"
grep -E '^(warning|error)' "$work/log" | sort | uniq -c | head || true
[ -z "${KEEP:-}" ] || cp "$work/log" "$work/rss" "$work/slow" "$KEEP"
[ -z "${SHOT:-}" ] || xwd -root -silent | convert xwd:- -crop "${size}+0+0" "$SHOT"
