#!/usr/bin/env bash
# The batch tool's compression of a folder of 100 mixed PDFs (colour scans
# and text, in sub-folders) beside a shell loop of Ghostscript's /ebook
# setting over the same files, in one run.
#
#   bench/batch-compare.sh [build-dir] [count] [scan-dpi]
#
# Needs the bench_batch driver (<build-dir>/bench/, or $DRIVER), gs and
# qpdf. Prints the wall time and the total output size of both, their
# ratios (Kivora / gs), and how many Kivora results pass qpdf --check.
set -euo pipefail

build=${1:-build}
count=${2:-100}
dpi=${3:-300}
driver=${DRIVER:-$build/bench/bench_batch}
if [[ ! -x $driver ]]; then
    echo "driver not found: $driver (build the bench_batch target or set DRIVER)" >&2
    exit 2
fi
command -v gs >/dev/null || { echo "gs not found (scripts/install-deps --bench)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TMPDIR=$work

now() { date +%s%N; }

"$driver" make-folder "$work/toplu" "$count" "$dpi"
mapfile -t files < <(cd "$work/toplu" && find . -name '*.pdf' -not -path './Kivora/*' | sort)
src_bytes=$(cd "$work/toplu" && cat "${files[@]}" | wc -c)

t0=$(now)
read -r _ done failed kept kivora_bytes < <("$driver" run "$work/toplu")
t1=$(now)
kivora_ms=$(( (t1 - t0) / 1000000 ))

t0=$(now)
for f in "${files[@]}"; do
    mkdir -p "$work/gs/$(dirname "$f")"
    gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dPDFSETTINGS=/ebook \
        -sOutputFile="$work/gs/$f" "$work/toplu/$f"
done
t1=$(now)
gs_ms=$(( (t1 - t0) / 1000000 ))
gs_bytes=$(cd "$work/gs" && cat "${files[@]}" | wc -c)

checked=0
while IFS= read -r -d '' f; do
    qpdf --check "$f" >/dev/null 2>&1 && checked=$((checked + 1))
done < <(find "$work/toplu/Kivora" -name '*.pdf' -print0)

printf 'files %d (%d bytes, scans at %d dpi); kivora: %d done, %d failed, %d kept as they were, %d pass qpdf --check\n' \
    "${#files[@]}" "$src_bytes" "$dpi" "$done" "$failed" "$kept" "$checked"
printf '%-8s %10s %12s\n' tool ms bytes
printf '%-8s %10d %12d\n' kivora "$kivora_ms" "$kivora_bytes" gs "$gs_ms" "$gs_bytes"
printf 'time ratio %.2f, size ratio %.2f (kivora / gs)\n' \
    "$(echo "$kivora_ms / $gs_ms" | bc -l)" "$(echo "$kivora_bytes / $gs_bytes" | bc -l)"
