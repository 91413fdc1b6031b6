#!/usr/bin/env bash
# tests/katmanlar.sh [ROOT]: every native file includes only its own folder and folders below it
# in the dependency order that ARCHITECTURE.md writes ("Dependency order of the native folders:
# `common` → `pdf`, `render` → …"; folders between two arrows are peers and do not include each
# other). Prints each include that breaks the order and fails on any.
set -euo pipefail
kok=${1:-$(dirname "$0")/..}
satir=$(grep -m1 '^Dependency order of the native folders:' "$kok/ARCHITECTURE.md") || {
  echo "ARCHITECTURE.md: the dependency order line is missing"; exit 1; }
declare -A sira
i=0
while IFS= read -r basamak; do
  for ad in $(grep -o '`[a-z]*`' <<<"$basamak" | tr -d '`'); do sira[$ad]=$i; done
  i=$((i + 1))
done < <(sed 's/^[^:]*://; s/\. .*//' <<<"$satir" | sed 's/→/\n/g')

hata=0
for klasor in "$kok"/native/*/; do
  ad=$(basename "$klasor")
  [ -n "${sira[$ad]+x}" ] || { echo "native/$ad: not in the dependency order of ARCHITECTURE.md"; hata=1; continue; }
  while IFS=: read -r dosya _ hedef; do
    [ "$hedef" = "$ad" ] && continue
    if [ -z "${sira[$hedef]+x}" ] || [ "${sira[$hedef]}" -ge "${sira[$ad]}" ]; then
      echo "${dosya#"$kok"/}: includes $hedef/, which is not below $ad"
      hata=1
    fi
  done < <(grep -r -o -H -n --include="*.h" --include="*.cpp" '^#include "[a-z_]*/' "$klasor" |
           sed 's/#include "//; s#/$##')
done
[ "$hata" -eq 0 ] && echo "katmanlar: every include keeps the order"
exit "$hata"
