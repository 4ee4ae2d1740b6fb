#!/bin/bash
# The desktop entry and the AppStream data pass their validators.
# Usage: valide.sh STAGING_DIR
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh"
prefixe="$1/usr"
desktop-file-validate "$prefixe/share/applications/fr.plivarel.Plivarel.desktop" \
    || echec "desktop-file-validate refuse l'entrée de menu"
appstreamcli validate --no-net "$prefixe/share/metainfo/fr.plivarel.Plivarel.metainfo.xml" \
    || echec "appstreamcli refuse le fichier metainfo"
