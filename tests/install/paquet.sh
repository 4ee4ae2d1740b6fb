#!/bin/bash
# Builds the Debian package, checks its contents and dependencies, installs
# it on this machine, starts the program from its menu entry under a private
# X server, sees its window, and removes the package again. It changes the
# system, so it runs only where asked to.
# Usage: paquet.sh BUILD_DIR PATHS_FILE
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh"
construction=$1
chemins=$2

[ "${CI:-}" = true ] || [ "${PLIVAREL_TEST_PAQUET:-}" = 1 ] \
    || saute "installe un paquet sur la machine : CI=true ou PLIVAREL_TEST_PAQUET=1 pour le lancer"
[ "$(id -u)" -eq 0 ] || saute "il faut être root pour installer le paquet"

export DEBIAN_FRONTEND=noninteractive
# Other work on the machine may hold the dpkg lock for a while.
attente=(-o DPkg::Lock::Timeout=120)
installe=0
serveur=""
programme=""
nettoie() {
    [ -z "$programme" ] || kill "$programme" 2>/dev/null || true
    [ -z "$serveur" ] || kill "$serveur" 2>/dev/null || true
    if [ "$installe" = 1 ] && dpkg-query -W -f='${Status}' plivarel 2>/dev/null | grep -q "ok installed"; then
        apt-get remove "${attente[@]}" -y -qq plivarel >/dev/null || echo "ATTENTION : plivarel est resté installé" >&2
    fi
    rm -rf -- "$tmp"
}
trap nettoie EXIT

# The package.
cpack -G DEB --config "$construction/CPackConfig.cmake" -B "$tmp/paquet" >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log" >&2; echec "cpack n'a pas construit le paquet"; }
paquets=("$tmp"/paquet/plivarel_*.deb)
[ ${#paquets[@]} -eq 1 ] && [ -f "${paquets[0]}" ] || echec "pas de fichier plivarel_*.deb unique"
deb=${paquets[0]}

dpkg-deb -c "$deb" | awk '{ print $6 }' > "$tmp/contenu"
while IFS= read -r chemin; do
    grep -qxF "./usr/$chemin" "$tmp/contenu" || echec "absent du paquet : /usr/$chemin"
done < <(chemins_attendus "$chemins")

[ "$(dpkg-deb -f "$deb" Package)" = plivarel ] || echec "nom de paquet inattendu"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || echec "section inattendue"
# Extended regular expressions; the first ones come from shlibdeps, the last
# three are named by hand.
depend=$(dpkg-deb -f "$deb" Depends)
for dependance in libc6 'libstdc\+\+6' libqt6core6 libqt6gui6 libqt6widgets6 'libsodium[0-9]+' \
                  qt6-qpa-plugins fonts-comic-neue qt6-translations-l10n; do
    grep -qE "(^|, )$dependance( |,|$)" <<<"$depend" || echec "Depends ne cite pas $dependance : $depend"
done

# Installed on the machine.
# A copy left by an interrupted run is replaced by this package, then removed.
installe=1
apt-get install "${attente[@]}" --reinstall -y -qq "$deb" >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log" >&2; echec "apt-get install a échoué"; }
[ -x /usr/bin/plivarel ] || echec "/usr/bin/plivarel absent après l'installation"

# Started as the desktop menu starts it: the Exec line (a bare command, split
# as the menu splits it), a fresh home.
commande=$(sed -n 's/^Exec=//p' /usr/share/applications/fr.plivarel.Plivarel.desktop)
maison="$tmp/maison"
mkdir -p "$maison" "$tmp/run"
chmod 700 "$tmp/run"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/affichage" 2>"$tmp/xvfb.log" &
serveur=$!
for _ in $(seq 100); do
    [ -s "$tmp/affichage" ] && break
    sleep 0.1
done
affichage=$(head -n 1 "$tmp/affichage")
[ -n "$affichage" ] || echec "Xvfb n'a pas donné de numéro d'affichage"
(cd / && exec env -i HOME="$maison" PATH=/usr/bin:/bin DISPLAY=":$affichage" QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$tmp/run" $commande) >"$tmp/programme.log" 2>&1 &
programme=$!
fenetre=$(DISPLAY=":$affichage" timeout 30 xdotool search --sync --onlyvisible --pid "$programme" | head -n 1) \
    || true
[ -n "$fenetre" ] || { cat "$tmp/programme.log" >&2; echec "aucune fenêtre visible du programme installé"; }
[ "$(readlink "/proc/$programme/exe")" = /usr/bin/plivarel ] || echec "ce n'est pas /usr/bin/plivarel qui tourne"
[ "$(readlink "/proc/$programme/cwd")" = "$(cd "$maison/Documents/Plivarel" && pwd -P)" ] \
    || echec "le programme ne tourne pas dans le dossier des modèles"
cmp -s /usr/share/plivarel/modeles.txt "$maison/Documents/Plivarel/modeles.txt" \
    || echec "modèles de départ non copiés dans le dossier de l'utilisateur"
kill "$programme"
wait "$programme" 2>/dev/null || true
programme=""

# Removed again.
apt-get remove "${attente[@]}" -y -qq plivarel >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log" >&2; echec "apt-get remove a échoué"; }
installe=0
[ ! -e /usr/bin/plivarel ] || echec "/usr/bin/plivarel reste après la désinstallation"
