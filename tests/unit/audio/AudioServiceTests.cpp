/*
 * Drives the real AudioService through events raised on mock battle, gate and magic services and
 * checks which effects play, are dropped or fall silent. AudioFixture loads the settings record,
 * injects it with the mocks and starts the service; tests then raise an event and read the
 * counters kept in the settings' effect entries or the player counts of the AudioView. A sound
 * runs out only when Wait advances the clock and ticks the VoskRoutineRunner. The runner and the
 * pool of effect players are shared by the whole process, so tests also check that a finished game
 * leaves nothing behind in them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/AudioView.h"
#include "core/Config/ConfigError.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "services/Audio/AudioService.h"
#include "services/Gates/MockGateService.h"
#include "services/Magic/MockMagicService.h"
#include "services/Unit/MockUnitService.h"
#include "support/RecordFromJson.h"
#include "support/TestSupport.h"
#include "vosk/engine/AudioClip.h"
#include "vosk/engine/AudioSource.h"
#include "vosk/engine/Files.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"

using namespace Vosk::Services::Runtime;
using Vosk::Audio::Runtime::AudioView;
using Vosk::Core::Runtime::VoskRoutineRunner;
using Effect = AudioServiceSettings::Effect;

namespace {

// The shipped record with the cannon shots held to one copy each.
const char* SETTINGS = R"({
  "_audioViewTemplate": "PFB_AudioView", "_menuMusic": "MUS_Menu",
  "_onCannonShot1Sfx": {"_audioClip": "SFX_CannonShot_1", "_maxInstances": 1},
  "_onCannonShot2Sfx": {"_audioClip": "SFX_CannonShot_2", "_maxInstances": 1},
  "_onUnitDied1Sfx": {"_audioClip": "SFX_UnitDied_1"}, "_onUnitDied2Sfx": {"_audioClip": "SFX_UnitDied_2"},
  "_onUnitSpeedUpSfx": {"_audioClip": "SFX_UnitSpeedUp"},
  "_onUnitRankUp1Sfx": {"_audioClip": "SFX_UnitRankUp_1"}, "_onUnitRankUp2Sfx": {"_audioClip": "SFX_UnitRankUp_2"},
  "_onUnitHealedUpSfx": {"_audioClip": "SFX_UnitHealedUp", "_maxInstances": 20},
  "_onSniperShootSfx": {"_audioClip": "SFX_SniperShoot"}, "_onMeteorExplodedSfx": {"_audioClip": "SFX_MeteorExploded"},
  "_onCloneUnitMagicSfx": {"_audioClip": "SFX_CloneUnitMagic"}, "_onTornadoMagicSfx": {"_audioClip": "SFX_TornadoMagic"},
  "_onPushPowerMagicSfx": {"_audioClip": "SFX_PushPowerMagic"}, "_onBombExplodeSfx": {"_audioClip": "SFX_BombExplode"},
  "_onVictorySfx": {"_audioClip": "SFX_Victory"}, "_onDefeatSfx": {"_audioClip": "SFX_Defeat"}
})";

// The real service over null battle, gate and magic services whose events the test raises.
struct AudioFixture {
    // The data path must point at the empty folder and the record must be filled before Start, as
    // the service reads its stored switches and its settings there.
    AudioFixture() {
        Vosk::Engine::Files::SetPersistentDataPath(dir.Path());
        Vosk::Tests::ReadRecord(settings, SETTINGS);
        Start(service);
    }

    // Fills the service's injected fields by position, so the indices must follow the order unit,
    // gate, magic, settings in DeclareInjectedFields. Each mock is cast to its interface first, so
    // that the raw pointer is the address of that interface. Called again with another service, it
    // plays a restart on the same folder and mocks.
    void Start(AudioService& s) {
        Vosk::Core::Runtime::InjectedFields fields;
        s.DeclareInjectedFields(fields);
        fields.Fields()[0].setRaw(static_cast<IUnitService*>(&unit));
        fields.Fields()[1].setRaw(static_cast<IGateService*>(&gate));
        fields.Fields()[2].setRaw(static_cast<IMagicService*>(&magic));
        fields.Fields()[3].setRaw(&settings);
        s.HandleDependenciesInjected();
    }

    // Scaled time for the timers, unscaled for the players' own play state.
    void Wait(float seconds, float step = 0.05f) {
        // The small slack absorbs the rounding of repeated additions, so that Wait(3.0f) makes 60
        // steps of 0.05 s and not 61.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            Vosk::Engine::Time::Advance(step);
            VoskRoutineRunner::Tick(step);
        }
    }

    const Vosk::Audio::Runtime::SoundEffect& Sfx(Effect e) { return settings.Get(e); }
    int Played(Effect e) { return settings.Get(e).Played; }

    // Members are destroyed in reverse order: the service goes first, while the settings, mocks
    // and scene it works with still exist, and the folder goes last.
    Vosk::Tests::TempDir dir;
    Vosk::Engine::Scene scene;
    MockUnitService unit;
    MockGateService gate;
    MockMagicService magic;
    AudioServiceSettings settings;
    AudioService service;
};

}  // namespace

TEST(AudioService, AFreshInstallationPlaysTheMenuMusicAndStoresItsSwitches) {
    AudioFixture f;
    ASSERT_NE(f.service.View(), nullptr);
    const Vosk::Engine::AudioSource* music = f.service.View()->MusicAudioSource();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip()->Name(), "MUS_Menu");
    EXPECT_TRUE(f.service.IsMusicOn() && f.service.AreSoundsOn() && f.service.AreVibrationsOn());
    EXPECT_EQ(Vosk::Tests::ReadFile(f.dir.File("saveData/audioService.txt")).find("false"), std::string::npos);
    EXPECT_EQ(f.service.View()->IdleSfxAudioSourceCount(), AudioView::INITIAL_SFX_AUDIO_SOURCES);
}

TEST(AudioService, CannonShotsAlternateAndALimitDropsAShotWithoutHoldingUpTheTurns) {
    AudioFixture f;
    // The turns run 1, 2, 1, 2. No time passes between the shots, so the first copy of each clip
    // is still sounding and the limit of one drops the third and fourth.
    for (int shot = 0; shot < 4; ++shot) f.unit.OnYourCannonShoot()(nullptr);
    EXPECT_EQ(f.Played(Effect::CANNON_SHOT_1), 1);
    EXPECT_EQ(f.Played(Effect::CANNON_SHOT_2), 1);
    EXPECT_EQ(f.Sfx(Effect::CANNON_SHOT_1).DroppedByLimit, 1) << "the third shot was shot 1's turn";
    EXPECT_EQ(f.Sfx(Effect::CANNON_SHOT_2).DroppedByLimit, 1) << "the fourth was shot 2's";

    // The added 0.1 s is two steps beyond the clip's end, enough for its timer to give the copy
    // back. The dropped shots used up their turns, so the fifth is shot 1's again.
    f.Wait(f.Sfx(Effect::CANNON_SHOT_1).AudioClip()->Length() + 0.1f);
    EXPECT_EQ(f.Sfx(Effect::CANNON_SHOT_1).PlayingInstances, 0);
    f.unit.OnYourCannonShoot()(nullptr);
    EXPECT_EQ(f.Played(Effect::CANNON_SHOT_1), 2);
    // A multiplied unit takes the cannon's turn.
    f.unit.OnUnitMultiplied()(nullptr);
    EXPECT_EQ(f.Played(Effect::CANNON_SHOT_2), 2);
}

TEST(AudioService, EveryEventPlaysItsOwnEffectAndTheOpponentsCannonAndDeathsPlayNothing) {
    // One row per event: raise fires it, and effect is the one sound whose play count must rise.
    // For effects with two variants the row names the first, as each of those events is raised
    // once and the turns start at 1.
    struct Row {
        const char* name;
        std::function<void(AudioFixture&)> raise;
        Effect effect;
    };
    const std::vector<Row> rows = {
        {"died", [](AudioFixture& f) { f.unit.OnYourUnitDied()(nullptr); }, Effect::UNIT_DIED_1},
        {"healed", [](AudioFixture& f) { f.unit.OnUnitHealedUp()(nullptr); }, Effect::UNIT_HEALED_UP},
        {"sped up", [](AudioFixture& f) { f.unit.OnUnitSpedUp()(nullptr); }, Effect::UNIT_SPEED_UP},
        {"bomb", [](AudioFixture& f) { f.unit.OnBombExplode()(nullptr); }, Effect::BOMB_EXPLODE},
        {"rank up", [](AudioFixture& f) { f.gate.OnUnitRankUp()(nullptr); }, Effect::UNIT_RANK_UP_1},
        {"meteor", [](AudioFixture& f) { f.magic.OnMeteorExploded()({}, 1.0f); }, Effect::METEOR_EXPLODED},
        {"clone", [](AudioFixture& f) { f.magic.OnCloneUnitMagicPerformed()(); }, Effect::CLONE_UNIT_MAGIC},
        {"sniper", [](AudioFixture& f) { f.magic.OnSniperShotMagicPerformed()(); }, Effect::SNIPER_SHOOT},
        {"push", [](AudioFixture& f) { f.magic.OnPushPowerMagicPerformed()(); }, Effect::PUSH_POWER_MAGIC},
        {"tornado", [](AudioFixture& f) { f.magic.OnTornadoMagicPerformed()(); }, Effect::TORNADO_MAGIC},
        {"victory", [](AudioFixture& f) { f.unit.OnFightEnded()({true, false}); }, Effect::VICTORY},
        {"defeat", [](AudioFixture& f) { f.unit.OnFightEnded()({false, false}); }, Effect::DEFEAT},
        {"surrender", [](AudioFixture& f) { f.unit.OnFightEnded()({false, true}); }, Effect::DEFEAT},
    };
    // One fixture serves all rows and no time passes between them, so earlier sounds may still be
    // playing. The defeat effect therefore has to allow two copies at once, since the surrender
    // row plays it again.
    AudioFixture f;
    for (const Row& row : rows) {
        std::vector<int> before;
        for (std::size_t i = 0; i < AudioServiceSettings::EFFECT_COUNT; ++i) before.push_back(f.Played(static_cast<Effect>(i)));
        // These two must add nothing. They are raised after the counts are taken, so a sound of
        // theirs would show up as an extra play beside the row's own effect.
        f.unit.OnEnemyCannonShoot()(nullptr);
        f.unit.OnEnemyUnitDied()(nullptr);
        row.raise(f);
        for (std::size_t i = 0; i < AudioServiceSettings::EFFECT_COUNT; ++i) {
            const auto effect = static_cast<Effect>(i);
            EXPECT_EQ(f.Played(effect) - before[i], effect == row.effect ? 1 : 0)
                << row.name << ": " << AudioServiceSettings::EFFECT_FIELDS[i];
        }
    }
}

TEST(AudioService, TheTornadoSoundPlaysAtMostOnceInEightSeconds) {
    AudioFixture f;
    f.magic.OnTornadoMagicPerformed()();
    // The requests come at 0, 3 and 9 s. The lock counts from the sound that played, not from the
    // dropped request: restarted at 3 s, it would last until 11 s and swallow the third one.
    f.Wait(3.0f);
    f.magic.OnTornadoMagicPerformed()();
    EXPECT_EQ(f.Played(Effect::TORNADO_MAGIC), 1);
    EXPECT_TRUE(f.service.IsTornadoSoundLocked());
    f.Wait(6.0f);
    f.magic.OnTornadoMagicPerformed()();
    EXPECT_EQ(f.Played(Effect::TORNADO_MAGIC), 2);
}

TEST(AudioService, SoundsOffSilenceWhatPlaysAndDropNewEffectsUntilSwitchedOnAgain) {
    AudioFixture f;
    f.unit.OnUnitHealedUp()(nullptr);
    ASSERT_EQ(f.service.View()->PlayingSfxAudioSourceCount(), 1);
    f.service.SetSoundsActive(false);
    f.unit.OnUnitHealedUp()(nullptr);
    EXPECT_EQ(f.Played(Effect::UNIT_HEALED_UP), 1);
    EXPECT_EQ(f.Sfx(Effect::UNIT_HEALED_UP).DroppedWhileOff, 1);
    // After one step the idle and playing players still add up to the starting number, so the
    // silenced one has not been lost to the pool.
    f.Wait(0.05f);
    EXPECT_EQ(f.service.View()->IdleSfxAudioSourceCount() + f.service.View()->PlayingSfxAudioSourceCount(),
              AudioView::INITIAL_SFX_AUDIO_SOURCES);
    f.service.SetSoundsActive(true);
    f.unit.OnUnitHealedUp()(nullptr);
    EXPECT_EQ(f.Played(Effect::UNIT_HEALED_UP), 2);
}

TEST(AudioService, MusicSwitchedOffStopsAndOnStartsTheMenuMusicAgainAndTheSwitchesSurviveARestart) {
    AudioFixture f;
    f.service.SetMusicActive(false);
    EXPECT_FALSE(f.service.View()->MusicAudioSource()->IsPlaying());
    f.service.PlayMenuMusic();
    EXPECT_FALSE(f.service.View()->MusicAudioSource()->IsPlaying()) << "disabled music stays quiet";
    f.service.SetMusicActive(true);
    EXPECT_TRUE(f.service.View()->MusicAudioSource()->IsPlaying());

    f.service.SetMusicActive(false);
    f.service.SetSoundsActive(false);
    f.service.SetVibrationsActive(false);
    // A second service started on the same data folder stands for the next launch: it knows the
    // switches only from what the first one stored.
    AudioService restarted;
    f.Start(restarted);
    EXPECT_FALSE(restarted.IsMusicOn());
    EXPECT_FALSE(restarted.AreSoundsOn());
    EXPECT_FALSE(restarted.AreVibrationsOn());
    EXPECT_FALSE(restarted.View()->MusicAudioSource()->IsPlaying());
    EXPECT_FALSE(restarted.View()->IsSfxEnabled());
}

TEST(AudioService, WhenEveryPlayerIsBusyThePoolGrowsByOne) {
    AudioFixture f;
    // The heal effect suits this because its limit of 20 copies lets one more than the starting
    // players sound at once; a pool starting with 20 or more would hit that limit instead of
    // growing.
    for (int i = 0; i < AudioView::INITIAL_SFX_AUDIO_SOURCES + 1; ++i) f.unit.OnUnitHealedUp()(nullptr);
    EXPECT_EQ(f.Played(Effect::UNIT_HEALED_UP), AudioView::INITIAL_SFX_AUDIO_SOURCES + 1);
    EXPECT_EQ(f.service.View()->PlayingSfxAudioSourceCount(), AudioView::INITIAL_SFX_AUDIO_SOURCES + 1);
    f.Wait(f.Sfx(Effect::UNIT_HEALED_UP).AudioClip()->Length() + 0.1f);
    EXPECT_EQ(f.service.View()->IdleSfxAudioSourceCount(), AudioView::INITIAL_SFX_AUDIO_SOURCES + 1);
}

// A process may build one game after another: the players of a scene that has
// gone, and the timers of the effects and the lock still sounding in it, must
// go with it, or the next game plays on freed players and ends freed effects.
TEST(AudioService, AGameMadeAfterAnotherHasGonePlaysOnlyOnItsOwnPlayers) {
    // The runner is shared by the process, so the test compares with the count found at the start
    // instead of expecting zero.
    const int runningBefore = VoskRoutineRunner::RunningCount();
    {
        AudioFixture first;
        first.unit.OnUnitHealedUp()(nullptr);
        first.magic.OnTornadoMagicPerformed()();
        // Without a timer still running here, the check after the scope would prove nothing.
        ASSERT_GT(VoskRoutineRunner::RunningCount(), runningBefore);
    }
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), runningBefore);

    AudioFixture second;
    EXPECT_EQ(second.service.View()->IdleSfxAudioSourceCount(), AudioView::INITIAL_SFX_AUDIO_SOURCES);
    second.unit.OnUnitHealedUp()(nullptr);
    second.Wait(second.Sfx(Effect::UNIT_HEALED_UP).AudioClip()->Length() + 0.1f);
    EXPECT_EQ(second.Sfx(Effect::UNIT_HEALED_UP).PlayingInstances, 0);
    EXPECT_EQ(second.service.View()->IdleSfxAudioSourceCount(), AudioView::INITIAL_SFX_AUDIO_SOURCES);
}

// The effect players are shared by every view: a second view plays on the
// first one's players, and when it goes, its own players go with it while
// the first one's come back to the idle queue.
TEST(AudioService, AViewThatGoesTakesItsOwnPlayersOutOfTheSharedPoolAndGivesBackTheOthers) {
    AudioFixture f;
    AudioView* second = AudioView::Create("PFB_AudioView");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(AudioView::IdleSfxAudioSourceCount(), 2 * AudioView::INITIAL_SFX_AUDIO_SOURCES);
    second->PlaySfx(f.settings.Get(Effect::UNIT_HEALED_UP));
    ASSERT_EQ(AudioView::PlayingSfxAudioSourceCount(), 1);

    // With N starting players per view, 2N - 1 are idle and one is playing here. Releasing the
    // second view removes its N players and ends its sound, and the first view's player returns,
    // which leaves N idle and none playing.
    f.scene.Destroy(&second->gameObject());
    f.scene.ReleaseDestroyed();
    EXPECT_EQ(AudioView::PlayingSfxAudioSourceCount(), 0);
    EXPECT_EQ(AudioView::IdleSfxAudioSourceCount(), AudioView::INITIAL_SFX_AUDIO_SOURCES);
    f.unit.OnUnitHealedUp()(nullptr);
    EXPECT_EQ(AudioView::PlayingSfxAudioSourceCount(), 1);
    f.Wait(f.Sfx(Effect::UNIT_HEALED_UP).AudioClip()->Length() + 0.1f);
    EXPECT_EQ(AudioView::IdleSfxAudioSourceCount(), AudioView::INITIAL_SFX_AUDIO_SOURCES);
}

TEST(AudioService, AnUnknownClipOrViewTemplateIsLoggedAndTheGameCarriesOnSilently) {
    Vosk::Tests::TempDir dir;
    Vosk::Engine::Files::SetPersistentDataPath(dir.Path());
    Vosk::Engine::Scene scene;
    MockUnitService unit;
    MockGateService gate;
    MockMagicService magic;
    AudioServiceSettings settings;
    Vosk::Tests::ReadRecord(settings, R"({"_audioViewTemplate": "PFB_NoSuchView", "_menuMusic": "MUS_Gone",
                                          "_onCannonShot1Sfx": {"_audioClip": "SFX_Gone"}})");
    // Wired by hand because AudioFixture loads the full record; the field order is the same as in
    // its Start.
    AudioService service;
    Vosk::Core::Runtime::InjectedFields fields;
    service.DeclareInjectedFields(fields);
    fields.Fields()[0].setRaw(static_cast<IUnitService*>(&unit));
    fields.Fields()[1].setRaw(static_cast<IGateService*>(&gate));
    fields.Fields()[2].setRaw(static_cast<IMagicService*>(&magic));
    fields.Fields()[3].setRaw(&settings);
    service.HandleDependenciesInjected();
    // With an unknown template View() is null, so the shot and the switch both have to work
    // without a view.
    unit.OnYourCannonShoot()(nullptr);
    service.SetSoundsActive(false);
    EXPECT_EQ(service.View(), nullptr);
    EXPECT_FALSE(service.AreSoundsOn()) << "the switches still work and are stored";
    std::string logged;
    for (const auto& line : Vosk::Engine::Log::Lines()) logged += line.text + "\n";
    EXPECT_NE(logged.find("SFX_Gone"), std::string::npos) << logged;
    EXPECT_NE(logged.find("MUS_Gone"), std::string::npos) << logged;
    EXPECT_NE(logged.find("PFB_NoSuchView"), std::string::npos) << logged;
}

TEST(AudioService, AnEffectAllowedNoCopyIsABadRecord) {
    AudioServiceSettings settings;
    // At least one copy must be allowed: reading a limit of 0 throws, so the mistake shows at
    // loading and not as an effect that never plays.
    EXPECT_THROW(Vosk::Tests::ReadRecord(settings, R"({"_onBombExplodeSfx": {"_maxInstances": 0}})"),
                 Vosk::Core::Runtime::ConfigError);
}
