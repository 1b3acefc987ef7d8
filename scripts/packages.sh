#!/usr/bin/env bash
# Installs every Debian 12 package the build, the app and the tests need (as root, or through sudo).
set -euo pipefail
packages=(
  cmake ninja-build g++ ccache
  qt6-base-dev qt6-declarative-dev qt6-webengine-dev qt6-shadertools-dev
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtwebchannel
  qml6-module-qtquick qml6-module-qtquick-window
  qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-templates
  qml6-module-qtquick-shapes qml6-module-qt5compat-graphicaleffects qml6-module-qtwebengine
  qml6-module-qttest qml6-module-qtquick-dialogs
  nlohmann-json3-dev libsimdjson-dev libcanberra-dev libglib2.0-dev gsettings-desktop-schemas sound-theme-freedesktop pkg-config
  xvfb xauth libgl1-mesa-dri libqt6sql6-sqlite
  desktop-file-utils appstream man-db dpkg-dev file x11-utils xdotool openbox
  python3-pyatspi at-spi2-core dbus-daemon
  libsdl2-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    echo "Not running as root: installing ${#missing[@]} missing packages with sudo apt-get."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
