#pragma once
#include "_Script/classLoad/LodingDataBase.h"
#include "platform/scene/Controller.h"

namespace ll {

// The furniture picture holder shared by the rooms and shops (tag "loadGM").
// It lives for the whole run, so the rooms switch furniture by level without
// loading pictures again.
class LoadingData : public Controller, public LodingDataBase {
 public:
  // Fills the lists of Rules/furniture_sheets; the rooms fill the others.
  void awake() override;
};

}  // namespace ll
