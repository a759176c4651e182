#!/bin/bash
# canvas-compare.sh [BUILD_DIR] [PAGES]: the same document of body text
# (2000 pages by default) opened by each viewer on one Xvfb display, each
# launched as a process and timed until its first page's text is on the
# screen (bench_screen_probe polls the screen); and each one's resident
# memory three seconds after it started. Beside Kivora: qpdfview, evince and MuPDF's
# own X11 viewer (the engine's limit). Kivora is the application when it is
# built, the page canvas alone in a window (bench_canvas --view) beside it.
# Needs scripts/install-deps --bench.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd) || { echo "no build folder" >&2; exit 1; }
pages=${2:-2000}
for tool in Xvfb qpdfview evince mupdf; do
  command -v "$tool" >/dev/null || { echo "canvas-compare: $tool is missing (scripts/install-deps --bench)"; exit 0; }
done
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
pdf=$work/text.pdf
bash "$here/make-text-pdf.sh" "$pdf" "$pages"

display=:$((90 + RANDOM % 500))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
# The viewers start with their settings left at the defaults, each in a home
# of its own.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
probe() { QT_QPA_PLATFORM=xcb "$build/bench/bench_screen_probe" "$@" 2>/dev/null; }

declare -A ms mb
run() {
  local name=$1
  shift
  local best= mem=
  for round in 1 2 3; do
    local out
    out=$(probe "$@") || { echo "$name: $out"; return; }
    local t=${out%% ms*} m=${out#* ms }
    m=${m%% MB*}
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; mem=$m; fi
  done
  ms[$name]=$best
  mb[$name]=$mem
  printf '%-10s first page of text on the screen after %5d ms; memory 3 s after starting %4s MB\n' "$name" "$best" "$mem"
}

echo "$pages pages of text, 1280x1024 screen; the best of three starts each"
# The application itself when it is built; the canvas alone beside it.
if [ -x "$build/Kivora.app/Contents/Linux/kivora" ]; then
  run kivora env QT_QPA_PLATFORM=xcb "$build/Kivora.app/Contents/Linux/kivora" "$pdf"
  run canvas env QT_QPA_PLATFORM=xcb "$build/bench/bench_canvas" --view "$pdf"
else
  run kivora env QT_QPA_PLATFORM=xcb "$build/bench/bench_canvas" --view "$pdf"
fi
run qpdfview qpdfview "$pdf"
run evince evince "$pdf"
run mupdf mupdf "$pdf"
if [ -n "${ms[kivora]:-}" ] && [ -n "${ms[qpdfview]:-}" ] && [ -n "${ms[evince]:-}" ]; then
  better=${ms[qpdfview]}
  [ "${ms[evince]}" -lt "$better" ] && better=${ms[evince]}
  awk -v k="${ms[kivora]}" -v b="$better" -v m="${ms[mupdf]:-0}" \
    'BEGIN { printf "kivora / better of qpdfview and evince: %.2f (goal 0.5 or less); kivora / mupdf: %.2f\n", k / b, (m > 0 ? k / m : 0) }'
fi
