/*
 * Slides the object tagged "scene" between two fixed x positions; cover and park differ just in
 * the x they pass to moveTo.
 */
#include "_Script/TransitionBlocker.h"

#include "platform/scene/Controller.h"

namespace ll::transition {

namespace {
void moveTo(const Controller& from, float x) {
  if (GameObject* b = from.findWithTag("scene")) b->setPixelPosition({x, b->pixelPosition().y});
}
}  // namespace

void cover(const Controller& from) { moveTo(from, kCoverX); }
void park(const Controller& from) { moveTo(from, kParkedX); }

}  // namespace ll::transition
