/*
 * Hands the atlases of all the sprite classes to the sprite library, at most once while the
 * library keeps them.
 */
#include "content/Sprites/GameSprites.h"

#include "content/Sprites/CardSprites.h"
#include "content/Sprites/CommonSprites.h"
#include "content/Sprites/MenuSprites.h"
#include "content/Sprites/TutorialSprites.h"
#include "content/Sprites/UnitSprites.h"
#include "content/Sprites/UserSprites.h"
#include "vosk/engine/ui/SpriteAtlas.h"
#include "vosk/engine/ui/SpriteLibrary.h"

namespace Vosk::Content::Runtime {

void GameSprites::Register() {
    using Engine::UI::SpriteLibrary;
    // Once per run: the library outlives scenes.
    if (SpriteLibrary::Contains("SPR_White")) return;
    // The check above looks for a sprite of this atlas and lets it stand for all six. If SPR_White
    // were renamed or dropped here, every later call would register everything again.
    SpriteLibrary::RegisterAtlas(CommonSprites::MakeAtlas());
    SpriteLibrary::RegisterAtlas(CardSprites::MakeAtlas());
    SpriteLibrary::RegisterAtlas(MenuSprites::MakeAtlas());
    SpriteLibrary::RegisterAtlas(UserSprites::MakeAtlas());
    SpriteLibrary::RegisterAtlas(UnitSprites::MakeAtlas());
    SpriteLibrary::RegisterAtlas(TutorialSprites::MakeAtlas());
}

}  // namespace Vosk::Content::Runtime
