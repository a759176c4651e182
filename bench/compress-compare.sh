#!/usr/bin/env bash
# Compression against Ghostscript, side by side, on two generated documents:
# a 20-page colour scan at 300 dpi and 20 pages of text with photos.
#
#   bench/compress-compare.sh [build-dir]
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

declare -A gsset=([high]=/printer [balanced]=/ebook [smallest]=/screen)
declare -A res=([high]=220 [balanced]=150 [smallest]=96)

images() { # highest ppi and the set of encodings
    pdfimages -list "$1" | awk 'NR>2 { if ($13>m) m=$13; if ($14>m) m=$14; e[$9]=1 }
        END { s=""; for (k in e) s=s (s?",":"") k; printf "%d %s", m, s }'
}
render() { pdftoppm -q -r 100 -f 1 -l 1 -png -singlefile "$1" "$2"; }

printf '%-6s %-9s %-7s %10s %7s %6s %-10s %-5s %6s\n' doc level tool bytes seconds ppi enc text diff
for doc in scan mixed; do
    src=$work/$doc.pdf
    pdftotext "$src" "$work/$doc.txt"
    render "$src" "$work/$doc-src"
    printf '%-6s %-9s %-7s %10d\n' "$doc" source - "$(stat -c %s "$src")"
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
            printf '%-6s %-9s %-7s %10d %7s %6s %-10s %-5s %6s\n' "$doc" "$level" "$tool" \
                "$(stat -c %s "$out")" "$(elapsed "$t0" "$t1")" "$ppi" "$enc" "$text" "$diff"
            if [[ $tool == kivora && $ppi -gt $(( ${res[$level]} + 1 )) ]]; then
                echo "  !! resolution above ${res[$level]} ppi" >&2
            fi
        done
    done
done
leftover=$(find "$work" -maxdepth 1 -name 'kivora-*' | wc -l)
echo "temporary kivora-* files left: $leftover"
