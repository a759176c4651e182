#!/usr/bin/env bash
# Compression against Ghostscript, side by side, on six generated documents
# (a 20-page colour scan at 300 dpi, 20 pages of text with photos, 4 pages
# of text with a watermark in this system's own fonts, a blank page with an
# editor's private data and XMP thumbnail, two small CMYK scans claiming
# PDF/X with their output-intent profile, and a photo with a soft mask) and,
# when the shared corpus is there ($KIVORA_CORPUS or ../shared/corpus), on
# its text-only files and its PDF/A file.
#
#   bench/compress-compare.sh [build-dir]
#
# Each level is set beside the Ghostscript preset of its resolution (high:
# /printer, balanced: /ebook, smallest: /screen). The summary gives, per
# level, the median and the largest size ratio kivora/gs over every input,
# and the ratio of the summed wall times, and names every input whose
# output is above 1.5 times Ghostscript's, or whose text changed.
#
# Needs the bench_compress driver (built from bench/bench_compress.cpp into
# <build-dir>/bench/, or named by $DRIVER), gs, pdfimages, pdftotext and
# pdftoppm. For each level: output size, wall time, the highest image
# resolution and the encodings pdfimages reports, whether pdftotext gives
# the source's text, and the mean absolute pixel difference (0..255) of
# page 1 rendered at 100 dpi against the source.
set -euo pipefail

build=${1:-build}
driver=${DRIVER:-$build/bench/bench_compress}
if [[ ! -x $driver ]]; then
    echo "driver not found: $driver (build the bench_compress target or set DRIVER)" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TMPDIR=$work

now() { date +%s.%N; }
elapsed() { echo "$2 - $1" | bc -l | xargs printf '%.2f'; }

"$driver" make-scan "$work/scan.pdf" 2>/dev/null
"$driver" make-mixed "$work/mixed.pdf" 2>/dev/null
"$driver" make-text "$work/owntext.pdf" 2>/dev/null
"$driver" make-editor "$work/editor.pdf" 2>/dev/null
# The printer's profile: Ghostscript's own CMYK one where it is installed.
"$driver" make-pdfx "$work/pdfx.pdf" /usr/share/color/icc/ghostscript/default_cmyk.icc 2>/dev/null
"$driver" make-masked "$work/masked.pdf" 2>/dev/null
docs="scan mixed owntext editor pdfx masked"
corpus=${KIVORA_CORPUS:-$(dirname "$0")/../../shared/corpus}
if [[ -d $corpus ]]; then
    # Text only (no picture), readable without a password; and the PDF/A.
    for f in 001-trivial/minimal-document 002-trivial-libre-office-writer/002-trivial-libre-office-writer \
             004-pdflatex-4-pages/pdflatex-4-pages 006-pdflatex-outline/pdflatex-outline \
             010-pdflatex-forms/pdflatex-forms 012-libreoffice-form/libreoffice-form \
             014-outlines/mistitled_outlines_example 015-arabic/habibi 016-libre-office-link/libre-office-link \
             022-pdfkit/pdfkit 026-latex-multicolumn/multicolumn 021-pdfa/crazyones-pdfa; do
        [[ -f $corpus/$f.pdf ]] || continue
        name=$(basename "$f")
        cp "$corpus/$f.pdf" "$work/$name.pdf"
        docs="$docs $name"
    done
fi

declare -A gsset=([high]=/printer [balanced]=/ebook [smallest]=/screen)
declare -A res=([high]=220 [balanced]=150 [smallest]=96)

images() { # highest ppi and the set of encodings
    pdfimages -list "$1" | awk 'NR>2 { if ($13>m) m=$13; if ($14>m) m=$14; e[$9]=1 }
        END { s=""; for (k in e) s=s (s?",":"") k; printf "%d %s", m, s }'
}
render() { pdftoppm -q -r 100 -f 1 -l 1 -png -singlefile "$1" "$2"; }

printf '%-28s %-9s %-7s %10s %7s %6s %-10s %-5s %6s\n' doc level tool bytes seconds ppi enc text diff
ratios=$work/ratios.txt
: > "$ratios"
for doc in $docs; do
    src=$work/$doc.pdf
    pdftotext "$src" "$work/$doc.txt"
    render "$src" "$work/$doc-src"
    printf '%-28s %-9s %-7s %10d\n' "$doc" source - "$(stat -c %s "$src")"
    for level in balanced high smallest; do
        for tool in kivora gs; do
            out=$work/$doc-$level-$tool.pdf
            t0=$(now)
            if [[ $tool == kivora ]]; then
                "$driver" compress "$src" "$out" "$level" >/dev/null 2>&1
            else
                gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dPDFSETTINGS=${gsset[$level]} \
                    -sOutputFile="$out" "$src"
            fi
            t1=$(now)
            pdftotext "$out" "$work/out.txt"
            text=changed
            cmp -s "$work/$doc.txt" "$work/out.txt" && text=same
            render "$out" "$work/out"
            diff=$("$driver" diff "$work/$doc-src.png" "$work/out.png" 2>/dev/null)
            read -r ppi enc <<<"$(images "$out")"
            printf '%-28s %-9s %-7s %10d %7s %6s %-10s %-5s %6s\n' "$doc" "$level" "$tool" \
                "$(stat -c %s "$out")" "$(elapsed "$t0" "$t1")" "$ppi" "$enc" "$text" "$diff"
            echo "$doc $level $tool $(stat -c %s "$out") $(elapsed "$t0" "$t1") $text" >> "$ratios"
            if [[ $tool == kivora && $ppi -gt $(( ${res[$level]} + 1 )) ]]; then
                echo "  !! resolution above ${res[$level]} ppi" >&2
            fi
        done
    done
done
echo
echo "per level over $(echo $docs | wc -w) inputs: size ratio kivora/gs (median, largest and which), time ratio (sums)"
python3 - "$ratios" <<'PY'
import sys, statistics
rows = [l.split() for l in open(sys.argv[1])]
for level in ("balanced", "high", "smallest"):
    ours = {r[0]: (int(r[3]), float(r[4])) for r in rows if r[1] == level and r[2] == "kivora"}
    gs = {r[0]: (int(r[3]), float(r[4])) for r in rows if r[1] == level and r[2] == "gs"}
    ratio = {d: ours[d][0] / gs[d][0] for d in ours if d in gs and gs[d][0] > 0}
    worst = max(ratio, key=ratio.get)
    t = sum(ours[d][1] for d in ratio) / max(1e-9, sum(gs[d][1] for d in ratio))
    print("%-9s median %.2f  largest %.2f (%s)  time %.2f" % (level, statistics.median(ratio.values()),
                                                             ratio[worst], worst, t))
    above = sorted(d for d in ratio if ratio[d] > 1.5)
    changed = sorted(r[0] for r in rows if r[1] == level and r[2] == "kivora" and r[5] != "same")
    print("          above 1.5x: %s  text changed: %s" % (" ".join(above) or "none", " ".join(changed) or "none"))
PY
leftover=$(find "$work" -maxdepth 1 -name 'kivora-*' | wc -l)
echo "temporary kivora-* files left: $leftover"
