/*
 * Shows or hides a view by switching its whole scene object.
 */
#include "core/Components/View.h"

#include "vosk/engine/GameObject.h"

namespace Vosk::Core::Runtime {

void View::Show() { gameObject().SetActive(true); }

void View::Hide() { gameObject().SetActive(false); }

}  // namespace Vosk::Core::Runtime
