#!/usr/bin/env bash
# Builds the core's benchmarks natively, optimised and without sanitizers, and runs them.
# Extra arguments go to the benchmark program (for example --benchmark_filter=GenerateItem).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
cmake -S . -B build/bench -DCMAKE_CXX_COMPILER=clang++ -DQUILLORY_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench -j "$(nproc)" --target quillory_bench
build/bench/bench/quillory_bench "$@"
