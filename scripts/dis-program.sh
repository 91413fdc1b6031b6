# Sourced by the scripts that run outside programs; reads scripts/dis-programlar.txt.
_dis_liste="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/dis-programlar.txt"

# dis_program KIM PROGRAM...: stops the script when a program is not listed for KIM (deneme, kiyas
# or betik; the tests' programs serve the others too) or is not installed, naming its package.
dis_program() {
  local kim=$1 ad satir paket
  shift
  for ad in "$@"; do
    satir=$(awk -v p="$ad" '!/^#/ && $1 == p { print $2, $3 }' "$_dis_liste")
    if [ -z "$satir" ] || { [ "${satir#* }" != "$kim" ] && [ "${satir#* }" != deneme ]; }; then
      echo "$ad scripts/dis-programlar.txt listesinde '$kim' için yok: önce oraya paketiyle ekle" >&2
      exit 1
    fi
    paket=${satir% *}
    if ! type -P "$ad" >/dev/null; then
      case ${satir#* } in
        deneme) echo "$ad yok: Debian paketi ${paket//,/ } (scripts/install-deps.sh kurar)" >&2 ;;
        kiyas) echo "$ad yok: Debian paketi ${paket//,/ } (scripts/install-bench-deps.sh kurar)" >&2 ;;
        *) echo "$ad yok: apt-get install ${paket//,/ }" >&2 ;;
      esac
      exit 1
    fi
  done
}

# dis_paketler KIM: the Debian packages of the programs listed for KIM, one a line.
dis_paketler() {
  awk -v k="$1" '!/^#/ && NF == 3 && $3 == k { n = split($2, p, ","); for (i = 1; i <= n; i++) print p[i] }' \
    "$_dis_liste" | sort -u
}

# paketleri_kur PAKET...: installs those of the Debian packages that are missing.
paketleri_kur() {
  local eksik=() p sudo=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || eksik+=("$p")
  done
  ((${#eksik[@]})) || return 0
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${eksik[@]}"
}
