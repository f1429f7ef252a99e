/*
 * Rasterises SVG pictures on a worker thread and hands the results to whoever draws them.
 * prepare() queues jobs, work() turns them from Queued through Making to Made, and take() removes
 * one and passes its raster on. The job list and states are guarded by mutex_, and changed_
 * signals new jobs, finished ones and the stop.
 */
#include "platform/sdl/PictureRasters.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace ll {

SDL_Surface* rasteriseSvg(const Picture& p, float s) {
  SDL_RWops* rw = SDL_RWFromFile(p.file.c_str(), "rb");
  if (!rw) return nullptr;
  // Sizes round up and are at least 1: a width of 33 at scale 1.5 gives 50.
  SDL_Surface* surface =
      IMG_LoadSizedSVG_RW(rw, std::max(1, int(std::ceil(p.width * s))), std::max(1, int(std::ceil(p.height * s))));
  SDL_RWclose(rw);
  return surface;
}

struct PictureRasters::Job {
  std::shared_ptr<const Picture> picture;
  float scale = 0;
  enum { Queued, Making, Made } state = Queued;
  SDL_Surface* raster = nullptr;
};

// The thread uses the other members at once, so worker_ must stay the last one declared.
PictureRasters::PictureRasters() : worker_([this] { work(); }) {}

PictureRasters::~PictureRasters() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between its check and its wait.
    stop_ = true;
  }
  changed_.notify_all();
  worker_.join();
  for (auto& j : jobs_)
    if (j->raster) SDL_FreeSurface(j->raster);
}

void PictureRasters::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    std::shared_ptr<Job> job;
    changed_.wait(lock, [&] {
      if (stop_) return true;
      for (auto& j : jobs_)
        if (j->state == Job::Queued) return bool(job = j);
      return false;
    });
    if (stop_) return;
    job->state = Job::Making;
    // Drawing runs unlocked, so other calls are not held up. Nothing may change the job's picture
    // or scale meanwhile.
    lock.unlock();
    SDL_Surface* raster = rasteriseSvg(*job->picture, job->scale);
    lock.lock();
    job->raster = raster;
    job->state = Job::Made;
    // The worker and take() wait on the same condition, so waking just one could wake the wrong
    // one.
    changed_.notify_all();
  }
}

void PictureRasters::drop(std::size_t i) {
  if (jobs_[i]->raster) SDL_FreeSurface(jobs_[i]->raster);
  jobs_.erase(jobs_.begin() + long(i));
}

void PictureRasters::prepare(const std::vector<std::shared_ptr<const Picture>>& pictures, float scale,
                             const std::function<bool(const Picture&)>& drawn) {
  {
    std::lock_guard lock(mutex_);
    for (std::size_t i = jobs_.size(); i-- > 0;) {
      const Job& j = *jobs_[i];
      // A use count of 1 means that only the job holds the picture. A job under way stays even at
      // an old scale, and take() then refuses its raster.
      if (j.state != Job::Making && (j.picture.use_count() == 1 || j.scale != scale)) drop(i);
    }
    for (const auto& p : pictures) {
      if (!p || !p->svg || p->width <= 0 || p->height <= 0) continue;
      if (drawn && drawn(*p)) continue;
      if (std::any_of(jobs_.begin(), jobs_.end(), [&](auto& j) { return j->picture == p; })) continue;
      auto job = std::make_shared<Job>();
      job->picture = p;
      job->scale = scale;
      jobs_.push_back(std::move(job));
    }
  }
  changed_.notify_all();
}

SDL_Surface* PictureRasters::take(const Picture& p, float scale) {
  std::unique_lock lock(mutex_);
  auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](auto& j) { return j->picture.get() == &p; });
  if (it == jobs_.end()) return nullptr;
  std::shared_ptr<Job> job = *it;
  if (job->state == Job::Making) changed_.wait(lock, [&] { return job->state == Job::Made; });
  it = std::find(jobs_.begin(), jobs_.end(), job);
  SDL_Surface* raster = nullptr;
  // Scales are compared exactly. The swap leaves the job without a raster, so drop() does not free
  // what the caller now owns.
  if (job->state == Job::Made && job->scale == scale) std::swap(raster, job->raster);
  // Not begun: drawing it now is sooner than waiting for its turn.
  drop(std::size_t(it - jobs_.begin()));
  return raster;
}

size_t PictureRasters::queued() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

// Failed pictures count too, as they become Made with a null raster.
size_t PictureRasters::made() const {
  std::lock_guard lock(mutex_);
  return size_t(std::count_if(jobs_.begin(), jobs_.end(), [](auto& j) { return j->state == Job::Made; }));
}

}  // namespace ll
