#!/usr/bin/env bash
# Installs the Debian packages the tutor needs to build, run and be tested,
# only those that are missing. Run as root on Debian 12.
#   install-deps.sh run    what building and running the tutor needs
#   install-deps.sh test   that, and what the tests need (a virtual X server, xdotool)
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev libxcb1-dev libfontconfig-dev
  fonts-liberation2
  galculator
)
if [ "${1:-run}" = test ]; then
  packages+=(libgtest-dev xvfb xdotool x11-utils imagemagick dbus-daemon openbox desktop-file-utils python3 libfreetype-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}; run this as root, or install them with apt-get." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
