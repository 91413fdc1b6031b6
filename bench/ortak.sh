# Shared by the benchmark scripts. The outside programs they run are checked against
# scripts/dis-programlar.txt (`dis_program kiyas PROGRAM...`).
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/dis-program.sh"
dis_program kiyas time

# `olc N CMD...` runs CMD N times after one warm-up and prints
# "median-wall-seconds peak-KiB" (the largest peak of the runs), read from GNU time.
olc() {
  local n=$1; shift
  "$@" >/dev/null 2>&1 || true
  local sureler=() tepe=0 cikti i olcum
  olcum=$(mktemp)
  for ((i = 0; i < n; i++)); do
    # GNU time writes to a file of its own: the command's output is thrown away, not the figures.
    /usr/bin/time -o "$olcum" -f '%e %M' "$@" >/dev/null 2>&1 || true
    cikti=$(tail -1 "$olcum")
    sureler+=("${cikti% *}")
    ((${cikti#* } > tepe)) && tepe=${cikti#* }
  done
  rm -f "$olcum"
  echo "$(printf '%s\n' "${sureler[@]}" | orta) $tepe"
}

# orta: the median of the numbers on standard input, one a line.
orta() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# oran A B: A / B with two decimals.
oran() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "—" }'; }

# sure CMD...: wall seconds of one run, the median of five; commands that take less than a fifth
# of a second are timed over 20 runs in a row, since the clock counts hundredths.
sure() {
  local tek
  tek=$(olc 5 "$@")
  tek=${tek% *}
  if awk -v t="$tek" 'BEGIN { exit !(t < 0.2) }'; then
    local dongu
    dongu=$(olc 5 sh -c 'for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do "$@" >/dev/null 2>&1; done' sh "$@")
    awk -v t="${dongu% *}" 'BEGIN { printf "%.4f", t / 20 }'
  else
    echo "$tek"
  fi
}
# tepe CMD...: the peak resident KiB of three runs.
tepe() { local o; o=$(olc 3 "$@"); echo "${o#* }"; }

# zaman N CMD...: "median-wall-seconds median-processor-seconds" of N runs after one warm-up; the
# processor seconds (user + system, all threads) show the work apart from a busy machine's waits.
zaman() {
  local n=$1; shift
  "$@" >/dev/null 2>&1 || true
  local olcum i duvar=() islemci=()
  olcum=$(mktemp)
  for ((i = 0; i < n; i++)); do
    /usr/bin/time -o "$olcum" -f '%e %U %S' "$@" >/dev/null 2>&1 || true
    read -r e u s < <(tail -1 "$olcum")
    duvar+=("$e")
    islemci+=("$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }')")
  done
  rm -f "$olcum"
  echo "$(printf '%s\n' "${duvar[@]}" | orta) $(printf '%s\n' "${islemci[@]}" | orta)"
}
