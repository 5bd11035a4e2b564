#!/usr/bin/env bash
# Installs the Debian packages Spindrift builds against, when any is missing.
# As root it runs apt-get itself; otherwise it prints the exact command and stops.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libsdl2-dev libbullet-dev librecast-dev libopenal-dev libglm-dev
  nlohmann-json3-dev libsqlite3-dev libstb-dev libepoxy-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  xvfb xauth mesa-utils libgl1-mesa-dri fonts-dejavu-core fonts-symbola
  openjdk-17-jdk-headless
  desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

cmd="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing packages; run as root:"
  echo "  sudo sh -c '$cmd'"
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
