// A libFuzzer target for each reader of outside data; READER picks one. run.sh builds and runs them.

#include "platform/stage/samples.h"
#include "platform/stage/scene.h"
#include "platform/stage/store.h"
#include "shell/config.h"
#include "shell/languages.h"
#include "shell/progress.h"
#include "tools/drive/rig.h"

namespace parlow {
namespace {

[[maybe_unused]] void store(std::string_view bytes) {
  static const Package package{.symbols = {{.id = "root"}}};
  MemoryStorage storage;
  // Put in place before the Store opens, so that it starts from the fuzzer's bytes.
  storage.files["store"] = bytes;
  Rig rig(package, {}, "root", storage, 1);
  Store opened(rig.stage().host(), "store");
  lookUp(package, LanguageChoice::storedIn(opened).strloc, "IDS_TR_PLAY=");
  Progress progress(opened);
  progress.timerFunc(1);
  progress.score(1);
  progress.incFunc(1);
  // Whatever the bytes held, the score may not be negative and what the storage holds by now must
  // decode. The trap turns a breach into a crash, which libFuzzer reports.
  if (progress.overallScore() < 0 || !Store::decode(storage.files["store"])) __builtin_trap();
}

[[maybe_unused]] void config(std::string_view bytes) { Config::parse(bytes); }

// Whatever reads must also be safe to show, play and tap.
[[maybe_unused]] void package(std::string_view bytes) {
  Result<Package> read = Package::read(bytes);
  if (!read) return;
  unpackSound(*read, "click");
  for (const Symbol& symbol : read->symbols) {
    if (symbol.id.empty()) continue;
    // New storage and a new rig for each symbol, so nothing stored or played under one carries
    // over to the next.
    MemoryStorage storage;
    Rig rig(*read, {}, symbol.id, storage, 1);
    rig.stage().root().play();
    rig.stage().advance(100);
    rig.tap({50, 50});
    for (const SceneItem& item : compose(rig.stage(), {320, 200})) {
      if (const Raster* raster = item.raster())
        read->svg(raster->picture, raster->view, raster->width, raster->height);
    }
  }
}

}  // namespace
}  // namespace parlow

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  // READER must expand to the name of one function above. The others then stay uncalled, hence
  // their maybe_unused.
  parlow::READER({data, size});
  return 0;
}
