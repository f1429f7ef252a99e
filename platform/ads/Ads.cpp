/*
 * Collects callbacks from any thread under one mutex and runs them in posting order on the thread
 * that drains them.
 */
#include "platform/ads/Ads.h"

#include <exception>

namespace ll {

void GameThreadQueue::post(std::function<void()> fn) {
  std::lock_guard lock(m_);
  waiting_.push_back(std::move(fn));
}

std::vector<std::string> GameThreadQueue::drain() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(m_);
    // Swapping the list out lets callbacks run unlocked; one that calls post() would otherwise
    // lock the non-recursive mutex twice.
    now.swap(waiting_);
  }
  std::vector<std::string> failed;
  for (auto& fn : now) {
    try {
      if (fn) fn();
    } catch (const std::exception& e) {
      failed.push_back(std::string("an ads or consent callback threw: ") + e.what());
    } catch (...) {
      failed.push_back("an ads or consent callback threw");
    }
  }
  return failed;
}

void GameThreadQueue::clear() {
  std::lock_guard lock(m_);
  waiting_.clear();
}

bool GameThreadQueue::empty() const {
  std::lock_guard lock(m_);
  return waiting_.empty();
}

}  // namespace ll
