#!/usr/bin/env bash
# Writes LibreOffice's CSV export of every workbook made by uret.py into libreoffice/, one file a
# sheet ("<workbook>-<sheet>.csv"): the reference the workbook test compares our displayed cell
# texts with. Run by hand after uret.py (LibreOffice comes with scripts/install-bench-deps.sh); the files are committed.
# LibreOffice runs with a fresh profile set to the Turkish locale and writes UTF-8 with "," and '"',
# the cells as shown.
set -euo pipefail
cd "$(dirname "$0")"
source ../../../scripts/dis-program.sh
dis_program kiyas libreoffice
profil=$(mktemp -d) gecici=$(mktemp -d)
trap 'rm -rf "$profil" "$gecici"' EXIT
mkdir -p "$profil/user"
cat >"$profil/user/registrymodifications.xcu" <<'XCU'
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>tr-TR</value></prop></item>
</oor:items>
XCU
rm -rf libreoffice && mkdir libreoffice
for kitap in ornek.xlsx ornek.xls tarih1904.xlsx; do
  # Filter options: separator, qualifier, UTF-8, from line 1, default cell format, default
  # language, quoted fields as text no, special numbers yes, contents as shown yes, formulas no,
  # trim spaces no, every sheet (-1) into a file of its own.
  LC_ALL=C.UTF-8 libreoffice -env:UserInstallation="file://$profil" --headless \
    --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1' \
    --outdir "$gecici" "$kitap" >/dev/null
  for csv in "$gecici"/"${kitap%.*}"-*.csv; do
    mv "$csv" "libreoffice/$kitap-${csv#"$gecici/${kitap%.*}"-}"
  done
done
