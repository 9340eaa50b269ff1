#!/usr/bin/env bash
# Regenerates the pictures of the guides (docs/img) from the real program: builds the journeys,
# runs the screenshots journey (the bundled samples opened in a main window of 1280 x 800, every
# tab, the dialogs and the digitiser) with its pictures sent to a folder of its own, and copies
# them into docs/img under the names the guides use. The pictures are never edited.
#   scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
dir="${ORVANE_BUILD_DIR:-build}"
orvane_build test_journeys
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
ORVANE_JOURNEY_SHOTS="$shots" QT_QPA_PLATFORM=offscreen \
  "$dir/test_journeys" --gtest_filter='ScreenshotsJourney.*'
mkdir -p docs/img
rm -f docs/img/*.png
# Shot() names each picture <journey>_<name>.png; the guides use <name>.png (the two-site
# journey's pictures carry "two-sites-" in their names already).
for f in "$shots"/*.png; do
  name="$(basename "$f")"
  cp "$f" "docs/img/${name#*_}"
done
ls docs/img
