# Shared by the install test scripts: failure reports and a private
# temporary folder removed on exit.
set -euo pipefail

echec() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

# ctest counts this exit status as a skipped test.
saute() {
    echo "sauté : $*"
    exit 77
}

# The paths of chemins.txt, without comments and blank lines.
chemins_attendus() {
    grep -v '^\s*#' "$1" | grep -v '^\s*$'
}

# Starts a private Xvfb of 1280x1024 in the background: serveur is its
# process, affichage its display number (without the colon).
demarre_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/affichage" 2>"$tmp/xvfb.log" &
    serveur=$!
    for _ in $(seq 100); do
        [ -s "$tmp/affichage" ] && break
        sleep 0.1
    done
    affichage=$(head -n 1 "$tmp/affichage")
    [ -n "$affichage" ] || echec "Xvfb n'a pas donné de numéro d'affichage"
}

# Sets tmp to a new folder that goes away with the script; scripts that need
# more cleaning set their own trap and remove it there.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/plivarel-install.XXXXXX")
trap 'rm -rf -- "$tmp"' EXIT
