/*
 * Creates the effect root up front and forwards each spawn to the pooled views.
 */
#include "vfx/VfxController.h"

#include "vfx/VfxView.h"

namespace Vosk::Vfx::Runtime {

VfxController::VfxController() { VfxView::InitStatic(); }

VfxView* VfxController::SpawnVfx(const VfxViewParams& params) { return VfxView::Create(params); }

}  // namespace Vosk::Vfx::Runtime
