#pragma once
// Pictures rasterised ahead of need, on a thread of their own.

#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/resources/Resources.h"

namespace ll {

// A picture's raster at a scale (reference pixels to raster pixels).
SDL_Surface* rasteriseSvg(const Picture& picture, float scale);

// SVG pictures rasterised on a thread of their own ahead of their first
// drawing, so that neither the first frame (made while the renderer is still
// being created) nor a clip's next picture waits for it. The renderer takes
// a picture's raster from here when it first draws it at that scale; one
// whose turn has not come yet it rasterises itself.
class PictureRasters {
 public:
  PictureRasters();
  ~PictureRasters();  // finishes the picture under way, drops the rest
  PictureRasters(const PictureRasters&) = delete;
  PictureRasters& operator=(const PictureRasters&) = delete;

  // Queues, in this order, each SVG picture that is not queued yet and not
  // `drawn` already, to be rasterised at `scale` (SceneRenderer's raster
  // scale). What no one else holds any more, or was queued at another
  // scale, is dropped.
  void prepare(const std::vector<std::shared_ptr<const Picture>>& pictures, float scale,
               const std::function<bool(const Picture&)>& drawn = {});
  // The raster of a picture at `scale` if it was made or is being made
  // (waiting for it), else null. The caller owns it.
  SDL_Surface* take(const Picture& picture, float scale);
  size_t queued() const;  // queued, under way or made, not taken
  size_t made() const;    // of those, made

  struct Job;

 private:
  void work();
  void drop(std::size_t index);  // with the lock held

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::shared_ptr<Job>> jobs_;  // in the order of need
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace ll
