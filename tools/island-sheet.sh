#!/usr/bin/env bash
# Draws docs/screens/islands.png from the gallery's pictures: each island's ground on the map beside its battle, under
# its name. Needs ImageMagick. Usage: tools/island-sheet.sh [PRESET]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
build=build/${1:-release}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
"$build/bin/varnoth-drive" gallery "$shots" --only island- >/dev/null
font=$build/content/fonts/main.otf
for file in "$shots"/map-island-*.png; do
  n=$(basename "$file" .png)
  n=${n#map-island-}
  name=$(sed -n "s/^island_$((10#$n)): {en: \(.*\), es: .*}$/\1/p" content/text/islands.yaml)
  convert \( "$file" -crop 540x600+0+50 +repage \) \( "$shots/battle-island-$n-start.png" -crop 540x600+0+0 +repage \) \
    +append -alpha off -resize 40% -background '#1c1436' -gravity north -splice 0x36 -font "$font" -pointsize 24 -fill white \
    -annotate +0+4 "$((10#$n))  $name" "$shots/pair-$n.png"
done
montage "$shots"/pair-*.png -tile 4x -geometry +6+6 -background "#1c1436" png:- | convert - -alpha off -colors 256 PNG8:docs/screens/islands.png
