#!/usr/bin/env bash
# The desktop window under a virtual display: it must open, load the page, and the page must reach
# the native side (a command and the event stream). A screenshot is kept in test-ciktilari/.
set -euo pipefail
program=$(realpath "$1")
kok=$(cd "$(dirname "$0")/../.." && pwd)
source "$kok/scripts/dis-program.sh"
dis_program deneme xvfb-run import
cikti="$kok/test-ciktilari"
mkdir -p "$cikti"
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT

xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  set -u
  "$1" --veri "$2/veri" --deneme-gunluk "$2/gunluk.txt" 2>"$2/hata.txt" &
  pid=$!
  for _ in $(seq 1 120); do
    if grep -q "POST /komut/kaynak_depo_bilgi 200" "$2/gunluk.txt" 2>/dev/null &&
       grep -q "GET /olaylar 200" "$2/gunluk.txt" 2>/dev/null; then
      sleep 1
      import -window root "$3/masaustu.png" || { kill $pid; exit 1; }
      kill $pid; wait $pid 2>/dev/null
      exit 0
    fi
    kill -0 $pid 2>/dev/null || break
    sleep 0.5
  done
  echo "pencere sayfayı yüklemedi ya da sayfa programa ulaşmadı" >&2
  cat "$2/gunluk.txt" "$2/hata.txt" >&2 2>/dev/null || true
  kill $pid 2>/dev/null
  exit 1
' _ "$program" "$gecici" "$cikti"
echo "masaüstü: pencere açıldı, sayfa programa ulaştı ($cikti/masaustu.png)"
