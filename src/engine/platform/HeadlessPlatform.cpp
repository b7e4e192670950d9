/*
 * Stands in for a real machine with state held in memory. Injected events wait in a queue until
 * PollEvents hands them over, and the off-screen device is built only when graphics() is first
 * called, from the size held at that moment.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <cstdlib>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/platform/SdlGraphicsDevice.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

bool IsValidSize(int width, int height) {
  return width > 0 && height > 0;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessPlatformOptions options)
    : clock_(options.start, options.step),
      width_(options.width),
      height_(options.height),
      safe_area_(options.safe_area),
      language_(std::move(options.language)),
      region_(std::move(options.region)),
      has_haptics_(options.has_haptics) {
  // One bad dimension replaces both, so the default proportions stay together.
  if (!IsValidSize(width_, height_)) {
    Log::Warning("headless: {}x{} is no resolution; using {}x{}", width_, height_, kDefaultWidth,
                 kDefaultHeight);
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
  }
}

// Defined here because the header only declares SdlGraphicsDevice, and destroying the unique_ptr
// needs the complete type.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::PollEvents(std::vector<InputEvent>& out) {
  // Appends, so events already in `out` stay ahead of these. The queue is then cleared, as its
  // entries have been moved from.
  out.insert(out.end(), std::make_move_iterator(pending_.begin()),
             std::make_move_iterator(pending_.end()));
  pending_.clear();
}

GraphicsDevice& HeadlessPlatform::graphics() {
  if (!graphics_) {
    graphics_ = SdlGraphicsDevice::CreateOffscreen(width_, height_);
    // A valid size only fails when memory runs out; nothing sensible can continue then.
    if (!graphics_) std::abort();
  }
  return *graphics_;
}

void HeadlessPlatform::Vibrate(int /*milliseconds*/, float /*strength*/) {
  ++vibration_count_;
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
  last_opened_url_ = url;
  return true;
}

void HeadlessPlatform::Resize(int width, int height) {
  if (!IsValidSize(width, height)) {
    Log::Warning("headless: cannot resize to {}x{}", width, height);
    return;
  }
  width_ = width;
  height_ = height;
  // If the device cannot be resized it is dropped, and the next graphics() call creates one at the
  // new size. References obtained earlier are then no longer valid.
  if (graphics_ && !graphics_->ResizeOffscreen(width, height)) graphics_.reset();
  // Queued after the size is stored, so whoever handles the event reads the new dimensions.
  InjectAppEvent(AppEventKind::kResized);
}

}  // namespace engine
