#!/bin/bash
# The installed manual pages render without a warning from man and groff,
# in a UTF-8 locale and in plain ASCII, each with its sections.
# Usage: pages.sh STAGING_DIR
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh"
man="$1/usr/share/man"

for page in plivarel plivarel-lanceur; do
    for fichier in "$man/man1/$page.1.gz" "$man/fr/man1/$page.1.gz"; do
        [ -f "$fichier" ] || echec "page absente : $fichier"
        case $fichier in
        */fr/*) sections=(NOM SYNOPSIS DESCRIPTION OPTIONS FICHIERS ENVIRONNEMENT "CODE DE RETOUR") ;;
        *) sections=(NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS") ;;
        esac
        for langue in C.UTF-8 C; do
            avertissements=$(LC_ALL=$langue MANWIDTH=80 man --warnings -l "$fichier" 2>&1 >/dev/null)
            [ -z "$avertissements" ] || echec "man ($langue) avertit pour $fichier : $avertissements"
        done
        texte=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$fichier" 2>/dev/null)
        for s in "${sections[@]}"; do
            grep -qx "$s" <<<"$texte" || echec "section « $s » absente de $fichier"
        done
    done
done
