#!/usr/bin/env bash
# Replays every input of each fuzzer's corpus and of its past findings, each on its own, then fuzzes the three side by
# side, each for SECONDS. A crash, a leak or an input that runs longer than a few seconds fails, and the log then shows
# the input in base64. What the fuzzers find on the way stays in a temporary folder: add it to the corpus by hand
# (docs/testing.md says how).
# Usage: tools/fuzz-check.sh [SECONDS] [PRESET]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
seconds=${1:-60}
bin=build/${2:-asan}/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each target with the folder of its inputs under tools/fuzz/corpus and tools/fuzz/regressions.
targets=(varnoth-fuzz:player varnoth-fuzz-http:http varnoth-fuzz-container:container)
options=(-timeout=10 -detect_leaks=1 -print_final_stats=1)

# The folders that hold a target's inputs; it has regressions only once a fault was found.
inputs() { for folder in tools/fuzz/{corpus,regressions}/"$1"; do [ ! -d "$folder" ] || echo "$folder"; done; }

fuzz() {
  local fuzzer=$bin/$1 name=$2 inputs input
  mapfile -t inputs < <(inputs "$name")
  mkdir -p "$work/$name/found" "$work/$name/replay"
  # Each input in a run of its own, so that every one runs whatever the others do; those that fail are listed.
  while IFS= read -r -d '' input; do
    "$fuzzer" "${options[@]}" -artifact_prefix="$work/$name/replay/" "$input" </dev/null || echo "$input" >>"$work/$name/failing"
  done < <(find "${inputs[@]}" -type f -print0 | sort -z)
  # Fuzzing would only stop at once on the first of them.
  [ ! -e "$work/$name/failing" ] || return 1
  # The first folder takes what is new.
  "$fuzzer" "${options[@]}" -max_total_time="$seconds" -artifact_prefix="$work/$name/" "$work/$name/found" "${inputs[@]}"
}

pids=()
for target in "${targets[@]}"; do
  fuzz "${target%%:*}" "${target##*:}" >"$work/${target##*:}.log" 2>&1 </dev/null &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  name=${targets[i]##*:}
  if wait "${pids[i]}"; then
    mapfile -t folders < <(inputs "$name")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log" | tail -n 1)
    echo "$name: $(find "${folders[@]}" -type f | wc -l) inputs replayed, then $runs runs" \
      "that found $(find "$work/$name/found" -type f | wc -l) new inputs"
  else
    failed=1
    echo "$name failed:" >&2
    tail -n 60 "$work/$name.log" >&2
    if [ -e "$work/$name/failing" ]; then
      while IFS= read -r input; do echo "$input fails: $(base64 -w0 "$input")" >&2; done <"$work/$name/failing"
    fi
    for artifact in "$work/$name"/{crash,leak,timeout,oom,slow-unit}-*; do
      [ -e "$artifact" ] && echo "$(basename "$artifact"): $(base64 -w0 "$artifact")" >&2
    done
  fi
done
exit "$failed"
