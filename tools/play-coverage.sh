#!/usr/bin/env bash
# Plays the game as the bots do, with the game's folders of src/ counting what runs, and lists the functions that
# never ran: the whole campaign from a new record, then random play from a new, a finished and a veteran record.
# Usage: tools/play-coverage.sh [MINUTES] (of game time for each random play, 60 by default)
# It writes build/play-coverage/: summary.txt (never run, by folder), never-run.txt (FOLDER/FILE:LINE FUNCTION) and
# report.txt (lines, regions and functions by file).
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
minutes=${1:-60}
out=build/play-coverage
drive=build/coverage/bin/varnoth-drive

cmake --preset coverage >/dev/null
cmake --build --preset coverage -j3
rm -rf "$out"
mkdir -p "$out/profiles"
records=$(mktemp -d)
trap 'rm -rf "$records"' EXIT
# A file for each process, so that no run writes over another's counts.
export LLVM_PROFILE_FILE="$PWD/$out/profiles/%p.profraw"

play() {
  local name=$1
  shift
  local start=$SECONDS
  "$drive" "$@" >"$out/$name.log" 2>&1 || {
    echo "$name failed; its log follows" >&2
    tail -n 40 "$out/$name.log" >&2
    exit 1
  }
  echo "$name: $((SECONDS - start)) s, $(tail -n 1 "$out/$name.log")"
}

play campaign --data-dir "$records/new" --seed 1 campaign
play monkey-new --data-dir "$records/fresh" --seed 2 monkey --minutes "$minutes"
# Making the record is no play: what it runs is not counted.
LLVM_PROFILE_FILE="$records/finish.profraw" "$drive" --data-dir "$records/finished" finish >/dev/null
play monkey-finished --data-dir "$records/finished" --seed 3 monkey --minutes "$minutes"
mkdir "$records/veteran"
cp tests/model/fixtures/veteran.sav "$records/veteran/player.sav"
play monkey-veteran --data-dir "$records/veteran" --seed 4 monkey --minutes "$minutes"

llvm-profdata-19 merge -sparse "$out"/profiles/*.profraw -o "$out/play.profdata"
llvm-cov-19 report "$drive" -instr-profile="$out/play.profdata" >"$out/report.txt"
# One record a function: its file, its first line, its count and its (mangled) name.
llvm-cov-19 export "$drive" -instr-profile="$out/play.profdata" -format=lcov -skip-expansions |
  awk -v root="$PWD/src/" '
    # The layers below the game count nothing of their own; their inline functions in the game are theirs, not its.
    /^SF:/ {
      file = substr($0, 4)
      game = index(file, root) == 1 && file !~ "^" root "(engine|platform|backend|app)/"
      file = substr(file, length(root) + 1)
      next
    }
    !game { next }
    /^FN:/ { split(substr($0, 4), f, ","); line[f[2]] = f[1]; where[f[2]] = file; next }
    /^FNDA:/ { split(substr($0, 6), f, ","); count[f[2]] += f[1] }
    END { for (name in where) printf "%s\t%d\t%d\t%s\n", where[name], line[name], count[name], name }
  ' >"$out/functions.tsv"

awk -F'\t' '$3 == 0 { print $1 ":" $2 "\t" $4 }' "$out/functions.tsv" | sort -t: -k1,1 -k2,2n |
  llvm-cxxfilt-19 | awk -F'\t' '{ print $1 " " $2 }' >"$out/never-run.txt"
{
  printf '%-12s %9s %9s %6s\n' folder functions never-run share
  awk -F'\t' '
    { split($1, path, "/"); all[path[1]]++; total++; if ($3 == 0) { idle[path[1]]++; none++ } }
    END {
      for (folder in all) printf "%-12s %9d %9d %5.1f%%\n", folder, all[folder], idle[folder], 100 * idle[folder] / all[folder]
      printf "%-12s %9d %9d %5.1f%%\n", "(all)", total, none, 100 * none / total
    }
  ' "$out/functions.tsv" | sort
} | tee "$out/summary.txt"
echo "Functions never run: $out/never-run.txt"
