/*
 * Checks painting on a texture, its identity and release, and the rectangles a sprite derives from
 * it. Each texture has its own id, and a global hook hears that id when the texture is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vosk/engine/Sprite.h"
#include "vosk/engine/Texture.h"

using namespace Vosk::Engine;

TEST(Texture, PaintingIsClippedToThePictureAndMovesTheVersionOn) {
    Texture t(4, 4, {0, 0, 0, 255});
    const std::uint64_t before = t.Version();
    // Only the pixels from 2 to 3 exist, so the rest of the ten by ten area is cut off.
    t.FillRect(2, 2, 10, 10, {255, 0, 0, 255});
    // Clamping instead of skipping would turn (0, 0) and (3, 3) green.
    t.SetPixel(-1, 0, {0, 255, 0, 255});
    t.SetPixel(4, 4, {0, 255, 0, 255});
    EXPECT_GT(t.Version(), before);
    EXPECT_EQ(t.GetPixel(3, 3), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(t.GetPixel(1, 1), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(t.GetPixel(0, 0), glm::u8vec4(0, 0, 0, 255));
}

TEST(Texture, EveryTextureHasItsOwnIdAndReportsWhenItGoes) {
    std::vector<std::uint64_t> released;
    Texture::SetReleaseHook([&released](std::uint64_t id) { released.push_back(id); });
    std::uint64_t firstId = 0;
    {
        Texture first(1, 1);
        Texture second(1, 1);
        EXPECT_NE(first.Id(), second.Id());
        firstId = first.Id();
    }
    // The hook refers to a local vector, so it must be removed before the test returns.
    Texture::SetReleaseHook({});
    ASSERT_EQ(released.size(), 2u);
    // Locals are destroyed in reverse order, so the first texture is reported last.
    EXPECT_EQ(released[1], firstId);
}

TEST(Sprite, AnEmptyRectIsTheWholeTextureAndTheSizeFollowsPixelsPerUnit) {
    auto texture = std::make_shared<Texture>(200, 100);
    const Sprite whole(texture, glm::vec4(0.0f), 100.0f);
    EXPECT_EQ(whole.Rect(), glm::vec4(0, 0, 200, 100));
    EXPECT_EQ(whole.UvRect(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(whole.Size(), glm::vec2(2.0f, 1.0f));
    const Sprite part(texture, {50, 25, 100, 50}, 50.0f);
    // Corners, not a size: 50 and 150 of 200 across, 25 and 75 of 100 down. At 50 pixels per unit,
    // 100 by 50 pixels measure 2 by 1.
    EXPECT_EQ(part.UvRect(), glm::vec4(0.25f, 0.25f, 0.75f, 0.75f));
    EXPECT_EQ(part.Size(), glm::vec2(2.0f, 1.0f));
}
