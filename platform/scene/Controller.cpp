#include "platform/scene/Controller.h"

#include "platform/scene/Game.h"

namespace ll {

Controller::~Controller() = default;

Game& Controller::game() const { return object_->game(); }
SettingsStore& Controller::store() const { return game().store(); }
const Clock& Controller::clock() const { return game().clock(); }
Random& Controller::random() const { return game().random(); }
Resources& Controller::resources() const { return game().resources(); }
Device& Controller::device() const { return game().device(); }
AudioSystem& Controller::audioSystem() const { return game().audio(); }
RewardedAds& Controller::ads() const { return game().ads(); }
Consent& Controller::consent() const { return game().consent(); }
const Input& Controller::input() const { return game().input(); }

SequenceHandle Controller::startSequence(Task task) {
  if (destroyed_) return {};
  return game().sequences().start(std::move(task), this);
}

void Controller::stopSequences() { game().sequences().stopOwner(this); }

GameObject* Controller::find(std::string_view path) const { return game().find(path); }
GameObject* Controller::findWithTag(std::string_view tag) const { return game().findWithTag(tag); }

ControllerRegistry& ControllerRegistry::instance() {
  static ControllerRegistry registry;
  return registry;
}

bool ControllerRegistry::add(std::string name, Factory make, std::map<std::string, Operation, std::less<>> ops) {
  entries_[std::move(name)] = Entry{std::move(make), std::move(ops)};
  return true;
}

const ControllerRegistry::Entry* ControllerRegistry::find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> ControllerRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : entries_) out.push_back(k);
  return out;
}

}  // namespace ll
