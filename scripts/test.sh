#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: each test class is a ctest entry
# of its own on its own Xvfb display (OpenGL through Mesa llvmpipe, as on a user's machine; the
# offscreen platform would drop blur and shadows), as many side by side as the machine has cores.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
cd build
ctest --output-on-failure -j "$(nproc)"
