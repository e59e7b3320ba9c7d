#!/usr/bin/env bash
# tests/fuzz/run.sh [SECONDS]: fuzzes the readers of the store, the configuration and the package, side by side.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh

install_packages "${GAME_PACKAGES[@]}" clang libclang-rt-dev
install_node_modules
build default pack
work=build/fuzz
mkdir -p $work/{store,config,package} $work/seed/{assets/{shell,sounds},shell/strings}

printf 'parlow-store 1\nstrloc int 8\nloc1 text x\nselectCnt real 9\ntimeCount1 int 5\nend\n' >$work/store/seed
cp config/parlow.conf $work/config/seed
cp tests/fuzz/seed.svg $work/seed/assets/shell/
printf 'tempo 60000\nvoice wood 1\nC4\n' >$work/seed/assets/sounds/click.score
ln -sfn "$PWD/node_modules" $work/seed/node_modules
build/pack $work/seed $work/package/seed

fuzzers=()
for reader in store config package; do
  {
    clang++ -std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
      -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION -DREADER=$reader -o $work/fuzz-$reader tests/fuzz/readers.cpp \
      platform/stage/*.cpp shell/{config,languages,progress}.cpp tools/drive/rig.cpp
    $work/fuzz-$reader -max_total_time="${1:-180}" -timeout=10 -artifact_prefix=$work/$reader- $work/$reader \
      2>$work/$reader.log
    echo "$reader: $(tail -n 1 $work/$reader.log)"
  } &
  fuzzers+=($!)
done
for fuzzer in "${fuzzers[@]}"; do wait "$fuzzer" || { echo "A fuzzer failed; see $work/*.log"; exit 1; }; done
