#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/owned.h"
#include "platform/stage/scene.h"

namespace parlow {

// Rasterises pictures with librsvg on several threads, and keeps the most recently used within a budget.
// A large picture is drawn in bands, so that all threads can work on the one that the player waits for.
class RasterCache {
 public:
  RasterCache(const Package& package, size_t budgetBytes);
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;
  ~RasterCache();

  // Waits until all that the scene needs is ready. It stays so until the next call.
  void require(const Scene& scene);
  // Of a raster of the scene last required.
  cairo_surface_t* surface(const Raster& raster);
  // Replaces what the threads do when they have nothing else to do, as far as the budget goes.
  void drawAhead(const std::vector<Raster>& rasters);

 private:
  struct Entry {
    Surface surface;  // null until its first band is begun
    int bandsBegun = 0;
    int bandsDrawn = 0;
    unsigned long lastUse = 0;
  };

  int bandsOf(const Raster& raster) const;
  bool ready(const Raster& raster) const { return entries_.at(raster).bandsDrawn == bandsOf(raster); }
  void work();
  void drawNext(std::unique_lock<std::mutex>& lock);
  void dropQueued();
  void evict();

  const Package& package_;
  const size_t budget_;
  const int threads_;  // the workers and the caller of require()
  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable drawn_;
  std::map<Raster, Entry> entries_;
  std::deque<Raster> queue_;  // those with bands that nobody has begun
  int drawing_ = 0;           // bands begun and not yet drawn
  unsigned long scenes_ = 0;  // how many were required; the clock of lastUse
  bool closing_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace parlow
