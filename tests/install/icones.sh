#!/bin/bash
# Every PNG of the theme is the window's icon scaled by nearest neighbour,
# pixel for pixel: a changed XPM must be followed by new PNGs.
# Usage: icones.sh ICON_DIR
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh"
icones=$1
for taille in 32 48 64 128 256; do
    /usr/bin/convert "$icones/plivarel.xpm" -filter point -resize "${taille}x${taille}" \
        PNG32:"$tmp/attendu.png"
    differents=$(/usr/bin/compare -metric AE "$tmp/attendu.png" "$icones/plivarel-$taille.png" null: 2>&1) \
        || echec "plivarel-$taille.png diffère de l'icône de la fenêtre ($differents pixels)"
done
