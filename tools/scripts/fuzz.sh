#!/usr/bin/env bash
# tools/scripts/fuzz.sh TARGET [SECONDS]
#
# Fuzzes one of the targets that the folders of tests/fuzz/cases name. A find is written to build/fuzz/finds;
# once it is mended, move it into its target's folder under a telling name, and the tests replay it.
set -euo pipefail

cd "$(dirname "$0")/../.."
source tools/scripts/prepare.sh

target=${1:?name a folder of tests/fuzz/cases}
build fuzz lamplighter-fuzz
mkdir -p "build/fuzz/corpus/$target" build/fuzz/finds
FUZZ_TARGET=$target exec build/fuzz/bin/lamplighter-fuzz "build/fuzz/corpus/$target" "tests/fuzz/cases/$target" \
    -artifact_prefix="build/fuzz/finds/$target-" -max_total_time="${2:-600}" -timeout=25 -max_len=16384 -print_final_stats=1
