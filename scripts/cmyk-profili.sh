#!/usr/bin/env bash
# Makes the program's built-in CMYK output-intent profile, assets/icc/Kolvex_FOGRA39.icc, from the
# FOGRA39L characterisation data that Debian ships in icc-profiles-free, with ArgyllCMS colprof.
# The profile is committed; the build only embeds it. Run again only to change how it is made.
# The description names FOGRA39, from which the output condition identifier "FOGRA39" is read.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/dis-program.sh
dis_program betik colprof
veri=/usr/share/color/icc/FOGRA39L.ti3
[ -f "$veri" ] || { echo "$veri yok: apt-get install icc-profiles-free" >&2; exit 1; }

gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
cp "$veri" "$gecici/FOGRA39L.ti3"
# Low quality tables and no copy of the measurement data keep the profile small; every PDF/X file
# carries it once.
colprof -ql -nc -kr \
  -A "Kolvex" -D "Kolvex FOGRA39 (FOGRA39L)" \
  -C "Made with ArgyllCMS colprof from the FOGRA39L data set of Fogra" \
  "$gecici/FOGRA39L"
install -m 644 "$gecici/FOGRA39L.icc" assets/icc/Kolvex_FOGRA39.icc
ls -l assets/icc/Kolvex_FOGRA39.icc
