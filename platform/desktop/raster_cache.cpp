#include "platform/desktop/raster_cache.h"

#include <librsvg/rsvg.h>
#include <malloc.h>

namespace parlow {
namespace {

constexpr unsigned kMostWorkers = 3;

// A picture that librsvg refuses stays transparent.
Surface rasterise(const Package& package, const Raster& raster) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.width, raster.height));
  const std::string svg = package.svg(raster.picture, raster.view, raster.width, raster.height);
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
  const RsvgRectangle viewport{0, 0, static_cast<double>(raster.width), static_cast<double>(raster.height)};
  if (handle)
    rsvg_handle_render_document(handle.get(), Canvas(cairo_create(surface.get())).get(), &viewport, nullptr);
  return surface;
}

}  // namespace

RasterCache::RasterCache(const Package& package, size_t budgetBytes)
    : package_(package), budget_(budgetBytes) {
  // Left to itself the allocator takes pictures from its heaps, and the holes they leave there never close.
  mallopt(M_MMAP_THRESHOLD, 32 << 10);
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers);
  for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

RasterCache::~RasterCache() {
  {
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
  }
}

void RasterCache::drawNext(std::unique_lock<std::mutex>& lock) {
  const Raster raster = queue_.front();
  queue_.pop_front();
  Entry& entry = entries_.at(raster);  // a claimed entry is not evicted before it is drawn
  entry.claimed = true;
  lock.unlock();
  Surface surface = rasterise(package_, raster);
  lock.lock();
  entry.surface = std::move(surface);
  drawn_.notify_all();
}

void RasterCache::require(const Scene& scene) {
  std::unique_lock lock(mutex_);
  ++scenes_;
  std::vector<Raster> wanted;
  for (const SceneItem& item : scene) {
    if (item.raster() == nullptr) continue;
    Entry& entry = entries_[*item.raster()];
    entry.lastUse = scenes_;
    if (!entry.surface) wanted.push_back(*item.raster());
  }
  if (wanted.empty()) return;

  // The largest go to the head of the queue, and this thread helps.
  std::ranges::sort(wanted, {}, &Raster::bytes);
  for (const Raster& raster : wanted) {
    std::erase(queue_, raster);
    if (!entries_.at(raster).claimed) queue_.push_front(raster);
  }
  evict();
  queued_.notify_all();
  while (!queue_.empty() && std::ranges::count(wanted, queue_.front()) > 0) drawNext(lock);
  drawn_.wait(lock, [&] {
    return std::ranges::all_of(wanted, [&](auto& raster) { return !!entries_.at(raster).surface; });
  });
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
    if (spent + raster.bytes() > budget_) continue;
    spent += raster.bytes();
    if (known == entries_.end()) queue_.push_back(raster);
    entries_[raster].lastUse = scenes_;
  }
  evict();
  queued_.notify_all();
}

void RasterCache::dropQueued() {
  for (const Raster& raster : queue_) entries_.erase(raster);
  queue_.clear();
}

void RasterCache::evict() {
  size_t spent = 0;
  std::vector<std::pair<unsigned long, Raster>> spare;
  for (const auto& [raster, entry] : entries_) {
    spent += raster.bytes();
    if (entry.surface && entry.lastUse != scenes_) spare.emplace_back(entry.lastUse, raster);
  }
  std::sort(spare.begin(), spare.end());
  for (const auto& [lastUse, raster] : spare) {
    if (spent <= budget_) break;
    spent -= raster.bytes();
    entries_.erase(raster);
  }
}

}  // namespace parlow
