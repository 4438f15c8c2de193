#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Vosk::Engine {
class Sprite;
class Texture;
}  // namespace Vosk::Engine

namespace Vosk::Engine::UI {

class ShapePainter;

// One texture holding the pictures of a screen, each a named sprite. Pictures
// are listed first (name, size, how to paint it) and painted together the
// first time any of them is wanted, so a run that never shows a screen never
// pays for its art.
class SpriteAtlas {
public:
    using Painter = std::function<void(ShapePainter&)>;

    explicit SpriteAtlas(std::string name, int width = 1024);

    // `border` (left, bottom, right, top pixels) is for pictures drawn sliced.
    void Add(std::string spriteName, int width, int height, Painter painter, glm::vec4 border = glm::vec4(0.0f));
    // The sprite of that name, painting the atlas first if needed; none for
    // a name it does not hold.
    std::shared_ptr<const Sprite> Get(std::string_view spriteName);
    glm::vec4 BorderOf(std::string_view spriteName) const;
    bool Contains(std::string_view spriteName) const;

    const std::string& Name() const { return _name; }
    std::vector<std::string> SpriteNames() const;
    // Paints every picture now (once).
    void Build();
    bool IsBuilt() const { return _texture != nullptr; }
    const std::shared_ptr<Texture>& AtlasTexture();

private:
    struct Entry {
        std::string name;
        int width;
        int height;
        Painter painter;
        glm::vec4 border;
        glm::ivec2 origin{0};
        std::shared_ptr<const Sprite> sprite;
    };
    const Entry* Find(std::string_view spriteName) const;

    std::string _name;
    int _width;
    std::vector<Entry> _entries;
    std::shared_ptr<Texture> _texture;
};

}  // namespace Vosk::Engine::UI
