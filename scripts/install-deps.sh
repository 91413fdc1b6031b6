#!/usr/bin/env bash
# Installs what building, running and testing need on Debian, then the interface's npm packages.
# What only the benchmarks need is installed by scripts/install-bench-deps.sh.
# Safe to run again: installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/dis-program.sh

# The libraries and tools of the build; the programs the tests run come from the list.
PAKETLER=(
  build-essential cmake ninja-build ccache pkg-config
  libgtk-3-dev libwebkit2gtk-4.1-dev
  libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libicu-dev zlib1g-dev libdeflate-dev libssl-dev
  libmupdf-dev libmujs-dev libgumbo-dev libjbig2dec0-dev libopenjp2-7-dev libjpeg-dev libpng-dev libtiff-dev
  libfreetype-dev libharfbuzz-dev libzint-dev libzip-dev libpugixml-dev fonts-dejavu-core
  colord-data libgs-common
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
)
mapfile -t -O "${#PAKETLER[@]}" PAKETLER < <(dis_paketler deneme)
# Node.js may come from elsewhere than Debian (with its own npm); only a missing command counts.
command -v node >/dev/null && command -v npm >/dev/null || PAKETLER+=(nodejs npm)
paketleri_kur "${PAKETLER[@]}"

# npm ci only when the lock file changed since the last install.
damga=ui/node_modules/.kolvex-kilit
if [ ! -f "$damga" ] || ! cmp -s ui/package-lock.json "$damga"; then
  (cd ui && npm ci --no-audit --no-fund --loglevel=error)
  cp ui/package-lock.json "$damga"
fi
