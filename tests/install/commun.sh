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

# Sets tmp to a new folder that goes away with the script; scripts that need
# more cleaning set their own trap and remove it there.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/plivarel-install.XXXXXX")
trap 'rm -rf -- "$tmp"' EXIT
