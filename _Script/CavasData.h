#pragma once
#include <vector>

#include "_Script/CommonDate.h"

namespace ll {

// The two views of a scene: items 0 to 2 of canvasPack_cvs make the front
// view, items 3 to 5 the back view. The interface layer's menu, which lives
// across scenes, finds them again in each scene by their tags ("viewFront",
// "viewBack"); a scene's own controller names them in its fields.
class CavasData : public CommonDate {
 public:
  void bind(Fields& f) override;
  // Swaps the views and stores which one is shown (1 front, 2 back).
  void changeSight();

 protected:
  std::vector<GameObject*> canvasPack_cvs;
};

}  // namespace ll
