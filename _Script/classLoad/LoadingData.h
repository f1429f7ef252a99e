#pragma once
#include "_Script/classLoad/LodingDataBase.h"
#include "platform/scene/Controller.h"

namespace ll {

// The furniture picture holder shared by the rooms and shops (tag "loadGM").
// It lives for the whole run, so the rooms switch furniture by level without
// loading pictures again.
class LoadingData : public Controller, public LodingDataBase {
 public:
  void awake() override;
  // The sheets this holder fills, by list; the rooms fill the others.
  static const std::vector<std::pair<std::vector<Sprite> LodingDataBase::*, const char*>>& sheets();
};

}  // namespace ll
