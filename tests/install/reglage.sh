#!/bin/bash
# Where `cmake --install` puts the password setting, and what a new install
# does to a setting already there.
# Usage: reglage.sh emplacements|reinstallation BUILD_DIR DISTRIBUTED_SETTING
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh"
cas=$1
construction=$2
distribue=$3

installe() { # PREFIX [DESTDIR]
    DESTDIR=${2:-} cmake --install "$construction" --prefix "$1" >"$tmp/install.log" 2>&1 \
        || { cat "$tmp/install.log" >&2; echec "cmake --install --prefix $1 a échoué"; }
}

# A new password set with the installed program itself, as a teacher does.
change_mot_de_passe() { # PREFIX
    local sortie
    sortie=$(printf 'Maîtresse 2\nMaîtresse 2\n' | "$1/bin/plivarel" --mot-de-passe) \
        || echec "plivarel --mot-de-passe a échoué : $sortie"
    grep -qF "enregistré dans $1/etc/plivarel/motdepasse." <<<"$sortie" \
        || echec "plivarel --mot-de-passe n'a pas écrit $1/etc/plivarel/motdepasse : $sortie"
}

case $cas in
emplacements)
    # The configuration folder of each prefix, as CMake's
    # CMAKE_INSTALL_FULL_SYSCONFDIR gives it; nothing left in the data folder.
    while read -r prefixe attendu; do
        racine="$tmp/racine$(tr / _ <<<"$prefixe")"
        installe "$prefixe" "$racine"
        cmp -s "$distribue" "$racine$attendu/plivarel/motdepasse" \
            || echec "préfixe $prefixe : pas de réglage distribué dans $attendu/plivarel"
        [ ! -e "$racine$prefixe/share/plivarel/motdepasse" ] \
            || echec "préfixe $prefixe : un réglage reste dans le dossier des données"
        [ "$(find "$racine" -name motdepasse | wc -l)" -eq 1 ] \
            || echec "préfixe $prefixe : plusieurs réglages installés : $(find "$racine" -name motdepasse)"
    done <<'FIN'
/usr /etc
/usr/local /usr/local/etc
/opt/plivarel /etc/opt/plivarel
FIN
    ;;
reinstallation)
    # Installed for real under a prefix of its own: the program writes the
    # setting where the install put it, and installing again keeps it.
    prefixe="$tmp/prefixe"
    installe "$prefixe"
    cmp -s "$distribue" "$prefixe/etc/plivarel/motdepasse" || echec "réglage distribué non installé"
    change_mot_de_passe "$prefixe"
    cp "$prefixe/etc/plivarel/motdepasse" "$tmp/change"
    cmp -s "$distribue" "$tmp/change" && echec "le réglage n'a pas changé"
    installe "$prefixe"
    cmp -s "$tmp/change" "$prefixe/etc/plivarel/motdepasse" \
        || echec "la réinstallation a remis le mot de passe distribué"

    # An installation of an earlier version, whose teacher changed the
    # password in the data folder: the new install takes it over.
    ancien="$tmp/ancien"
    mkdir -p "$ancien/share/plivarel"
    cp "$tmp/change" "$ancien/share/plivarel/motdepasse"
    installe "$ancien"
    cmp -s "$tmp/change" "$ancien/etc/plivarel/motdepasse" \
        || echec "le mot de passe changé à l'ancienne place n'a pas été repris"
    ;;
*)
    echec "cas inconnu : $cas"
    ;;
esac
