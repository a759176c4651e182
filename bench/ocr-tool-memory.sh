#!/bin/bash
# ocr-tool-memory.sh [BUILD_DIR]: resident memory of the application while
# the recognition tool's window ("Metni Tanı") reads a scanned document, in
# the whole application, driven as a user would: under Xvfb, the tool window
# opened through the automation hook (a private session bus, test mode and
# an opt-in folder) and its run button pressed with the keyboard (xdotool).
#
# The document (bench_ocr make): PAGES (default 80) A4 pages of Turkish and
# English office text scanned at 250 dpi, stored as JPEG (about 1 MB a page).
# CASES (default "files document changed") chooses:
#   files     the tool window without a document, on the file (the job list
#             opens it, recognises it, writes NAME-ocr.pdf); then Escape
#             closes the window;
#   document  the document open in its window, the tool window as its sheet
#             (the recognition of the open document, on a copy of it, whose
#             pages then go into the document); then the window is closed;
#   changed   the same with the document's first page turned before.
#
# Reported per case (MB, from /proc/PID/status): VmRSS at rest (4 s after
# start-up, the document open in the second case), with the tool window
# open, the peak during the job (VmHWM, reset through clear_refs when the
# run is pressed), VmRSS when the job has ended and 10 s later (engines
# released, helpers gone), and 5 s after the window is closed; the job's
# wall time; the load before and after. Builds nothing; not a timed test.
#
# Measured on the 15-core build machine, 80 pages, at load 2-6, against the
# build before (a copy of the document written out in full and its pages'
# scans copied back into the document):
#   files     rest 47, window 50, peak 403-406, after 84-87 (78 after a
#             malloc_trim from a debugger), window closed 78-87, 17-18 s
#             (the same before);
#   document  rest 150, peak 417-424 (before 497), after 190-195 (before
#             273-277), document closed 99-107 (before 179-182), 16-19 s
#             (before 18-26 s);
#   changed   rest 162-163, peak 433-434 (before 517), after 190-196 (before
#             280).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-${KIVORA_BUILD_DIR:-$here/../build}}
build=$(cd "$build" && pwd)
app=$build/Kivora.app/Contents/Linux/kivora
maker=$build/bench/bench_ocr
for f in "$app" "$maker"; do
  [ -x "$f" ] || { echo "no $f: build the application and bench_ocr first" >&2; exit 1; }
done
for tool in Xvfb xdotool dbus-run-session dbus-send; do
  command -v $tool >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
pages=${PAGES:-80}
cases=${CASES:-files document changed}
appid=app.zmt.kivora

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scan"
"$maker" make "$work/scan" "$pages" a4 >/dev/null 2>&1
scan=$work/scan/scan.pdf

# One case, inside its own session bus: prints "key value" lines.
run_case() {
  local mode=$1 dir=$2
  for d in home config data cache runtime deneme; do mkdir -p "$dir/$d"; done
  chmod 700 "$dir/runtime"
  printf '[General]\nguncellemeOtomatik=false\ntestModu=true\n' >"$dir/config/$appid.conf"
  cp "$scan" "$dir/deneme/tarama.pdf"
  cat >"$dir/drive" <<'EOF'
set -uo pipefail
app=$1 mode=$2 dir=$3 appid=$4 pages=$5
export HOME=$dir/home XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_CACHE_HOME=$dir/cache \
  XDG_RUNTIME_DIR=$dir/runtime KIVORA_NO_ANIMATION=1
unset LANGUAGE
display=:$((RANDOM % 300 + 200))
Xvfb $display -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for i in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
scan=$dir/deneme/tarama.pdf
args=(--test-dir "$dir/deneme")
[ "$mode" != files ] && args+=("$scan")
"$app" "${args[@]}" >"$dir/app.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; kill $xvfb 2>/dev/null' EXIT
state=$dir/runtime/kivora-durum-$pid.json
send() { dbus-send --session --type=signal /kivora "$appid.deneme" "string:$1"; }
field() { awk -v k="$1:" '$1 == k { print int($2 / 1024) }' /proc/$pid/status; }
for i in $(seq 150); do [ -s "$state" ] && break; sleep 0.2; done
if [ "$mode" != files ]; then
  for i in $(seq 150); do grep -q "\"sayfa\": $pages" "$state" 2>/dev/null && break; sleep 0.2; done
fi
sleep 4
echo "load_before $(cut -d' ' -f1 /proc/loadavg)"
if [ "$mode" = changed ]; then
  send sag
  sleep 2
fi
echo "rest $(field VmRSS)"
if [ "$mode" != files ]; then send "arac-ac:ocr"; else send "arac-dosya:ocr|$scan"; fi
wid=
for i in $(seq 50); do
  wid=$(xdotool search --onlyvisible --name 'Metni Tanı' 2>/dev/null | head -1)
  [ -n "$wid" ] && break
  sleep 0.2
done
[ -n "$wid" ] || { echo "error no tool window"; exit 1; }
sleep 1
echo "window $(field VmRSS)"
echo 5 >/proc/$pid/clear_refs
xdotool windowfocus --sync "$wid" >/dev/null 2>&1
start=$(date +%s%N)
xdotool key --window "$wid" Return 2>/dev/null
if [ "$mode" != files ]; then
  # The document is busy while the job runs (each command's state is
  # written 300 ms after it).
  busy=0
  for i in $(seq 1200); do
    send durum
    sleep 0.5
    if grep -q '"mesgul": ""' "$state"; then
      [ $busy = 1 ] && break
    else
      busy=1
    fi
  done
else
  for i in $(seq 3000); do [ -e "$dir/deneme/tarama-ocr.pdf" ] && break; sleep 0.1; done
fi
echo "wall_s $(( ($(date +%s%N) - start) / 10000000 ))"
echo "peak $(field VmHWM)"
echo "ended $(field VmRSS)"
sleep 10
echo "after $(field VmRSS)"
if [ "$mode" != files ]; then send kapat; else xdotool key --window "$wid" Escape 2>/dev/null; fi
sleep 5
echo "closed $(field VmRSS)"
echo "load_after $(cut -d' ' -f1 /proc/loadavg)"
EOF
  dbus-run-session -- bash "$dir/drive" "$app" "$mode" "$dir" "$appid" "$pages" 2>/dev/null
}

echo "== recognition from the tool window: $pages A4 pages scanned at 250 dpi ($(stat -c %s "$scan") bytes), $(nproc) cores"
printf '%-9s %7s %7s %7s %7s %7s %7s %8s %11s\n' case rest window peak ended after closed "wall s" load
for mode in $cases; do
  dir=$work/$mode
  mkdir -p "$dir"
  out=$(run_case "$mode" "$dir")
  get() { awk -v k="$1" '$1 == k { print $2 }' <<<"$out"; }
  if grep -q '^error' <<<"$out"; then
    echo "$mode: $(grep '^error' <<<"$out")" >&2
    continue
  fi
  wall=$(get wall_s)
  printf '%-9s %7s %7s %7s %7s %7s %7s %8s %11s\n' "$mode" "$(get rest)" "$(get window)" "$(get peak)" \
    "$(get ended)" "$(get after)" "$(get closed)" "$((wall / 100)).$(printf '%02d' $((wall % 100)))" \
    "$(get load_before)-$(get load_after)"
  echo "  targets: peak <= 450 MB; after <= rest + 100 MB ($(( $(get rest) + 100 )))"
done
