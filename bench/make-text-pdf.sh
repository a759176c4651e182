#!/bin/bash
# make-text-pdf.sh OUT.pdf [PAGES]: a document of body text, PAGES pages
# (100 by default) of 60 lines in an embedded 10 pt serif, made with
# `mutool create` so that no code of ours shapes the input.
set -euo pipefail
out=$1
pages=${2:-100}
font=/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
[ -f "$font" ] || font=$(fc-match -f '%{file}' serif 2>/dev/null || true)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=()
for ((i = 1; i <= pages; i++)); do
  {
    echo "%%MediaBox 0 0 595 842"
    echo "%%Font F1 $font"
    echo "BT /F1 10 Tf 12 TL 56 790 Td"
    for ((l = 1; l <= 60; l++)); do
      echo "(Sayfa $i satir $l: Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor.) '"
    done
    echo "ET"
  } > "$work/p$i.txt"
  files+=("$work/p$i.txt")
done
mutool create -o "$out" "${files[@]}"
