/*
 * Holds the audio tuning as a table of effects indexed by an enum, plus the view template and the
 * menu music. Read fills the table by walking the enum and the field names side by side, and
 * ResolveClips then binds the clips. AudioService picks effects through Get, and the named
 * accessors reach the same elements.
 */
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "audio/SoundEffect.h"
#include "core/Config/ConfigRecord.h"

namespace Vosk::Engine {
class AudioClip;
}

namespace Vosk::Services::Runtime {

// Designer tuning of AudioService, asset "CFG_AudioServiceSettings": the view
// template, the menu music and one sound effect per event the service follows.
class AudioServiceSettings : public Core::Runtime::ConfigRecord {
public:
    using SoundEffect = Audio::Runtime::SoundEffect;

    // The effects in the record's field order.
    enum Effect : std::size_t {
        CANNON_SHOT_1, CANNON_SHOT_2, UNIT_DIED_1, UNIT_DIED_2, UNIT_SPEED_UP, UNIT_RANK_UP_1,
        UNIT_RANK_UP_2, UNIT_HEALED_UP, SNIPER_SHOOT, METEOR_EXPLODED, CLONE_UNIT_MAGIC, TORNADO_MAGIC,
        // Keep VICTORY and DEFEAT last, since AudioService resets the effects before VICTORY when
        // it starts. EFFECT_COUNT is the table size, 16, and not a valid index.
        PUSH_POWER_MAGIC, BOMB_EXPLODE, VICTORY, DEFEAT, EFFECT_COUNT
    };
    // Each name must stand at its effect's position: index 4 is UNIT_SPEED_UP and
    // "_onUnitSpeedUpSfx". A new effect needs an entry in both lists; a name left out would still
    // compile and leave a null pointer at the end.
    static constexpr std::array<const char*, EFFECT_COUNT> EFFECT_FIELDS = {
        "_onCannonShot1Sfx",      "_onCannonShot2Sfx",    "_onUnitDied1Sfx",       "_onUnitDied2Sfx",
        "_onUnitSpeedUpSfx",      "_onUnitRankUp1Sfx",    "_onUnitRankUp2Sfx",     "_onUnitHealedUpSfx",
        "_onSniperShootSfx",      "_onMeteorExplodedSfx", "_onCloneUnitMagicSfx",  "_onTornadoMagicSfx",
        "_onPushPowerMagicSfx",   "_onBombExplodeSfx",    "_onVictorySfx",         "_onDefeatSfx",
    };

    void Read(Core::Runtime::RecordReader& reader) override;
    // Binds the named clips once the game has made them.
    void ResolveClips();

    const std::string& AudioViewTemplate() const { return _audioViewTemplate; }
    const std::shared_ptr<Engine::AudioClip>& MenuMusic() const { return _menuMusic; }
    // Returns a changeable reference because the effects carry running state, such as the
    // PlayingInstances count that AudioService resets. The index is not checked.
    SoundEffect& Get(Effect effect) { return _effects[effect]; }

    SoundEffect& OnCannonShot1Sfx() { return _effects[CANNON_SHOT_1]; }
    SoundEffect& OnCannonShot2Sfx() { return _effects[CANNON_SHOT_2]; }
    SoundEffect& OnUnitDied1Sfx() { return _effects[UNIT_DIED_1]; }
    SoundEffect& OnUnitDied2Sfx() { return _effects[UNIT_DIED_2]; }
    SoundEffect& OnUnitSpeedUpSfx() { return _effects[UNIT_SPEED_UP]; }
    SoundEffect& OnUnitRankUp1Sfx() { return _effects[UNIT_RANK_UP_1]; }
    SoundEffect& OnUnitRankUp2Sfx() { return _effects[UNIT_RANK_UP_2]; }
    SoundEffect& OnUnitHealedUpSfx() { return _effects[UNIT_HEALED_UP]; }
    SoundEffect& OnSniperShootSfx() { return _effects[SNIPER_SHOOT]; }
    SoundEffect& OnMeteorExplodedSfx() { return _effects[METEOR_EXPLODED]; }
    SoundEffect& OnCloneUnitMagicSfx() { return _effects[CLONE_UNIT_MAGIC]; }
    SoundEffect& OnTornadoMagicSfx() { return _effects[TORNADO_MAGIC]; }
    SoundEffect& OnPushPowerMagicSfx() { return _effects[PUSH_POWER_MAGIC]; }
    SoundEffect& OnBombExplodeSfx() { return _effects[BOMB_EXPLODE]; }
    SoundEffect& OnVictorySfx() { return _effects[VICTORY]; }
    SoundEffect& OnDefeatSfx() { return _effects[DEFEAT]; }

private:
    std::string _audioViewTemplate;
    std::string _menuMusicName;
    // Null until ResolveClips finds the clip, and still null after it when the name is empty or
    // unknown.
    std::shared_ptr<Engine::AudioClip> _menuMusic;
    std::array<SoundEffect, EFFECT_COUNT> _effects;
};

}  // namespace Vosk::Services::Runtime
