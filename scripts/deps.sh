#!/usr/bin/env bash

# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the game needs to build and test, and only those missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libfontconfig-dev libgl-dev libxcb1-dev libgtest-dev
  libgmock-dev libcanberra-dev sound-theme-freedesktop fonts-dejavu-core fonts-urw-base35 clang libclang-rt-14-dev desktop-file-utils appstream appstream-compose
  libbenchmark-dev xvfb x11-utils openbox dbus dbus-daemon at-spi2-core
  gettext locales qt6-translations-l10n
  reuse dpkg-dev debhelper file lintian
  clang-format clang-tidy)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
