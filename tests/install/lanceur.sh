#!/bin/bash
# The installed launcher, copied into a prefix of its own beside a stand-in
# for the program that records where and how it was started, so that no
# display is needed. The prefix and the home hold a blank and a quote.
# Usage: lanceur.sh CASE STAGING_DIR
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh"
cas=$1
installe="$2/usr"

prefixe="$tmp/l'appli  installée"
mkdir -p "$prefixe/bin" "$prefixe/share/plivarel"
cp -- "$installe/bin/plivarel-lanceur" "$prefixe/bin/"
cp -- "$installe/share/plivarel/modeles.txt" "$prefixe/share/plivarel/"
depart="$prefixe/share/plivarel/modeles.txt"
appel="$tmp/appel"
cat > "$prefixe/bin/plivarel" <<FAUX
#!/bin/sh
{ pwd -P; for a in "\$@"; do printf '%s\n' "\$a"; done; } > '$appel'
FAUX
chmod +x "$prefixe/bin/plivarel"

maison="$tmp/mai son d'élève"
mkdir -p "$maison"

lance() { # runs the launcher as from the desktop menu, with arguments
    rm -f -- "$appel"
    (cd / && env -u XDG_CONFIG_HOME HOME="$maison" "$prefixe/bin/plivarel-lanceur" "$@")
    [ -f "$appel" ] || echec "le programme n'a pas été démarré"
}

demarre_dans() { # the program ran in folder $1
    [ "$(head -n 1 "$appel")" = "$(cd -- "$1" && pwd -P)" ] \
        || echec "programme démarré dans « $(head -n 1 "$appel") » au lieu de « $1 »"
}

case $cas in
premier_lancement)
    lance --mot-de-passe "deux  mots *"
    dossier="$maison/Documents/Plivarel"
    [ -d "$dossier" ] || echec "dossier des modèles non créé"
    cmp -s -- "$depart" "$dossier/modeles.txt" || echec "modèles de départ non copiés"
    demarre_dans "$dossier"
    [ "$(sed -n 2,3p "$appel")" = "--mot-de-passe
deux  mots *" ] || echec "arguments transmis altérés : $(sed -n '2,$p' "$appel")"
    ;;
modele_modifie_garde)
    lance
    dossier="$maison/Documents/Plivarel"
    printf '%s\n' 111111111000000000111111111000000000111111111 > "$dossier/modeles.txt"
    cp -- "$dossier/modeles.txt" "$tmp/modifie"
    lance
    cmp -s -- "$tmp/modifie" "$dossier/modeles.txt" || echec "le second lancement a écrasé les modèles"
    demarre_dans "$dossier"
    ;;
dossier_documents_xdg)
    command -v xdg-user-dir >/dev/null || saute "xdg-user-dir absent"
    # xdg-user-dir itself cannot read the settings of a home with a blank.
    maison="$tmp/maison"
    mkdir -p "$maison/.config" "$maison/Mes documents"
    # shellcheck disable=SC2016 # $HOME is expanded by xdg-user-dir
    printf 'XDG_DOCUMENTS_DIR="$HOME/Mes documents"\n' > "$maison/.config/user-dirs.dirs"
    lance
    dossier="$maison/Mes documents/Plivarel"
    cmp -s -- "$depart" "$dossier/modeles.txt" || echec "modèles absents du dossier des documents XDG"
    demarre_dans "$dossier"
    [ ! -e "$maison/Documents" ] || echec "dossier Documents créé malgré le réglage XDG"
    ;;
dossier_impossible)
    # A file where the documents folder should be: the pupil still gets the window.
    : > "$maison/Documents"
    lance 2> "$tmp/erreurs"
    grep -q "impossible d'ouvrir le dossier" "$tmp/erreurs" || echec "aucun message sur l'erreur standard"
    ;;
*)
    echec "cas inconnu : $cas"
    ;;
esac
