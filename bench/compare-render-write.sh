#!/bin/bash
# compare-render-write.sh [BUILD_DIR]: the engine beside the command-line
# tools on one 100-page text document, in one run:
#   rendering every page at 150 dpi: bench_render_write vs
#     `mutool draw -r 150 -F pam -o /dev/null` (rasterising only) and
#     `mutool draw -r 150 -o /dev/null` (mutool's default, PNG encoding included)
#   writing the document: bench_render_write vs `qpdf in.pdf out.pdf`
# Times are the best of several runs, wall clock, milliseconds, on every
# side (the engine's: its best repetition, each the mean of Google
# Benchmark's iterations); every side includes opening the file. Builds
# nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-${KIVORA_BUILD_DIR:-$here/../build}}
bin=$build/bench/bench_render_write
[ -x "$bin" ] || { echo "no $bin: build the bench_render_write target first" >&2; exit 1; }
runs=${RUNS:-5}
repetitions=${REPETITIONS:-3} # of the engine's, each of 2-3 s

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pdf=$work/text100.pdf
"$here/make-text-pdf.sh" "$pdf" 100

. "$here/timing.sh"

mutool_pam=$(best_ms "$runs" mutool draw -q -r 150 -F pam -o /dev/null "$pdf")
mutool_default=$(best_ms 1 mutool draw -q -r 150 -o /dev/null "$pdf")
qpdf_ms=$(best_ms "$runs" qpdf "$pdf" "$work/qpdf-out.pdf")

# The engine: the best of its repetitions, each the mean over Google
# Benchmark's iterations; the best, as for the tools, so that a busy
# machine does not weigh on one side more than on the other.
json=$(KIVORA_BENCH_PDF=$pdf "$bin" --benchmark_format=json --benchmark_repetitions="$repetitions" 2>/dev/null)
ours() { # NAME -> real time in ms
  echo "$json" | awk -v n="\"$1/" '
    index($0, "\"name\": " n) { found = 1 }
    found && /"run_type": "aggregate"/ { found = 0 }
    found && /"real_time":/ {
      gsub(/[^0-9.e+-]/, "", $2)
      if (best == "" || $2 + 0 < best) best = $2 + 0
      found = 0
    }
    END { if (best != "") printf "%.1f", best }'
}
render_ms=$(ours render_150dpi_all_pages)
write_ms=$(ours load_and_write)
write_open_ms=$(ours write_open_document)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

echo "100-page text document ($(stat -c %s "$pdf") bytes), $(nproc) cores"
printf '%-44s %10s %10s %8s %8s\n' "work" "engine ms" "tool ms" "ratio" "target"
printf '%-44s %10s %10s %8s %8s\n' "render 150 dpi vs mutool -F pam" "$render_ms" "$mutool_pam" "$(ratio "$render_ms" "$mutool_pam")" "<= 1.10"
printf '%-44s %10s %10s %8s %8s\n' "render 150 dpi vs mutool -o /dev/null (png)" "$render_ms" "$mutool_default" "$(ratio "$render_ms" "$mutool_default")" "<= 1.10"
printf '%-44s %10s %10s %8s %8s\n' "load + write vs qpdf in out" "$write_ms" "$qpdf_ms" "$(ratio "$write_ms" "$qpdf_ms")" "<= 1.50"
printf '%-44s %10s %10s %8s %8s\n' "write of an open document vs qpdf in out" "$write_open_ms" "$qpdf_ms" "$(ratio "$write_open_ms" "$qpdf_ms")" ""
