#include "levels/level9/level9.h"

namespace parlow {

void level9::addPages() {
  everyPage([this] { restoreRoom(); });

  page("bg1", "", [this] {
    armHotspots(
        {"zoom1", "zoom4", "zoom14", "zoom13", "zoom20", "zoom12", "zoom19", "zoom8", "zoom6", "zoom24"});
  });
  page("zoom1", "bg1", [this] { closeUp("ccc", "zoom2", open[1]); });
  page("zoom2", "zoom1");  // the picture board's tiles
  page("zoom4", "bg1", [this] {
    closeUp("ccc1", "zoom5", open[2]);
    closeUp("ccc2", "zoom15", use[3]);
    closeUp("ccc3", "zoom17", open[5]);
  });
  page("zoom5", "zoom4");  // the digit lock
  page("zoom6", "bg1", [this] { closeUp("ccc4", "zoom7", open[3]); });
  page("zoom7", "zoom6");  // the letter lock
  page("zoom8", "bg1", [this] { armPickUp(4); });
  page("zoom12", "bg1");  // the sky cabinet
  page("zoom13", "bg1", [this] { armTarget(2); });
  page("zoom14", "bg1");  // the doll
  page("zoom15", "zoom4", [this] { armTarget(3); });
  page("zoom17", "zoom4");  // the moon lock
  page("zoom19", "bg1", [this] { armPickUp(12); });
  page("zoom20", "bg1");  // the pillow
  page("zoom23", "bg1", [this] { armTarget(4); });
  page("zoom24", "bg1", [this] { closeUp("ccc6", "zoom23"); });
}

void level9::restoreRoom() {
  // A page that has its own version of a prop leaves the room's out.
  const auto restore = [this](std::string_view name, const std::vector<FlagFrame>& states) {
    if (Clip* prop = find(name)) showLatest(*prop, states);
  };
  const bool gateEmptied = th[9] && th[10];

  restore("sw", {{open[1], 2}});  // the picture board
  restore("pz", {{open[1], 2}});  // its model, beside the door
  restore("tab1", {{open[2], 2}, {th[2], 3}});
  restore("tab2", {{use[3], 6}, {gateEmptied, 7}});
  restore("tab3", {{open[5], 2}, {th[11], 3}});
  restore("table", {{open[3], 2}});
  restore("lev", {{open[4], 2}});  // the sky cabinet with its puzzle
  restore("ppi", {{open[4], 2}});  // the same from afar
  restore("deddy", {{use[2], 4}, {th[7], 7}});
  restore("doll", {{gap[4], 2}});
  restore("pillow", {{gap[5], 2}});
  restore("doortwin", {{use[4], 7}});
  dropChains();
}

void level9::dropChains() {
  const auto drop = [this](std::string_view path, bool clueSeen) {
    if (Clip* chain = find(path)) chain->setVisible(!clueSeen);
  };
  drop("tab1.chain", gap[0]);
  drop("lev.chain", gap[1]);
  drop("ppi.chain", gap[1]);
  drop("table.chain", gap[2]);
  drop("tab3.chain", gap[6]);
}

}  // namespace parlow
