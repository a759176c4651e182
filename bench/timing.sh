# Shared by the comparison scripts: source it, do not run it.

# best_ms N CMD...: the shortest wall time of N runs, in milliseconds.
best_ms() {
  local n=$1 best=
  shift
  for ((i = 0; i < n; i++)); do
    local t0 t1 ms
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
    t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}
