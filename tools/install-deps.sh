#!/usr/bin/env bash
# Installs every Debian 12 package Melodrix needs to build, run and test.
# Idempotent: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n libgl-dev
  qtkeychain-qt6-dev libsecret-1-dev
  libsqlite3-dev libtag1-dev libchromaprint-dev libchromaprint-tools
  libavformat-dev libavcodec-dev libavutil-dev libswresample-dev ffmpeg
  libcurl4-openssl-dev libtinyxml2-dev libxml2-dev zlib1g-dev
  libgtest-dev libgmock-dev
  openssl ca-certificates python3 python3-aiosmtpd xvfb pulseaudio
  fonts-noto-ui-core fonts-vlgothic
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
