#!/usr/bin/env bash
# Installs a Quelo package on a clean Debian 12 and checks that it starts: debootstraps a bookworm
# folder, installs the package there with apt (its dependencies and nothing more), starts Quelo
# under Xvfb as a user who is past the onboarding, and waits for the library's first frame.
#
#   sudo scripts/check-clean-debian.sh build/quelo_0.1.0_amd64.deb [folder]
#
# The folder (a new one under /var/tmp unless given) is kept for a look, and a second run reuses
# its Debian; remove it with `rm -rf`. Debian comes from this machine's apt mirror.
set -euo pipefail
if [ $# -lt 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 quelo_<version>_<arch>.deb [folder]" >&2
  exit 2
fi
deb=$(realpath "$1")
target=${2:-$(mktemp -d /var/tmp/quelo-bookworm.XXXXXX)}
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian}
command -v debootstrap >/dev/null || apt-get install -y --no-install-recommends debootstrap

if [ ! -e "$target/etc/debian_version" ]; then
  echo "== debootstrap bookworm into $target from $mirror"
  debootstrap --variant=minbase bookworm "$target" "$mirror"
fi

mounted=()
mount_in() {  # type-or-bind source place
  mkdir -p "$target/$3"
  if [ "$1" = bind ]; then mount --bind "$2" "$target/$3"; else mount -t "$1" "$2" "$target/$3"; fi
  mounted=("$target/$3" "${mounted[@]}")
}
cleanup() {
  # Xvfb may still be closing when the check ends: give the mounts a few seconds to come free.
  for place in "${mounted[@]}"; do
    for _ in 1 2 3 4 5 6 7 8 9 10; do umount "$place" 2>/dev/null && break; sleep 1; done
    mountpoint -q "$place" && umount --lazy "$place"
  done
  return 0
}
trap cleanup EXIT
mount_in proc proc proc
mount_in bind /sys sys
mount_in bind /dev dev
mount_in tmpfs shm dev/shm

in_debian() { chroot "$target" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt install the package"
cp "$deb" "$target/tmp/quelo.deb"
in_debian apt-get update -q
# Only what the package depends on: a Recommends would hide a missing Depends.
in_debian apt-get install -y -q --no-install-recommends /tmp/quelo.deb
# What any desktop has and a minimal Debian lacks: a display (here Xvfb), an OpenGL driver, a font.
in_debian apt-get install -y -q --no-install-recommends xvfb xauth libgl1-mesa-dri fonts-dejavu-core
in_debian quelo --version

echo "== start Quelo under Xvfb"
in_debian sh -c 'id player >/dev/null 2>&1 || useradd --create-home player'
home=/home/player
store=$target$home/.local/share/Quelo/store
mkdir -p "$store"
printf '{"userName": "Ada"}\n' > "$store/settings.json"
rm -f "$target$home/startup-trace" "$target$home/quelo-output"
in_debian chown -R player:player "$home"
set +e
chroot --userspec=player:player "$target" env -i PATH=/usr/bin:/bin HOME=$home XDG_RUNTIME_DIR=/tmp/runtime-player \
  QUELO_STARTUP_TRACE=$home/startup-trace \
  sh -c 'mkdir -m 700 -p "$XDG_RUNTIME_DIR"; xvfb-run -a -s "-screen 0 1920x1080x24" timeout 60 sh -c '"'"'
    quelo & pid=$!
    for i in $(seq 1 55); do
      grep -q "ready frame swapped" "$HOME/startup-trace" 2>/dev/null && break
      sleep 1
    done
    kill $pid; wait $pid'"'"' > "$HOME/quelo-output" 2>&1'
set -e
if grep -q "ready frame swapped" "$target$home/startup-trace" 2>/dev/null; then
  echo "== passed: Quelo $(in_debian quelo --version | cut -d' ' -f2) installed on a clean Debian 12 and drew the library"
  exit 0
fi
echo "== failed: no library frame. Quelo said:" >&2
cat "$target$home/quelo-output" >&2
exit 1
