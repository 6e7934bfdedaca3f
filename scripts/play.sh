#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Arguments go to the program;
# with none it plays headless with the bot.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMP_PATROL_TESTS=OFF -DCAMP_PATROL_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
if [ $# -eq 0 ]; then set -- --headless --autoplay; fi
exec ./build/camp-patrol "$@"
