# Shared by the benchmark scripts: `olc N CMD...` runs CMD N times after one warm-up and prints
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
  local orta
  orta=$(printf '%s\n' "${sureler[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$orta $tepe"
}

# oran A B: A / B with two decimals.
oran() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "—" }'; }
