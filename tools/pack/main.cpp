// pack ROOT OUTPUT: builds the package from ROOT/assets, ROOT/shell/strings and ROOT/node_modules.
// Beside it go OUTPUT.first and OUTPUT.rest, the same package in two instalments for the browser.

#include <fstream>
#include <iostream>
#include <set>

#include "platform/stage/instalments.h"
#include "platform/stage/samples.h"
#include "tools/pack/score.h"
#include "tools/pack/timelines.h"
#include "tools/pack/typesetter.h"

namespace parlow::pack {
namespace {

namespace fs = std::filesystem;

// Directory iteration has no fixed order; the set sorts the paths, so the files enter the package
// in the same order on each run. Subfolders are not entered.
std::set<fs::path> filesIn(const fs::path& folder) {
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

void save(const Package& package, const fs::path& path) {
  const std::string bytes = package.write();
  // Reading the bytes back before the file is opened keeps a package that its own reader rejects
  // from replacing an earlier output.
  if (const Result<Package> reread = Package::read(bytes); !reread)
    throw Refusal(path.string() + ": " + reread.problem());
  // The flush pushes buffered bytes out before the stream is tested; a full disk might otherwise
  // show only at closing, where the error is lost.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
    throw Refusal(path.string() + ": cannot be written");
}

void run(const fs::path& root, const fs::path& output) {
  Sources sources(setInAndika);
  sources.addFolder(root / "assets");
  Package package = compile(sources, loadPictureSets(root / "node_modules"));
  for (const fs::path& table : filesIn(root / "shell/strings")) {
    package.files.push_back({table.stem().string(), readSource(table)});
  }
  for (const fs::path& score : filesIn(root / "assets/sounds")) {
    package.files.push_back(packSound(score.stem().string(), renderScore(score.string(), readSource(score))));
  }
  const Symbol* screens = package.symbol("screens");
  if (screens == nullptr) throw Refusal("the assets export no symbol 'screens'");
  // Split only after the strings and sounds are in, so that both instalments are cut from the
  // complete package.
  const Instalments parts = Instalments::of(package, *screens);
  save(parts.first, output.string() + ".first");
  save(parts.rest, output.string() + ".rest");
  save(package, output);
}

}  // namespace
}  // namespace parlow::pack

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack ROOT OUTPUT\n";
    return 2;
  }
  try {
    parlow::pack::run(argv[1], argv[2]);
  } catch (const std::exception& error) {
    // File system and JSON errors arrive here as well as refusals, all ending with status 1; wrong
    // usage ends with 2.
    std::cerr << error.what() << '\n';
    return 1;
  }
}
