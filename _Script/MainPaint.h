#pragma once
#include <vector>

#include "_Script/Paintings.h"
#include "platform/scene/Controller.h"

namespace ll {

// The paintings in the upper room: the frame on the wall that holds the
// painting chosen, and the painting window, which lists the paintings owned
// (the others keep an empty place) and hangs the one touched, with its
// caption. Opening the window with nine paintings or more gives the
// painting ending once, on the room's ending player.
class MainPaint : public Controller {
 public:
  static constexpr int kPaintingsForEnding = 9;

  void bind(Fields& f) override;
  void start() override;

  void OpenPaint();
  void ClosePaint();
  void paintSet(int painting);  // a painting's button in the window
  // The frame from the store: hung once a painting was bought, unless put
  // away in the storage; it shows the painting chosen.
  void showFrame();

  bool windowOpen() const;
  const PaintingCatalogue& catalogue() const { return paintings_; }

 private:
  void mark(int painting);
  Sprite picture(int painting) const;
  void checkEnding();

  GameObject *frame_ = nullptr, *hangOn_ = nullptr, *framePicture_ = nullptr;
  GameObject *window_ = nullptr, *caption_ = nullptr, *count_ = nullptr;
  std::vector<GameObject*> buttons_, marks_, empties_;  // by painting
  std::vector<Sprite> sheets_;                           // by slot of the park shop
  PaintingCatalogue paintings_;
};

}  // namespace ll
