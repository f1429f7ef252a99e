/*
 * Switches on one of two animations by language: entry 1 when russian() holds, otherwise entry 0.
 */
#include "_Script/titleLoading.h"

#include "platform/scene/Fields.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void titleLoading::bind(Fields& f) {
  anims_ = f.objects("anims");
  if (anims_.size() != 2) f.error("anims", "needs the English and the Russian animation");
}

void titleLoading::start() {
  // bind() has already reported a wrong count.
  if (anims_.size() != 2) return;
  anims_[russian() ? 1 : 0]->setActive(true);
}

LL_CONTROLLER(titleLoading)

}  // namespace ll
