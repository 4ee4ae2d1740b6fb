#!/bin/bash
# Installs the Debian packages of tools/paquets-debian.txt that are missing.
# One line per step; apt's own output goes to a log file, which is shown only
# when apt fails. PLIVAREL_JOURNAL_APT names that file (by default
# /tmp/plivarel-apt.log, overwritten at each run).
set -euo pipefail
ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
journal="${PLIVAREL_JOURNAL_APT:-/tmp/plivarel-apt.log}"
mapfile -t paquets < <(grep -v '^\s*#' "$ici/paquets-debian.txt" | grep -v '^\s*$')
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if ((${#manquants[@]} == 0)); then
  echo "Debian packages: all ${#paquets[@]} already installed"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
: >"$journal"

# etape TITLE COMMAND...: one line, the command's output in the log; on
# failure the log is shown and the script stops. Another apt may hold the
# dpkg lock for a while (unattended upgrades): that is waited for.
etape() {
  local titre="$1"
  shift
  echo "$titre"
  echo "== $titre" >>"$journal"
  if ! $sudo "$@" -o DPkg::Lock::Timeout=120 >>"$journal" 2>&1; then
    echo "apt failed; its output ($journal):" >&2
    cat "$journal" >&2
    exit 1
  fi
}

etape "Updating the package lists" apt-get update
etape "Installing the missing packages (${#manquants[@]}): ${manquants[*]}" \
  apt-get install -y --no-install-recommends "${manquants[@]}"
echo "Debian packages: done (apt's output in $journal)"
