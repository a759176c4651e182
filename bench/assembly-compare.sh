#!/usr/bin/env bash
# Merge and PDF-to-images against qpdf and pdftoppm, side by side.
#
#   bench/assembly-compare.sh [build-dir]
#
# Merge: 50 ten-page PDFs through PDFOps::merge and through
# `qpdf --empty --pages ... -- out.pdf`, on generated office-like inputs
# and, when the corpus is there, on 50 ten-page windows of its 117-page
# thesis. Figures: median wall time of 5 runs each, the time ratio
# (target <= 1.5) and the output size ratio (target <= 1.05).
#
# Measured here (15 cores): generated 0.13 s vs 0.24 s, size 0.993;
# thesis windows 0.58 s vs 1.55 s, size 0.41 (equal fonts and pictures of
# the inputs are stored once; qpdf keeps every copy).
#
# PDF to images: a 100-page document at 150 dpi PNG through
# PDFOps::pdfToImages (median of 3 runs) and `pdftoppm -r 150 -png` (one
# run), total
# bytes of the pictures. Measured here: thesis 1.45 s vs 27.7 s (6.2 s on
# one core), generated pages 1.47 s vs 60 s; pictures 1.06 and 0.97 times
# pdftoppm's bytes.
#
# Needs the bench_assembly driver (<build-dir>/bench/ or $DRIVER), qpdf,
# pdftoppm, pdfinfo and bc.
set -euo pipefail

build=${1:-build}
driver=${DRIVER:-$build/bench/bench_assembly}
if [[ ! -x $driver ]]; then
    echo "driver not found: $driver (build the bench_assembly target or set DRIVER)" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
corpus=${KIVORA_CORPUS:-$here/../../shared/corpus}
thesis=$corpus/009-pdflatex-geotopo/GeoTopo-komprimiert.pdf

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TMPDIR=$work XDG_RUNTIME_DIR=$work/run
mkdir -m 0700 "$work/run"

now() { date +%s.%N; }
# median of the numbers on stdin
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
timed() { # command... -> seconds
    local t0 t1
    t0=$(now)
    "$@" >/dev/null 2>&1
    t1=$(now)
    echo "$t1 - $t0" | bc -l
}

merge_set() { # name folder
    local name=$1 dir=$2 k q
    local inputs=("$dir"/*.pdf)
    k=$(for _ in 1 2 3 4 5; do timed "$driver" merge "$work/k.pdf" "${inputs[@]}"; done | median)
    q=$(for _ in 1 2 3 4 5; do timed qpdf --empty --pages "${inputs[@]}" -- "$work/q.pdf"; done | median)
    local ks qs kp
    ks=$(stat -c %s "$work/k.pdf")
    qs=$(stat -c %s "$work/q.pdf")
    kp=$(pdfinfo "$work/k.pdf" | awk '/^Pages:/ { print $2 }')
    qpdf --check "$work/k.pdf" >/dev/null 2>&1 && check=ok || check=FAILED
    printf '%-22s %6d %8.3f %8.3f %6.2f %11d %11d %6.3f %s\n' "$name" "$kp" "$k" "$q" \
        "$(echo "$k / $q" | bc -l)" "$ks" "$qs" "$(echo "$ks / $qs" | bc -l)" "$check"
}

echo "merge: 50 ten-page PDFs (median of 5 runs)"
printf '%-22s %6s %8s %8s %6s %11s %11s %6s %s\n' inputs pages kivora_s qpdf_s ratio kivora_B qpdf_B ratio check
mkdir -p "$work/generated"
"$driver" make-inputs "$work/generated" 50 10
merge_set generated "$work/generated"
if [[ -f $thesis ]]; then
    mkdir -p "$work/thesis"
    for i in $(seq 0 49); do
        first=$((i * 2 % 107 + 1))
        qpdf --empty --pages "$thesis" "$first-$((first + 9))" -- "$work/thesis/parca-$(printf %02d "$i").pdf"
    done
    merge_set thesis-windows "$work/thesis"
else
    echo "(corpus not found: thesis windows skipped)"
fi

echo
echo "PDF to images: 100 pages at 150 dpi PNG"
printf '%-22s %8s %8s %6s %11s %11s\n' document kivora_s pdftoppm ratio kivora_B pdftoppm_B
topng_set() { # name pdf
    local name=$1 pdf=$2 k p
    k=$(for _ in 1 2 3; do rm -rf "$work/k-png"; timed "$driver" topng "$pdf" "$work/k-png" 150; done | median)
    # pdftoppm takes tens of seconds here: one run.
    rm -rf "$work/p-png"
    mkdir -p "$work/p-png"
    p=$(timed pdftoppm -r 150 -png "$pdf" "$work/p-png/s")
    printf '%-22s %8.2f %8.2f %6.2f %11d %11d\n' "$name" "$k" "$p" "$(echo "$k / $p" | bc -l)" \
        "$(du -cb "$work"/k-png/*.png | tail -1 | cut -f1)" "$(du -cb "$work"/p-png/*.png | tail -1 | cut -f1)"
}
qpdf --empty --pages "$work"/generated/girdi-00{1,2,3,4,5,6,7,8,9}.pdf "$work/generated/girdi-010.pdf" -- "$work/gen100.pdf"
topng_set generated-100 "$work/gen100.pdf"
if [[ -f $thesis ]]; then
    qpdf --empty --pages "$thesis" 1-100 -- "$work/thesis100.pdf"
    topng_set thesis-100 "$work/thesis100.pdf"
fi
