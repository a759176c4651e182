#!/bin/bash
# ocr-page-compare.sh [BUILD_DIR]: recognition of one dense page of body
# text (make-text-pdf.sh, one page) by the engine (bench_ocr page: the page
# rendered at 250 dpi in grey, recognised from cold with tr-TR + en-US:
# laid out once, its lines read by as many engines at once as the memory
# budget allows) and by `tesseract PNG out -l tur+eng` on the same picture,
# side by side in one run.
#
# Reported per side: wall time of the recognition (best of RUNS, default 3;
# tesseract's whole run, loading its models included, as the engine's
# includes loading its engines), peak memory of the process, and the
# fraction of the page's words (pdftotext of the text page) found.
#
# Both sides run with OMP_THREAD_LIMIT=1, as ocr-compare.sh does. Builds
# nothing.
#
# Measured on the 15-core build machine (the ratio from one run; the engine
# uses many cores, tesseract one, so the ratio grows with the load of the
# machine): at load 6-12, 0.33 in three runs (before, alternating with it:
# 0.36), 960/960 words against tesseract's 919/960, peak 322 MB; at load
# 19-24, 0.35-0.38 (before 0.38-0.41); at load 42-50, 0.67-0.87 for both.
# With the engines' ambiguity table left out (fifteen engines fit in the
# budget), at load 6: 0.25-0.28 (before, alternating with it: 0.32-0.33),
# 960/960 words, peak 266 MB (before 322).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-${KIVORA_BUILD_DIR:-$here/../build}}
bin=$build/bench/bench_ocr
[ -x "$bin" ] || { echo "no $bin: build the bench_ocr target first" >&2; exit 1; }
command -v tesseract >/dev/null || { echo "tesseract is not installed" >&2; exit 1; }
runs=${RUNS:-3}
export OMP_THREAD_LIMIT=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/make-text-pdf.sh" "$work/one.pdf" 1
pdftotext -enc UTF-8 "$work/one.pdf" "$work/truth.txt"

ours_ms= ours_kb=
for ((i = 0; i < runs; i++)); do
  out=$(/usr/bin/time -o "$work/time" -f %M "$bin" page "$work/one.pdf" "$work/page.png" "$work/engine.txt" 2>/dev/null)
  ms=$(sed -n 's/^recognition_ms //p' <<<"$out")
  if [ -z "$ours_ms" ] || [ "$ms" -lt "$ours_ms" ]; then ours_ms=$ms; fi
  ours_kb=$(tail -1 "$work/time")
done
tool_ms= tool_kb=
for ((i = 0; i < runs; i++)); do
  t0=$(date +%s%N)
  /usr/bin/time -o "$work/time" -f %M tesseract "$work/page.png" "$work/tesseract" -l tur+eng >/dev/null 2>&1
  t1=$(date +%s%N)
  ms=$(( (t1 - t0) / 1000000 ))
  if [ -z "$tool_ms" ] || [ "$ms" -lt "$tool_ms" ]; then tool_ms=$ms; fi
  tool_kb=$(tail -1 "$work/time")
done

found() {
  python3 - "$1" "$2" <<'PY'
import sys, collections
truth = collections.Counter(open(sys.argv[1], encoding="utf-8").read().split())
got = collections.Counter(open(sys.argv[2], encoding="utf-8").read().split())
hit = sum(min(n, got[w]) for w, n in truth.items())
print("%.4f %d/%d" % (hit / sum(truth.values()), hit, sum(truth.values())))
PY
}
ours_found=$(found "$work/truth.txt" "$work/engine.txt")
tool_found=$(found "$work/truth.txt" "$work/tesseract.txt")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

echo "== one dense page ($(wc -l < "$work/engine.txt") lines read), $(getconf _NPROCESSORS_ONLN) cores, load $(cut -d' ' -f1 /proc/loadavg)"
printf '%-10s %10s %12s %20s\n' "side" "wall ms" "peak RSS MB" "words found"
printf '%-10s %10s %12s %20s\n' "engine" "$ours_ms" "$((ours_kb / 1024))" "$ours_found"
printf '%-10s %10s %12s %20s\n' "tesseract" "$tool_ms" "$((tool_kb / 1024))" "$tool_found"
echo "time ratio engine/tesseract: $(ratio "$ours_ms" "$tool_ms") (target <= 0.35); words: engine ${ours_found%% *} vs tesseract ${tool_found%% *} (target >=)"
