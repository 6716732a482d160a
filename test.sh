#!/usr/bin/env bash
# Sets up, checks the formatting and the layering, and runs every test: as shipped, then under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
scripts/format.sh --check
scripts/check-layers.sh
for preset in release sanitize; do
    scripts/build.sh "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
