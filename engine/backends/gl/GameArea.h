#pragma once

namespace Vosk::Engine::Gl {

// Edges of the screen the game must keep clear (a phone's notch, rounded
// corners, a home bar), in drawable pixels.
struct Insets {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Where the game's picture sits in the drawable (pixels, origin bottom-left):
// the largest rectangle of the game's aspect inside the free part of the
// screen, centred there, so a portrait game on a landscape screen gets bars
// at its sides and one on a tall phone bars above and below.
struct GameArea {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    static GameArea Fit(int drawableWidth, int drawableHeight, float aspect, Insets keepClear = {});
};

}  // namespace Vosk::Engine::Gl
