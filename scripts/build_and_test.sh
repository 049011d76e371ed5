#!/bin/sh
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test headless.
set -e
cd "$(dirname "$0")/.."
scripts/install_debian_packages.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON
cmake --build build-test -j"$(nproc)"
cd build-test
env -u DISPLAY ctest --output-on-failure -j"$(nproc)" --timeout 300
