#!/bin/bash
# The README's install recipe builds the program alone: on a machine without
# the packages that only the tests need (GoogleTest, the X test extension,
# Google Benchmark), its cmake line configures, and the tree it makes holds
# the program and no test.
# Usage: recette.sh SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh"
source_dir=$1

# The recipe's first line under "Installing", as a reader copies it.
recette=$(awk '/^## Installing/ { dans = 1; next }
               dans && /^    cmake / { sub(/^    /, ""); print; exit }' "$source_dir/README.md")
configure=${recette%% && *}
case $configure in
"cmake -S . -B build"*) ;;
*) echec "pas de recette « cmake -S . -B build ... » sous « Installing » dans README.md : $recette" ;;
esac
read -r -a options <<<"${configure#cmake -S . -B build}"

# Each of these packages missing, as on a machine that has only what the
# program needs.
if ! cmake -S "$source_dir" -B "$tmp/build" "${options[@]}" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$tmp/cmake.log" 2>&1; then
    cat "$tmp/cmake.log" >&2
    echec "la recette du README échoue sans les paquets des tests : $configure"
fi
ninja -C "$tmp/build" -t query plivarel >/dev/null 2>&1 || echec "la recette ne construit pas le programme"
tests=$(ctest --test-dir "$tmp/build" -N 2>/dev/null | sed -n 's/^Total Tests: //p')
[ "$tests" = 0 ] || echec "la recette construit des tests : ${tests:-?}"
