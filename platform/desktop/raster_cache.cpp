/*
 * Draws pictures into cairo surfaces on a pool of threads and keeps them in a map, stamped with
 * the scene that last used them. require() puts what the scene lacks at the head of the queue,
 * draws bands itself and waits for the rest; drawAhead() fills what is left of the budget. Workers
 * and caller alike go through drawNext(), which takes one band at a time and gives up the mutex
 * while it draws. Each queued raster must have an entry, since the calls to at() rely on it.
 */
#include "platform/desktop/raster_cache.h"

#include <librsvg/rsvg.h>
#include <malloc.h>

namespace parlow {
namespace {

constexpr int kMostThreads = 4;  // each holds a parsed picture, and more are no quicker
constexpr size_t kBytesWorthABand = 500'000;

// Draws the rows from `top` to `bottom`. A picture that librsvg refuses stays transparent.
void rasterise(const Package& package, const Raster& raster, unsigned char* pixels, int top, int bottom) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, raster.width);
  // The band is a view of the shared pixels, not a copy. Bands cover separate rows, so threads can
  // fill them without the lock.
  const Surface band(cairo_image_surface_create_for_data(
      pixels + ptrdiff_t{top} * stride, CAIRO_FORMAT_ARGB32, raster.width, bottom - top, stride));
  const std::string svg = package.svg(raster.picture, raster.view, raster.width, raster.height);
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
  if (!handle) return;
  const Canvas canvas(cairo_create(band.get()));
  // Moving the picture up by `top` puts that row on row 0 of the band.
  const RsvgRectangle viewport{0, -1.0 * top, 1.0 * raster.width, 1.0 * raster.height};
  rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, nullptr);
}

}  // namespace

RasterCache::RasterCache(const Package& package, size_t budgetBytes)
    : package_(package),
      budget_(budgetBytes),
      threads_(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, kMostThreads)) {
  // Left to itself the allocator takes pictures from its heaps, and the holes they leave there never close.
  mallopt(M_MMAP_THRESHOLD, 32 << 10);
  for (int i = 1; i < threads_; ++i) workers_.emplace_back([this] { work(); });
}

RasterCache::~RasterCache() {
  {
    // Set under the mutex, so that a worker between its test and its sleep cannot miss the
    // wake-up.
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void RasterCache::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    if (closing_) return;
    drawNext(lock);
    if (queue_.empty() && drawing_ == 0) {
      // Parsing leaves holes in the threads' heaps that the allocator keeps: the last to finish returns them.
      lock.unlock();
      malloc_trim(0);
      lock.lock();
    }
  }
}

int RasterCache::bandsOf(const Raster& raster) const {
  // 1,200,000 bytes give 2 bands; 300,000 give 0, which is raised to 1.
  return std::clamp(static_cast<int>(raster.bytes() / kBytesWorthABand), 1, threads_);
}

void RasterCache::drawNext(std::unique_lock<std::mutex>& lock) {
  const Raster raster = queue_.front();
  const int bands = bandsOf(raster);
  Entry& entry = entries_.at(raster);  // once begun, it stays until it is ready
  const int band = entry.bandsBegun++;
  if (band == 0)
    entry.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.width, raster.height));
  if (band == bands - 1) queue_.pop_front();
  unsigned char* pixels = cairo_image_surface_get_data(entry.surface.get());
  ++drawing_;
  lock.unlock();
  // Without pixels the band still counts as drawn, or require() would wait for ever. Of 100 rows
  // in 3 bands the ranges are 0 to 33, 33 to 66 and 66 to 100, without a gap.
  if (pixels != nullptr)
    rasterise(package_, raster, pixels, raster.height * band / bands, raster.height * (band + 1) / bands);
  lock.lock();
  --drawing_;
  if (++entry.bandsDrawn < bands) return;
  cairo_surface_mark_dirty(entry.surface.get());
  drawn_.notify_all();
}

void RasterCache::require(const Scene& scene) {
  std::unique_lock lock(mutex_);
  ++scenes_;
  std::vector<Raster> wanted;
  for (const SceneItem& item : scene) {
    if (item.raster() == nullptr) continue;
    entries_[*item.raster()].lastUse = scenes_;
    if (!ready(*item.raster())) wanted.push_back(*item.raster());
  }
  if (wanted.empty()) return;

  // The largest go to the head of the queue, and this thread helps.
  std::ranges::sort(wanted, {}, &Raster::bytes);
  for (const Raster& raster : wanted) {
    std::erase(queue_, raster);
    // A raster whose bands are all begun has nothing left to queue, and the wait below covers it.
    if (entries_.at(raster).bandsBegun < bandsOf(raster)) queue_.push_front(raster);
  }
  evict();
  queued_.notify_all();
  while (!queue_.empty() && std::ranges::count(wanted, queue_.front()) > 0) drawNext(lock);
  drawn_.wait(lock, [&] { return std::ranges::all_of(wanted, [&](auto& raster) { return ready(raster); }); });
}

cairo_surface_t* RasterCache::surface(const Raster& raster) {
  const std::lock_guard lock(mutex_);
  return entries_.at(raster).surface.get();
}

void RasterCache::drawAhead(const std::vector<Raster>& rasters) {
  const std::lock_guard lock(mutex_);
  dropQueued();
  size_t spent = 0;
  for (const auto& [raster, entry] : entries_) spent += entry.lastUse == scenes_ ? raster.bytes() : 0;
  for (const Raster& raster : rasters) {
    const auto known = entries_.find(raster);
    if (known != entries_.end() && known->second.lastUse == scenes_) continue;
    // One that does not fit is passed over without ending the search: with 40 left, 50 is skipped
    // and a later 30 still goes in.
    if (spent + raster.bytes() > budget_) continue;
    spent += raster.bytes();
    if (known == entries_.end()) queue_.push_back(raster);
    entries_[raster].lastUse = scenes_;
  }
  evict();
  queued_.notify_all();
}

void RasterCache::dropQueued() {
  std::erase_if(queue_, [this](const Raster& raster) {
    // The entry goes together with its place in the queue. One already begun keeps both, as a
    // thread may be drawing into it.
    return entries_.at(raster).bandsBegun == 0 && entries_.erase(raster) > 0;
  });
}

void RasterCache::evict() {
  size_t spent = 0;
  std::vector<std::pair<unsigned long, Raster>> spare;
  for (const auto& [raster, entry] : entries_) {
    spent += raster.bytes();
    // Rasters in use or unfinished count towards the sum but cannot go, so it may stay above the
    // budget.
    if (ready(raster) && entry.lastUse != scenes_) spare.emplace_back(entry.lastUse, raster);
  }
  std::sort(spare.begin(), spare.end());
  for (const auto& [lastUse, raster] : spare) {
    if (spent <= budget_) break;
    spent -= raster.bytes();
    entries_.erase(raster);
  }
}

}  // namespace parlow
