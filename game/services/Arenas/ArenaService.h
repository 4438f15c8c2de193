/*
 * Declares the service that turns fight results into arena wins. Run builds one arena per
 * configured model around its stored entry, then picks the current arena; until then there is none
 * and progress is ignored. Fight results and the cheat command both end in ArenaProgress, which
 * acts on the moment an arena becomes passed.
 */
#pragma once
#include <memory>
#include <vector>

#include "cheat-console/ICheatCommandSource.h"
#include "features/Arenas/Arena.h"
#include "features/Unit/FightEndedParams.h"
#include "services/Arenas/ArenaServiceSaveData.h"
#include "services/Arenas/ArenaServiceSettings.h"
#include "services/Arenas/IArenaService.h"
#include "services/Cards/ICardService.h"
#include "services/Unit/IUnitService.h"
#include "services/User/IUserService.h"

namespace Vosk::Services::Runtime {

// Counts every fight that was not surrendered in the current arena, and when the arena is
// passed unlocks its cards and moves on to the next one.
class ArenaService : public IArenaService, public CheatConsole::Runtime::ICheatCommandSource {
public:
    void DeclareInjectedFields(Core::Runtime::InjectedFields& fields) override;
    void HandleDependenciesInjected() override;
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;

    Arenas::Runtime::Arena* CurrentArena() const override { return _currentArena; }
    bool IsFirstFight() const override;
    void Run() override;

    // Every arena in play order.
    const std::vector<std::unique_ptr<Arenas::Runtime::Arena>>& All() const { return _all; }
    void ArenaProgressCheat(int amount);

private:
    void HandleFightEnded(Units::Runtime::FightEndedParams params);
    // The sum is clamped; cards unlock only on the change from unpassed to passed.
    void ArenaProgress(int amount);
    void HandleArenaFinished(Arenas::Runtime::Arena* arena);
    void UnlockCardsOfPassedArenas();
    bool IsCardLocked(const Cards::Runtime::ICardable* cardable) const;
    std::shared_ptr<Arenas::Runtime::ArenaSaveData> FindEntry(int id) const;
    // Once all arenas are passed the last one stays current; null only when the list is empty.
    Arenas::Runtime::Arena* FirstUnpassedOrLast() const;

    IUserService* _userService = nullptr;
    IUnitService* _unitService = nullptr;
    ICardService* _cardService = nullptr;
    ArenaServiceSettings* _settings = nullptr;

    std::vector<std::unique_ptr<Arenas::Runtime::Arena>> _all;
    // Points into _all, which owns the arenas.
    Arenas::Runtime::Arena* _currentArena = nullptr;
    ArenaServiceSaveData _saveData;
};

}  // namespace Vosk::Services::Runtime
