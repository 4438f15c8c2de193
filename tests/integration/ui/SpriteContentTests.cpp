/*
 * Checks that the picture names found in the JSON records of the config folder are known to
 * SpriteLibrary once GameSprites has registered its sprites.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Sprites/GameSprites.h"
#include "support/TestSupport.h"
#include "vosk/engine/ui/SpriteLibrary.h"

namespace {
// Every text in a record that names a picture.
void CollectPictureNames(const nlohmann::json& value, std::vector<std::string>& names) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // rfind from position 0 matches only at the start, so "SPR_x" is taken and "x SPR_" is
        // not.
        if (text.rfind("ICN_", 0) == 0 || text.rfind("SPR_", 0) == 0) names.push_back(text);
    } else if (value.is_structured()) {
        for (const auto& item : value) CollectPictureNames(item, names);
    }
}
}  // namespace

TEST(SpriteContent, EveryPictureTheRecordsNameIsDrawnByTheGame) {
    Vosk::Content::Runtime::GameSprites::Register();
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(std::string(WALLRUSH_SOURCE_ASSETS) + "/config")) {
        if (file.path().extension() != ".json") continue;
        CollectPictureNames(nlohmann::json::parse(Vosk::Tests::ReadFile(file.path().string())), names);
    }
    // Without this, an empty folder would let the loop below pass with nothing checked.
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(Vosk::Engine::UI::SpriteLibrary::Contains(name)) << name;
}
