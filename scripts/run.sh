#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quelo.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target quelo
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ./build/quelo
fi
exec ./build/quelo
