#pragma once
#include <functional>

#include "tutorials/PointerDirection.h"

namespace Vosk::Tutorials::Runtime {

// What every request to show the hand says.
struct PointerShowParams {
    virtual ~PointerShowParams() = default;

    PointerDirection Direction = PointerDirection::NorthEast;
    bool IsBackgroundOverlayActive = false;
    bool IsCancelable = false;
    std::function<void()> OnCancel;
    std::function<void()> OnHide;
};

}  // namespace Vosk::Tutorials::Runtime
