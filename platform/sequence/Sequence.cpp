/*
 * Runs coroutines as entries in a list, each owning its root task and remembering the innermost
 * handle to resume. Both start and tick go through resume, which publishes the running entry so
 * that an awaiter deep inside nested tasks can record its handle and wake-up frame there. Stopping
 * only marks entries; reap frees them, and only while no sequence is running.
 */
#include "platform/sequence/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/sequence/FrameClock.h"

namespace ll {

namespace {
// Lets an awaiter, which holds no runner, find the one that is resuming it on this thread.
thread_local SequenceRunner* tCurrentRunner = nullptr;
}

struct SequenceRunner::Entry {
  std::uint64_t id;
  const void* owner;
  Task root;
  std::coroutine_handle<> leaf;  // where the sequence waits
  std::int64_t resumeAt = 0;
  bool stopRequested = false;
  bool finished = false;
};

std::int64_t framesFor(double seconds) {
  // A small tolerance so that 0.1 s at 40 frames a second is 4 frames, not 5.
  auto n = std::int64_t(std::ceil(seconds / kFrameSeconds - 1e-6));
  return n < 1 ? 1 : n;
}

void WaitFrames::await_suspend(std::coroutine_handle<> h) const {
  if (!tCurrentRunner) throw std::logic_error("a sequence waited outside its runner");
  tCurrentRunner->suspendCurrent(h, frames);
}

void SequenceHandle::stop() {
  if (runner_) runner_->stop(id_);
}

bool SequenceHandle::running() const { return runner_ && runner_->running(id_); }

SequenceRunner::SequenceRunner() = default;
SequenceRunner::~SequenceRunner() { stopAll(); }

SequenceHandle SequenceRunner::start(Task task, const void* owner) {
  if (!task.valid()) return {};
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  e->owner = owner;
  e->leaf = task.handle();
  e->root = std::move(task);
  // Stays valid if the sequence starts others and the vector regrows, because the vector holds
  // pointers to the entries.
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  resume(ref);
  return SequenceHandle(this, ref.id);
}

void SequenceRunner::suspendCurrent(std::coroutine_handle<> leaf, std::int64_t frames) {
  if (!current_) throw std::logic_error("a sequence waited outside its runner");
  current_->leaf = leaf;
  // A wait of 0.1 s begun in frame 100 is 4 frames, so it resumes at frame 104.
  current_->resumeAt = frame_ + frames;
}

void SequenceRunner::resume(Entry& e) {
  // Saved and restored because a running sequence may start another, which nests a second resume
  // inside this one.
  Entry* prevEntry = current_;
  SequenceRunner* prevRunner = tCurrentRunner;
  current_ = &e;
  tCurrentRunner = this;
  auto leaf = e.leaf;
  // Cleared so that a leaf still empty after the resume shows that no wait was registered.
  e.leaf = {};
  leaf.resume();
  current_ = prevEntry;
  tCurrentRunner = prevRunner;
  if (e.root.done()) {
    e.finished = true;
    // Copied out first, because resetting the root destroys the promise that holds it.
    auto error = e.root.handle().promise().error;
    if (error) {
      e.root = Task();
      std::rethrow_exception(error);
    }
  } else if (!e.leaf) {
    // Suspended on something other than our awaiters: nothing would ever resume it.
    e.finished = true;
    throw std::logic_error("a sequence suspended outside wait() or nextFrame()");
  }
}

void SequenceRunner::tick(std::int64_t frame) {
  frame_ = frame;
  // Resume in start order; sequences started meanwhile wait for their own frame.
  const size_t n = entries_.size();
  // Ids are looked up again before each resume, because entries can be freed in between: a stop
  // called from onError may reap at once.
  std::vector<std::uint64_t> due;
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    // The <= also catches a wake-up frame that the caller skipped over.
    if (!e.finished && !e.stopRequested && e.leaf && e.resumeAt <= frame) due.push_back(e.id);
  }
  for (auto id : due) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& p) { return p->id == id; });
    if (it == entries_.end()) continue;
    Entry& e = **it;
    // A sequence resumed earlier in this loop may have stopped this one.
    if (e.finished || e.stopRequested || !e.leaf) continue;
    if (!onError) {
      resume(e);
      continue;
    }
    const void* owner = e.owner;
    try {
      resume(e);
    } catch (const std::exception& ex) {
      e.finished = true;
      onError(owner, ex.what());
    } catch (...) {
      e.finished = true;
      onError(owner, "an unknown exception");
    }
  }
  reap();
}

void SequenceRunner::reap() {
  if (current_) return;  // never free the frame that is running
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const std::unique_ptr<Entry>& e) { return e->finished || e->stopRequested; }),
                 entries_.end());
}

// A sequence that stops itself still runs on to its next wait; the mark then keeps it from being
// resumed, and a later reap destroys it there.
void SequenceRunner::stop(std::uint64_t id) {
  for (auto& e : entries_)
    if (e->id == id) e->stopRequested = true;
  reap();
}

void SequenceRunner::stopOwner(const void* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->stopRequested = true;
  reap();
}

void SequenceRunner::stopAll() {
  for (auto& e : entries_) e->stopRequested = true;
  reap();
}

bool SequenceRunner::running(std::uint64_t id) const {
  for (const auto& e : entries_)
    if (e->id == id) return !e->finished && !e->stopRequested;
  return false;
}

size_t SequenceRunner::count() const {
  size_t n = 0;
  for (const auto& e : entries_) n += !e->finished && !e->stopRequested;
  return n;
}

}  // namespace ll
