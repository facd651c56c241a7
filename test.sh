#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all the tests. Other arguments go to ctest:
#   ./test.sh -R geometry      only the tests whose names match
#   ./test.sh --sanitize       under the address and undefined-behaviour sanitizers
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

scripts/install-packages build test
scripts/build $preset
ctest --preset $preset --parallel "$(nproc)" --no-tests=error --progress "$@"
