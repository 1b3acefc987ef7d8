#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test under Xvfb (OpenGL through
# Mesa llvmpipe, as on a user's machine; the offscreen platform would drop blur and shadows).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
cd build
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure
