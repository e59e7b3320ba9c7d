// Picture tiles: two taps in one row exchange their pictures.

#include "nature/random_number.h"
#include "platform/stage/stage.h"
#include "widgets/widget.h"

namespace parlow {
namespace {

// Each row pairs its taps on its own, so a tile waiting in one row is never swapped with a tile of
// another. A win takes the whole board: all rows must show their targets at the same time.
class SwapTiles : public WidgetOf<SwapRules> {
 public:
  using WidgetOf::WidgetOf;

 private:
  using Row = SwapRules::Row;

  static Parts tilesOf(const Row& row) { return {row.prefix, static_cast<int>(row.targets.size())}; }

  void created() override {
    // The first row's start decides for the whole board. armAfter asks mayArm itself, while a
    // fixed start is dealt at once and has to ask here.
    if (rules.rows.front().start.empty()) {
      armAfter(0, [this] { deal(); });
    } else if (mayArm()) {
      deal();
    }
  }

  void deal() {
    for (const Row& row : rules.rows) {
      const Parts tiles = tilesOf(row);
      arm(tiles, [this, &row](Clip& tile) { tap(row, tile); });
      setFrames(tiles, row.start.empty()
                           ? nature::randomNumber::generateRandom(1, tiles.count, stage().random())
                           : row.start);
    }
  }

  void tap(const Row& row, Clip& tile) {
    // Taking the waiting tile also empties the row's slot, so a third tap begins a new pair. A
    // second tap on the same tile swaps it with itself: the mark goes, the picture stays.
    Clip* waiting = std::exchange(pending_[&row], nullptr);
    if (waiting == nullptr) {
      pending_[&row] = &tile;
      mark(tile, true);
    } else {
      mark(*waiting, false);
      const int picture = tile.frame();
      tile.gotoAndStop(waiting->frame());
      waiting->gotoAndStop(picture);
    }
    // Checked after the first tap of a pair too, so a board already in order can win on it once
    // the needs are met.
    const auto inOrder = [this](const Row& each) { return showFrames(tilesOf(each), each.targets); };
    if (!std::all_of(rules.rows.begin(), rules.rows.end(), inOrder) || !preconditionsMet()) return;
    disarm(tilesOf(row));
    succeed(&row == &rules.rows.front());
  }

  void mark(Clip& tile, bool picked) const {
    markPicked(tile, picked);
    if (rules.glows) tile.setGlow(picked ? std::optional(Glow{.color = 0xFFFF00}) : std::nullopt);
  }

  std::map<const Row*, Clip*> pending_;  // the tile that waits for its partner
};

}  // namespace

std::shared_ptr<Widget> makeWidget(const SwapRules& rules, const Contract& contract) {
  return std::make_shared<SwapTiles>(rules, contract);
}

}  // namespace parlow
