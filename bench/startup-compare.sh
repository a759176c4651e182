#!/usr/bin/env bash
# startup-compare.sh BUILD_DIR: how long each program takes from its start
# until its first window is on screen, under one Xvfb, in one run:
#   cold start: Kivora's start window beside qpdfview's and evince's first
#   window, with no file;
#   with a file: the first window of each opening the same 20-page PDF;
#   first paint: each started on a 2000-page PDF of body text, until its
#   first page's text is on the screen (bench_screen_probe watches it; goal
#   0.35 of the faster peer or less).
# Figures are the best of 5 runs in ms, with Kivora's ratio to the faster of
# qpdfview and evince. Kivora runs in a private home each time (no other
# instance to hand over to).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
kivora="$build/Kivora.app/Contents/Linux/kivora"
runs=5
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "startup-compare: $tool missing (scripts/install-deps --bench)"; exit 0; }
done
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
display=:$((RANDOM % 300 + 200))
Xvfb $display -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display QT_QPA_PLATFORM=xcb
# Until the server takes connections (a busy machine may need more than a
# second): a program started before would end at once without a display.
for ((i = 0; i < 200; i++)); do
  kill -0 $xvfb 2>/dev/null || { echo "startup-compare: Xvfb did not start on $display" >&2; exit 1; }
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.05
done
"$here/make-text-pdf.sh" "$work/belge.pdf" 20 >/dev/null 2>&1 || { echo "no fixture"; exit 1; }
"$here/make-text-pdf.sh" "$work/buyuk.pdf" 2000 >/dev/null 2>&1 || { echo "no fixture"; exit 1; }
probe="$build/bench/bench_screen_probe"

# ms from the start of "$@" until one of its windows is visible; the
# program is ended afterwards.
window_ms() {
  local home t0 t1 pid
  home=$(mktemp -d "$work/home.XXXX")
  mkdir -p "$home/rt" && chmod 700 "$home/rt"
  t0=$(date +%s%N)
  HOME=$home XDG_CONFIG_HOME=$home/cfg XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/rt "$@" >"$home/log" 2>&1 &
  pid=$!
  for ((i = 0; i < 3000; i++)); do
    if xdotool search --onlyvisible --pid $pid >/dev/null 2>&1; then
      t1=$(date +%s%N)
      kill $pid 2>/dev/null; wait $pid 2>/dev/null
      echo $(( (t1 - t0) / 1000000 ))
      return 0
    fi
    kill -0 $pid 2>/dev/null || { echo "exited: $* ($(tail -n 3 "$home/log" | tr "\n" " "))" >&2; return 1; }
    sleep 0.005
  done
  kill -9 $pid 2>/dev/null
  echo "no window: $*" >&2
  return 1
}

# ms from the start of "$@" until its first page's text is on the screen.
text_ms() {
  local home out
  [ -x "$probe" ] || { echo "no $probe" >&2; return 1; }
  home=$(mktemp -d "$work/home.XXXX")
  mkdir -p "$home/rt" && chmod 700 "$home/rt"
  out=$(HOME=$home XDG_CONFIG_HOME=$home/cfg XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/rt "$probe" "$@" 2>/dev/null) || { echo "no text: $* ($out)" >&2; return 1; }
  echo "${out%% ms*}"
}

best() {
  local b=
  local measure=window_ms
  if [ "$1" = --text ]; then
    measure=text_ms
    shift
  fi
  for ((r = 0; r < runs; r++)); do
    local ms
    ms=$($measure "$@") || return 1
    if [ -z "$b" ] || [ "$ms" -lt "$b" ]; then b=$ms; fi
  done
  echo "$b"
}

report() {
  local label=$1 k=$2 q=$3 e=$4
  local peer=$q
  if [ "$e" != "-" ] && { [ "$q" = "-" ] || [ "$e" -lt "$q" ]; }; then peer=$e; fi
  if [ "$peer" != "-" ] && [ "$k" != "-" ]; then
    printf '%-28s kivora %5s ms   qpdfview %5s ms   evince %5s ms   ratio %s\n' "$label" "$k" "$q" "$e" \
      "$(awk -v a="$k" -v b="$peer" 'BEGIN { printf "%.2f", a / b }')"
  else
    printf '%-28s kivora %5s ms   qpdfview %5s ms   evince %5s ms\n' "$label" "$k" "$q" "$e"
  fi
}

have() { command -v "$1" >/dev/null && echo yes; }
k=$(best "$kivora") || k=-
q=-; [ "$(have qpdfview)" ] && { q=$(best qpdfview) || q=-; }
e=-; [ "$(have evince)" ] && { e=$(best evince) || e=-; }
report "cold start (no file)" "$k" "$q" "$e"

k=$(best "$kivora" "$work/belge.pdf") || k=-
q=-; [ "$(have qpdfview)" ] && { q=$(best qpdfview "$work/belge.pdf") || q=-; }
e=-; [ "$(have evince)" ] && { e=$(best evince "$work/belge.pdf") || e=-; }
report "window with a 20-page PDF" "$k" "$q" "$e"

k=$(best --text "$kivora" "$work/buyuk.pdf") || k=-
q=-; [ "$(have qpdfview)" ] && { q=$(best --text qpdfview "$work/buyuk.pdf") || q=-; }
e=-; [ "$(have evince)" ] && { e=$(best --text evince "$work/buyuk.pdf") || e=-; }
report "first page's text, 2000 pages" "$k" "$q" "$e"
