#!/usr/bin/env bash
# Sets up, builds and opens the game. Options go to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh"
"$root/scripts/build.sh" release stillpoint >&2
exec "$root/build/release/bin/stillpoint" "$@"
