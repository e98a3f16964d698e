#!/usr/bin/env bash
# Draws docs/screens/bosses.png from the gallery's pictures: each island's dragon in its lair at rest beside it breathing,
# under its id, island and name. Needs ImageMagick. Usage: tools/boss-sheet.sh [PRESET]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
build=build/${1:-release}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
for state in -lair -breath; do "$build/bin/varnoth-drive" gallery "$shots" --only "$state" >/dev/null; done
font=$build/content/fonts/main.otf
for file in "$shots"/battle-island-*-lair.png; do
  n=$(basename "$file" -lair.png)
  n=$((10#${n#battle-island-}))
  id=$((499 + n))
  key=$(sed -n "s/^ *- {id: $id, key: \([a-z]*\),.*/\1/p" content/definitions/dragons.yaml)
  name=$(sed -n "s/^monster_$key: {en: \(.*\), es: .*}$/\1/p" content/text/monsters.yaml)
  convert \( "$file" -crop 540x250+0+86 +repage \) \( "${file%-lair.png}-breath.png" -crop 540x250+0+86 +repage \) \
    +append -alpha off -resize 50% -background '#1c1436' -gravity north -splice 0x30 -font "$font" -pointsize 20 -fill white \
    -annotate +0+4 "$id  $n  $name" "$shots/boss-$(printf %02d "$n").png"
done
montage "$shots"/boss-*.png -tile 3x -geometry +6+6 -background "#1c1436" png:- | convert - -alpha off -colors 256 PNG8:docs/screens/bosses.png
