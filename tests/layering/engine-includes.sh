#!/bin/sh
# MuPDF is spoken in src/Platform/Pdf only: no file elsewhere in src/ may
# include a MuPDF header (<mupdf/...>) or the glue header MuPdf.h.
#
#   engine-includes.sh SRC_DIR    lists every such include; fails when any
#   engine-includes.sh --self-test
#                                 runs the check over a small made-up tree
#                                 and fails unless it finds exactly its
#                                 misplaced includes
set -eu

# Prints "file:line: text" for every include of MuPDF outside Platform/Pdf.
scan() {
    (cd "$1" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*/)?(mupdf/[^">]*|MuPdf\.h)[">]' \
        --include='*.h' --include='*.hpp' --include='*.c' --include='*.cpp' . || true) |
        sed 's|^\./||' | grep -v '^Platform/Pdf/' || true
}

check() {
    if [ ! -d "$1" ]; then
        echo "no such folder: $1"
        return 2
    fi
    found=$(scan "$1")
    if [ -n "$found" ]; then
        echo "MuPDF included outside src/Platform/Pdf:"
        echo "$found"
        return 1
    fi
    echo "no MuPDF include outside src/Platform/Pdf"
}

if [ "${1:-}" = "--self-test" ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/Platform/Pdf/Filters" "$tree/Platform/PdfKit" "$tree/Operations"
    printf '#include "MuPdf.h"\n#include <mupdf/fitz.h>\n' > "$tree/Platform/Pdf/PdfPage.cpp"
    printf '#include "Platform/Pdf/MuPdf.h"\n' > "$tree/Platform/Pdf/Filters/Grey.cpp"
    printf '#include "Platform/Pdf/PdfDocument.h"\n// #include <mupdf/pdf.h> in a comment\n' > "$tree/Operations/Clean.cpp"
    printf '#include "../Platform/Pdf/MuPdf.h"\n' > "$tree/Operations/Bad.cpp"
    printf 'extern "C" {\n  #  include <mupdf/pdf.h>\n}\n' > "$tree/Operations/Bad.h"
    printf '#include <mupdf/fitz.h>\n' > "$tree/Platform/PdfKit/Near.cpp"
    want='Operations/Bad.cpp:1
Operations/Bad.h:2
Platform/PdfKit/Near.cpp:1'
    got=$(scan "$tree" | cut -d: -f1,2 | sort)
    if [ "$got" != "$want" ]; then
        printf 'the check found\n%s\ninstead of\n%s\n' "$got" "$want"
        exit 1
    fi
    if check "$tree" > /dev/null; then
        echo "the check passed a tree with misplaced includes"
        exit 1
    fi
    echo "self-test passed"
    exit 0
fi

check "${1:?usage: engine-includes.sh SRC_DIR | --self-test}"
