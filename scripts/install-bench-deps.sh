#!/usr/bin/env bash
# Installs the peers and tools that only the benchmarks run (`make bench`), from
# scripts/dis-programlar.txt. Safe to run again: installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dis-program.sh
mapfile -t paketler < <(dis_paketler kiyas)
paketleri_kur "${paketler[@]}"
