#!/bin/bash
# ocr-compare.sh [BUILD_DIR]: text recognition of scanned documents by the
# engine (OCR.run with the application's options: tr-TR + en-US, 250 dpi,
# through bench_ocr) and by `ocrmypdf -l tur+eng --output-type pdf -j N`,
# side by side in one run.
#
# The documents (bench_ocr make), Turkish and English office text in 11 pt
# DejaVu Sans, slightly skewed, with paper grain, stored as JPEG:
#   a4     PAGES (default 12) A4 pages scanned at 250 dpi;
#   fine   one A4 page scanned at 300 dpi and shrunk onto a page of
#          74.4 x 105.24 points (2400 ppi): a small page holding a fine scan;
#   large  LARGE (default 4) pages of 9000 x 9000 pixels (36 inches at
#          250 dpi), for the memory the workers take.
# CASES (default "a4 fine large") chooses among them.
#
# Reported per side: wall time (best of RUNS, default 1; the engine's time
# includes opening and writing the file, ocrmypdf's its whole run), peak
# memory of the largest process, and the fraction of the printed words that
# `pdftotext` finds in the output (each printed word counted once per
# occurrence, punctuation included, so "gün," must come back as "gün,").
#
# Both sides run with OMP_THREAD_LIMIT=1, as ocrmypdf sets it for its own
# Tesseract processes when it runs several at once. Builds nothing.
#
# Measured on the 15-core build machine (the ratio from one run): a4 at
# load 6, 0.44 (before 0.47; words 0.9958, ocrmypdf 0.9940; peak 422 MB);
# at load 40-48, a4 0.48, fine 0.17 (before 0.28; words 0.9954, before
# 0.9932, ocrmypdf 0.6856). With the engines' ambiguity table left out and
# one budget for pages and engines, at load 6-7 against the build before
# in the same period: a4 0.36 (before 0.43; words 0.9960, before 0.9958;
# peak 281 MB, before 421); PAGES=80 peak 367-378 MB (before 527-531);
# large peak 382 MB (before 519) at the same speed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-${KIVORA_BUILD_DIR:-$here/../build}}
bin=$build/bench/bench_ocr
[ -x "$bin" ] || { echo "no $bin: build the bench_ocr target first" >&2; exit 1; }
command -v ocrmypdf >/dev/null || { echo "ocrmypdf is not installed" >&2; exit 1; }
pages=${PAGES:-12}
large=${LARGE:-4}
runs=${RUNS:-1}
cases=${CASES:-a4 fine large}
jobs=$(nproc)
export OMP_THREAD_LIMIT=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$here/timing.sh"

# found TRUTH TEXT: fraction of the printed words (multiset) present in TEXT.
found() {
  python3 - "$1" "$2" <<'PY'
import sys, collections
truth = collections.Counter(open(sys.argv[1], encoding="utf-8").read().split())
got = collections.Counter(open(sys.argv[2], encoding="utf-8").read().split())
hit = sum(min(n, got[w]) for w, n in truth.items())
print("%.4f %d/%d" % (hit / sum(truth.values()), hit, sum(truth.values())))
PY
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
size() { stat -c %s "$1"; }
peak_kb() { { /usr/bin/time -f %M "$@" >/dev/null 2>/dev/null; } 2>&1 | tail -1; }

for kind in $cases; do
  dir=$work/$kind
  mkdir -p "$dir"
  case $kind in
    a4) n=$pages; what="$n A4 pages scanned at 250 dpi" ;;
    fine) n=1; what="one 74.4 x 105.24 pt page holding a 300 dpi scan of an A4 page (2400 ppi)" ;;
    large) n=$large; what="$n pages of 9000 x 9000 px" ;;
    *) echo "unknown case $kind" >&2; exit 2 ;;
  esac
  "$bin" make "$dir" "$n" "$kind" 2>/dev/null
  scan=$dir/scan.pdf
  ours_ms=$(best_ms "$runs" "$bin" run "$scan" "$dir/engine.pdf")
  tool_ms=$(best_ms "$runs" ocrmypdf -q -l tur+eng --output-type pdf -j "$jobs" "$scan" "$dir/ocrmypdf.pdf")
  # Peak memory of one run each (kilobytes): the largest single process, so
  # for ocrmypdf its biggest process (itself or one Tesseract), for the
  # engine the one process with all its workers.
  ours_kb=$(/usr/bin/time -f %M "$bin" run "$scan" "$dir/engine2.pdf" 2>&1 >/dev/null | tail -1)
  tool_kb=$( { /usr/bin/time -f %M ocrmypdf -q -l tur+eng --output-type pdf -j "$jobs" "$scan" "$dir/ocrmypdf2.pdf" >/dev/null; } 2>&1 | tail -1)
  pdftotext -enc UTF-8 "$dir/engine.pdf" "$dir/engine.txt"
  pdftotext -enc UTF-8 "$dir/ocrmypdf.pdf" "$dir/ocrmypdf.txt"
  ours_found=$(found "$dir/truth.txt" "$dir/engine.txt")
  tool_found=$(found "$dir/truth.txt" "$dir/ocrmypdf.txt")

  echo "== $kind: $what ($(size "$scan") bytes, $(wc -w < "$dir/truth.txt") printed words), $jobs cores"
  printf '%-10s %10s %12s %20s %12s\n' "side" "wall ms" "peak RSS MB" "words found" "bytes"
  printf '%-10s %10s %12s %20s %12s\n' "engine" "$ours_ms" "$((ours_kb / 1024))" "$ours_found" "$(size "$dir/engine.pdf")"
  printf '%-10s %10s %12s %20s %12s\n' "ocrmypdf" "$tool_ms" "$((tool_kb / 1024))" "$tool_found" "$(size "$dir/ocrmypdf.pdf")"
  echo "time ratio engine/ocrmypdf: $(ratio "$ours_ms" "$tool_ms") (target <= 1.00); words: engine ${ours_found%% *} vs ocrmypdf ${tool_found%% *} (target >=)"
done
