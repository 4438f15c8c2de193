/*
 * Loads how long gates grow and pulse, the material of each side and the pulse curve. The small
 * field structs give the reader something to fill, and their contents are then turned into engine
 * objects. Read replaces both materials with new ones, so a shared pointer copied earlier still
 * holds the former material.
 */
#include "features/Gates/GateViewSettings.h"

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/Config/RecordReader.h"
#include "vosk/engine/Material.h"

namespace Vosk::Gates::Runtime {

namespace {

struct MaterialFields {
    std::string _shader = "Lit";
    glm::vec4 _color{1.0f};

    void Read(Core::Runtime::RecordReader& reader) {
        reader.Field("_shader", _shader);
        reader.Colour("_color", _color);
        if (_shader.empty()) reader.Fail("_shader", "names no shader");
    }
};

// Wraps the engine's key to give it the Read method the config reader works with.
struct KeyFields {
    Engine::Keyframe key;

    void Read(Core::Runtime::RecordReader& reader) {
        reader.Field("time", key.time);
        reader.Field("value", key.value);
        reader.Field("inTangent", key.inTangent);
        reader.Field("outTangent", key.outTangent);
    }
};

std::shared_ptr<Engine::Material> ReadMaterial(Core::Runtime::RecordReader& reader, std::string_view name,
                                               const glm::vec4& defaultColor) {
    MaterialFields fields;
    // The side's default goes in before the read; set afterwards, it would overwrite the record's
    // colour.
    fields._color = defaultColor;
    reader.Struct(name, fields);
    auto material = std::make_shared<Engine::Material>(fields._shader, std::string(name));
    material->SetMainColor(fields._color);
    return material;
}

}  // namespace

// Both materials exist from construction on, so the getters have something to return even before
// Read.
GateViewSettings::GateViewSettings()
    : _playerGateMaterial(std::make_shared<Engine::Material>("Lit", "_playerGateMaterial")),
      _enemyGateMaterial(std::make_shared<Engine::Material>("Lit", "_enemyGateMaterial")),
      _scaleAnimationCurve(Engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.0f)) {}

GateViewSettings::~GateViewSettings() = default;

void GateViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_spawnAnimationDuration", _spawnAnimationDuration);
    _playerGateMaterial = ReadMaterial(reader, "_playerGateMaterial", {0.25f, 0.5f, 1.0f, 1.0f});
    _enemyGateMaterial = ReadMaterial(reader, "_enemyGateMaterial", {1.0f, 0.35f, 0.3f, 1.0f});
    reader.Field("_scaleAnimationDuration", _scaleAnimationDuration);
    // Without this entry the curve already held stays. With it, the record's keys replace the
    // whole curve, in the order they are listed.
    if (reader.Has("_scaleAnimationCurve")) {
        std::vector<KeyFields> keys;
        reader.Structs("_scaleAnimationCurve", keys);
        std::vector<Engine::Keyframe> frames;
        for (const KeyFields& key : keys) frames.push_back(key.key);
        _scaleAnimationCurve = Engine::AnimationCurve(std::move(frames));
    }
    // Zero is accepted; only a duration below it is reported.
    if (_spawnAnimationDuration < 0.0f) reader.Fail("_spawnAnimationDuration", "must not be negative");
    if (_scaleAnimationDuration < 0.0f) reader.Fail("_scaleAnimationDuration", "must not be negative");
}

}  // namespace Vosk::Gates::Runtime
