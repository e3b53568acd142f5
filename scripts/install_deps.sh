#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run, test and benchmark.
# Works as root or through sudo; does nothing when everything is already installed.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libicu-dev libzip-dev libexpat1-dev libfreexl-dev libexiv2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk xvfb xauth x11-utils xdotool openbox imagemagick libimage-exiftool-perl exiv2 libheif-examples
  exfat-fuse exfatprogs fuse3 e2fsprogs util-linux
  python3 python3-openpyxl python3-xlsxwriter python3-pandas python3-xlrd python3-xlwt
  clang-14 libclang-rt-14-dev clang-tidy clang-format
  dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install_deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
