#pragma once
// Timed sequences as C++20 coroutines, driven by the frame clock.
//
//   ll::Task fadeOut() {
//     co_await ll::wait(2.5f);
//     while (alpha > 0) { alpha -= 0.05f; co_await ll::nextFrame(); }
//   }
//   handle = startSequence(fadeOut());
//
// A started sequence runs at once up to its first wait, like any touch
// handler. `wait(s)` resumes on the first frame at least s seconds later (at
// least one frame); `nextFrame()` on the next frame. A Task may await another
// Task. Stopping a sequence (or destroying its owner) destroys it where it
// waits; nothing after that wait runs.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ll {

class SequenceRunner;

class [[nodiscard]] Task {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        if (auto c = h.promise().continuation) return c;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Task() { reset(); }

  bool valid() const { return bool(h_); }
  bool done() const { return !h_ || h_.done(); }

  // Awaiting a Task runs it as part of the awaiting sequence.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
    h_.promise().continuation = awaiting;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

  std::coroutine_handle<promise_type> handle() const { return h_; }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  std::coroutine_handle<promise_type> h_;
};

struct WaitFrames {
  std::int64_t frames;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

// Frames of the fixed frame clock that `seconds` takes (at least one).
std::int64_t framesFor(double seconds);
inline WaitFrames wait(double seconds) { return WaitFrames{framesFor(seconds)}; }
inline WaitFrames nextFrame() { return WaitFrames{1}; }
inline WaitFrames waitFrames(std::int64_t n) { return WaitFrames{n < 1 ? 1 : n}; }

class SequenceHandle {
 public:
  SequenceHandle() = default;
  SequenceHandle(SequenceRunner* r, std::uint64_t id) : runner_(r), id_(id) {}
  void stop();
  bool running() const;
  explicit operator bool() const { return running(); }

 private:
  SequenceRunner* runner_ = nullptr;
  std::uint64_t id_ = 0;
};

class SequenceRunner {
 public:
  SequenceRunner();
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  SequenceHandle start(Task task, const void* owner);
  // The frame now running: waits started in it count from it.
  void beginFrame(std::int64_t frame) { frame_ = frame; }
  // Resumes every sequence whose wait ends at this frame.
  void tick(std::int64_t frame);
  void stop(std::uint64_t id);
  void stopOwner(const void* owner);
  void stopAll();
  bool running(std::uint64_t id) const;
  size_t count() const;
  std::int64_t frame() const { return frame_; }

  // Called with a sequence's owner when the sequence throws; the sequence
  // ends there. Without it the exception leaves tick().
  std::function<void(const void* owner, const std::string& what)> onError;

  // Used by the awaiters.
  void suspendCurrent(std::coroutine_handle<> leaf, std::int64_t frames);

 private:
  struct Entry;
  void resume(Entry& e);
  void reap();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  std::int64_t frame_ = 0;
  Entry* current_ = nullptr;
};

}  // namespace ll
