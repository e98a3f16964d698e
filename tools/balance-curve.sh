#!/usr/bin/env bash
# Reads the output of `varnoth-drive campaign`, one file for each seed, and prints the curve by island as a Markdown
# table; with --svg FILE it also draws it.
#
#   for seed in 1 2 3 4; do varnoth-drive --seed $seed campaign > run-$seed.txt; done
#   tools/balance-curve.sh --svg docs/balance-curve.svg run-*.txt
#
# A level counts as won at the first try when its first line says "1 attempt". Turns are those of the winning fight.
set -euo pipefail

svg=""
if [ "${1:-}" = "--svg" ]; then
  svg=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [--svg FILE] RUN..." >&2; exit 2; }

# One line for each level and run: island, lair (1 or 0), attempts, turns; and one for each gate: "gate", replays.
facts=$(for run in "$@"; do
  awk '
    /^level [0-9]+:/ {
      level = substr($2, 1, length($2) - 1) + 0
      if (seen[level]++) next
      print int((level - 1) / 8) + 1, (level % 8 == 0), $3, $5
    }
    /^gate to island/ { print "gate", $(NF - 1) }
  ' "$run"
done)

awk -v runs=$# -v svg="$svg" '
  function median(list, n,    i, j, t, a) {
    n = split(list, a, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n ? a[int((n + 1) / 2)] : 0
  }
  function percent(part, whole) { return whole ? int(100 * part / whole + 0.5) : 0 }
  $1 == "gate" { gates++; if ($2 > mostReplays) mostReplays = $2; next }
  {
    island = $1; lair = $2
    levels[island, lair]++
    if ($3 == 1) first[island, lair]++
    if ($3 + 0 > mostAttempts[island] + 0) mostAttempts[island] = $3 + 0
    turns[island] = turns[island] " " $4
    if (!(island in fewest) || $4 < fewest[island]) fewest[island] = $4
    if ($4 + 0 > most[island] + 0) most[island] = $4 + 0
    if (island > islands) islands = island
  }
  END {
    print "| Island | Ordinary levels won at the first try | Lair won at the first try | Turns (median, range) | Most attempts |"
    print "|---|---|---|---|---|"
    for (i = 1; i <= islands; i++) {
      ordinary[i] = percent(first[i, 0], levels[i, 0]); lairs[i] = percent(first[i, 1], levels[i, 1])
      medians[i] = median(turns[i])
      printf "| %d | %d%% | %d%% | %d (%d-%d) | %d |\n", i, ordinary[i], lairs[i], medians[i], fewest[i], most[i], mostAttempts[i]
    }
    printf "\n%d runs; %d gates opened, the most replays before one: %d.\n", runs, gates, mostReplays
    if (svg == "") exit

    # Percentages on the left scale, turns on the right one (0 to 40).
    w = 720; h = 380; left = 56; right = 56; top = 40; bottom = 68
    pw = w - left - right; ph = h - top - bottom; step = pw / islands
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"sans-serif\" font-size=\"12\">\n", w, h > svg
    printf "<rect width=\"%d\" height=\"%d\" fill=\"#fffaea\"/>\n", w, h > svg
    printf "<text x=\"%d\" y=\"22\" font-size=\"15\" fill=\"#22123c\">First-try wins and turns by island (%d runs of the campaign)</text>\n", left, runs > svg
    # The aims: 65 to 90% for ordinary levels, 40 to 70% for lairs.
    printf "<rect x=\"%d\" y=\"%.1f\" width=\"%d\" height=\"%.1f\" fill=\"#d9effb\"/>\n", left, top + ph * 0.10, pw, ph * 0.25 > svg
    printf "<rect x=\"%d\" y=\"%.1f\" width=\"%d\" height=\"%.1f\" fill=\"#fbdcd6\"/>\n", left, top + ph * 0.30, pw, ph * 0.30 > svg
    printf "<text x=\"%d\" y=\"%d\" fill=\"#7a3f28\">turns</text>\n", left + pw + 6, top - 10 > svg
    for (p = 0; p <= 100; p += 25) {
      y = top + ph * (1 - p / 100)
      printf "<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#22123c\" stroke-opacity=\"0.15\"/>\n", left, left + pw, y, y > svg
      printf "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\" fill=\"#22123c\">%d%%</text>\n", left - 6, y + 4, p > svg
      printf "<text x=\"%d\" y=\"%.1f\" fill=\"#7a3f28\">%d</text>\n", left + pw + 6, y + 4, p * 40 / 100 > svg
    }
    for (i = 1; i <= islands; i++) {
      x = left + step * (i - 0.5)
      bh = ph * ordinary[i] / 100
      printf "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#2fa8f5\" stroke=\"#1b66d2\"/>\n", x - step * 0.3, top + ph - bh, step * 0.6, bh > svg
      printf "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"5\" fill=\"#f4403f\" stroke=\"#520e2c\"/>\n", x, top + ph * (1 - lairs[i] / 100) > svg
      y = top + ph * (1 - medians[i] / 40)
      if (i > 1) printf "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#b06a38\" stroke-width=\"2.5\"/>\n", lastX, lastY, x, y > svg
      lastX = x; lastY = y
      printf "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\" fill=\"#22123c\">%d</text>\n", x, top + ph + 16, i > svg
    }
    printf "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" fill=\"#22123c\">island</text>\n", left + pw / 2, top + ph + 34 > svg
    printf "<rect x=\"%d\" y=\"%d\" width=\"12\" height=\"12\" fill=\"#2fa8f5\"/><text x=\"%d\" y=\"%d\" fill=\"#22123c\">ordinary levels (aim: the blue band)</text>\n", left, h - 22, left + 16, h - 12 > svg
    printf "<circle cx=\"%d\" cy=\"%d\" r=\"5\" fill=\"#f4403f\"/><text x=\"%d\" y=\"%d\" fill=\"#22123c\">lairs (the red band)</text>\n", left + 330, h - 16, left + 340, h - 12 > svg
    printf "<line x1=\"%d\" x2=\"%d\" y1=\"%d\" y2=\"%d\" stroke=\"#b06a38\" stroke-width=\"2.5\"/><text x=\"%d\" y=\"%d\" fill=\"#7a3f28\">median turns (right)</text>\n", left + 470, left + 490, h - 16, h - 16, left + 496, h - 12 > svg
    print "</svg>" > svg
  }
' <<< "$facts"
