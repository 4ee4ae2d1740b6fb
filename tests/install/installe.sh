#!/bin/bash
# Installs the build tree under the prefix /usr of a staging folder, which
# the other install tests read.
# Usage: installe.sh BUILD_DIR STAGING_DIR
set -euo pipefail
construction=$1
racine=$2
rm -rf -- "$racine"
DESTDIR="$racine" cmake --install "$construction" --prefix /usr
