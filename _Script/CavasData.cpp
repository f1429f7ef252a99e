/*
 * Flips a scene between its front and back view by toggling two groups of three objects, then
 * writes the view now showing under three settings keys so that they agree.
 */
#include "_Script/CavasData.h"

#include "_Script/Keys.h"
#include "platform/scene/Fields.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void CavasData::bind(Fields& f) {
  canvasPack_cvs = f.objects("canvasPack_cvs");
  if (canvasPack_cvs.size() != 6) f.error("canvasPack_cvs", "needs six objects: three front, three back");
}

void CavasData::changeSight() {
  if (canvasPack_cvs.size() != 6) return;
  int value;
  // The first front object alone decides the direction; the other five are set to match it.
  if (canvasPack_cvs[0]->activeSelf()) {
    for (int i = 3; i < 6; ++i) canvasPack_cvs[size_t(i)]->setActive(true);
    for (int i = 0; i < 3; ++i) canvasPack_cvs[size_t(i)]->setActive(false);
    value = 2;
  } else {
    for (int i = 3; i < 6; ++i) canvasPack_cvs[size_t(i)]->setActive(false);
    for (int i = 0; i < 3; ++i) canvasPack_cvs[size_t(i)]->setActive(true);
    value = 1;
  }
  store().set(keys::front, value);
  store().set(keys::frontpark, value);
  store().set(keys::frontcity, value);
}

LL_CONTROLLER(CavasData, LL_OP(CavasData, changeSight))

}  // namespace ll
