/*
 * Gathers named pictures as size and painter, then packs them into one shared texture the first
 * time a sprite or the texture is asked for. Get and AtlasTexture trigger Build, after which Add
 * refuses further pictures, so everything must be added first. Names and borders can be read
 * without building.
 */
#include "vosk/engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <numeric>

#include "vosk/engine/Log.h"
#include "vosk/engine/Sprite.h"
#include "vosk/engine/Texture.h"
#include "vosk/engine/ui/ShapePainter.h"

namespace Vosk::Engine::UI {
namespace {
// Empty pixels between pictures, so filtering never bleeds a neighbour in.
constexpr int PADDING = 2;

// 46 becomes 64 and 64 stays 64; anything at or below 1 gives 1.
int NextPowerOfTwo(int value) {
    int p = 1;
    while (p < value) p *= 2;
    return p;
}
}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, int width) : _name(std::move(name)), _width(width) {}

// Refuses pictures that come after the build, repeat a name, have no area or are too wide once
// padded: a sheet 256 wide takes at most 252. The refusal is logged, and the pictures already
// added are unaffected.
void SpriteAtlas::Add(std::string spriteName, int width, int height, Painter painter, glm::vec4 border) {
    if (IsBuilt() || Find(spriteName) || width <= 0 || height <= 0 || width + 2 * PADDING > _width) {
        Log::Error("Sprite atlas " + _name + ": cannot add the picture " + spriteName);
        return;
    }
    _entries.push_back({std::move(spriteName), width, height, std::move(painter), border, glm::ivec2(0), nullptr});
}

const SpriteAtlas::Entry* SpriteAtlas::Find(std::string_view spriteName) const {
    for (const Entry& entry : _entries) {
        if (entry.name == spriteName) return &entry;
    }
    return nullptr;
}

bool SpriteAtlas::Contains(std::string_view spriteName) const { return Find(spriteName) != nullptr; }

glm::vec4 SpriteAtlas::BorderOf(std::string_view spriteName) const {
    const Entry* entry = Find(spriteName);
    return entry ? entry->border : glm::vec4(0.0f);
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) names.push_back(entry.name);
    return names;
}

std::shared_ptr<const Sprite> SpriteAtlas::Get(std::string_view spriteName) {
    // Checked before Build, so asking for an unknown name does not pack the atlas. The second
    // search then cannot fail, as building leaves the names alone.
    if (!Find(spriteName)) return nullptr;
    Build();
    return Find(spriteName)->sprite;
}

const std::shared_ptr<Texture>& SpriteAtlas::AtlasTexture() {
    Build();
    return _texture;
}

// Shelves, tallest pictures first: simple, and close enough to tight for
// icons of a few sizes.
void SpriteAtlas::Build() {
    if (IsBuilt()) return;
    // Sorts indices and not the entries, which stay in the order they were added. The stable sort
    // keeps pictures of equal height in that order too, so the same input gives the same layout.
    std::vector<std::size_t> order(_entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return _entries[a].height > _entries[b].height; });
    int x = PADDING;
    int y = PADDING;
    int shelf = 0;
    for (std::size_t index : order) {
        Entry& entry = _entries[index];
        // Starts a new shelf when the picture and its right padding no longer fit. With a sheet 64
        // wide and three pictures of 28 by 20, the first two land at x = 2 and 32; the third would
        // need 62 + 28 + 2 = 92, so it goes to x = 2, y = 24.
        if (x + entry.width + PADDING > _width) {
            x = PADDING;
            y += shelf + PADDING;
            shelf = 0;
        }
        entry.origin = {x, y};
        x += entry.width + PADDING;
        shelf = std::max(shelf, entry.height);
    }
    // The last shelf is still open here, so its height is added: 24 + 20 + 2 = 46, rounded up to
    // 64.
    const int height = NextPowerOfTwo(y + shelf + PADDING);
    // The empty ground is white at zero alpha, so filtering at a picture's edge does not mix in a
    // dark colour.
    _texture = std::make_shared<Texture>(_width, height, glm::u8vec4(255, 255, 255, 0), _name);
    for (Entry& entry : _entries) {
        ShapePainter painter(*_texture, entry.origin.x, entry.origin.y, entry.width, entry.height);
        // A picture without a painter stays transparent but still gets its space and its sprite.
        if (entry.painter) entry.painter(painter);
        const glm::vec4 rect(entry.origin.x, entry.origin.y, entry.width, entry.height);
        entry.sprite = std::make_shared<Sprite>(_texture, rect, 100.0f, entry.name);
    }
    _texture->MarkChanged();
}

}  // namespace Vosk::Engine::UI
