/*
 * Lets other code hand the tutorial its ground highlight, tell it that the game has loaded and ask
 * whether it is done; its events come from TutorialServiceEvents.
 */
#pragma once
#include <glm/vec3.hpp>

#include "core/DependencyInjection/IVoskService.h"
#include "features/Map/MapForward.h"
#include "services/Tutorials/TutorialServiceEvents.h"

namespace Vosk::Services::Runtime {

// The guided first fight.
class ITutorialService : public Core::Runtime::IVoskService, public TutorialServiceEvents {
public:
    virtual void Init(Maps::Runtime::HighlightedGroundView* highlightedGroundView) = 0;
    virtual bool IsCompleted() const = 0;
    virtual void HandleGameLoaded() = 0;
    virtual bool TutorialCompleted() const = 0;
};

}  // namespace Vosk::Services::Runtime
