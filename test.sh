#!/usr/bin/env bash
# ./test.sh [release|debug|sanitize] [CTEST OPTION...]
#
# Installs what is missing, builds what has changed and runs the tests.
set -euo pipefail

cd "$(dirname "$0")"
source tools/scripts/prepare.sh

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi

install_missing_packages
build "$preset" all tests
# Tests that need a display start their own, and must not open windows on yours.
unset DISPLAY WAYLAND_DISPLAY
ctest --preset "$preset" --parallel "$(nproc)" "$@"
