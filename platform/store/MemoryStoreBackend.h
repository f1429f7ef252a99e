#pragma once
// A store backend kept in memory. The "disk" is shared so that a test can close
// the game and open it again on what was saved, and nothing that was only set.

#include <memory>

#include "platform/store/SettingsStore.h"

namespace ll {

using MemoryDisk = std::map<std::string, StoreValue, std::less<>>;

class MemoryStoreBackend final : public StoreBackend {
 public:
  explicit MemoryStoreBackend(std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>())
      : disk_(std::move(disk)) {}
  std::map<std::string, StoreValue, std::less<>> loadAll() override { return *disk_; }
  std::optional<StoreMessage> write(const std::vector<std::pair<std::string, StoreValue>>& changes) override {
    ++writes_;
    for (const auto& [k, v] : changes) (*disk_)[k] = v;
    return std::nullopt;
  }
  const std::shared_ptr<MemoryDisk>& disk() const { return disk_; }
  int writes() const { return writes_; }

 private:
  std::shared_ptr<MemoryDisk> disk_;
  int writes_ = 0;
};

}  // namespace ll
