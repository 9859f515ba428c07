#!/usr/bin/env bash
# ./run.sh [DESCRIPTOR] [--storage DIR]
#
# Installs what is missing, builds what has changed and starts the game. DESCRIPTOR is a file, or the name of a
# shipped one: player.xml (the default), desktop.xml or combo.xml.
set -euo pipefail

top=$(cd "$(dirname "$0")" && pwd)
(
    cd "$top"
    source tools/scripts/prepare.sh
    install_missing_packages
    build release
)

if [[ $# -gt 0 && ! -e $1 && -f $top/build/release/app/$1 ]]; then
    set -- "$top/build/release/app/$1" "${@:2}"
fi
exec "$top/build/release/bin/lamplighter" "$@"
