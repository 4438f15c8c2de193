#include "services/Arenas/ArenaService.h"

#include <algorithm>
#include <cassert>

#include "cheat-console/CheatCommandTable.h"
#include "core/Helpers/IntRangeHelper.h"
#include "features/Cards/Card.h"

namespace Vosk::Services::Runtime {
using Arenas::Runtime::Arena;

void ArenaService::DeclareInjectedFields(Core::Runtime::InjectedFields& fields) {
    fields.Service("_userService", _userService)
        .Service("_unitService", _unitService)
        .Service("_cardService", _cardService)
        .Value("_settings", _settings);
}

void ArenaService::HandleDependenciesInjected() {
    _unitService->OnFightEnded() += [this](Units::Runtime::FightEndedParams params) { HandleFightEnded(params); };
    _saveData = _saveData.Load();
}

void ArenaService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("arenaProgress", this, &ArenaService::ArenaProgressCheat);
}

bool ArenaService::IsFirstFight() const {
    return _currentArena && _currentArena->Id() == 0 && _currentArena->Wins() == 0;
}

// Definitions met for the first time get an entry of their own, appended in definition
// order; stored entries of definitions that no longer exist stay in the file untouched.
void ArenaService::Run() {
    assert(_settings && !_settings->Models().empty());
    for (Arenas::Runtime::ArenaModel* model : _settings->Models()) {
        std::shared_ptr<Arenas::Runtime::ArenaSaveData> entry = FindEntry(model->Id());
        auto arena = std::make_unique<Arena>(model, entry);
        if (!entry) _saveData.Add(arena->SaveData());
        arena->SaveData()->Save = [this] { _saveData.Save(); };
        _all.push_back(std::move(arena));
    }
    _currentArena = FirstUnpassedOrLast();
    UnlockCardsOfPassedArenas();
}

// A card new in this build may belong to an arena passed before the card existed: it is
// unlocked now, as passing the arena would have done.
void ArenaService::UnlockCardsOfPassedArenas() {
    for (const auto& arena : _all) {
        if (!arena->IsPassed()) continue;
        for (Cards::Runtime::CardModel* model : arena->UnitModelsYouUnlock()) {
            if (IsCardLocked(model)) _cardService->UnlockCard(model);
        }
    }
}

bool ArenaService::IsCardLocked(const Cards::Runtime::ICardable* cardable) const {
    const auto& cards = _cardService->All();
    return std::any_of(cards.begin(), cards.end(), [cardable](const Cards::Runtime::Card* card) {
        return card->Target() == cardable && card->IsLocked();
    });
}

void ArenaService::ArenaProgressCheat(int amount) { ArenaProgress(amount); }

// A lost fight counts as well; only a surrender adds nothing.
void ArenaService::HandleFightEnded(Units::Runtime::FightEndedParams params) {
    if (!params.WasSurrendered) ArenaProgress(1);
}

void ArenaService::ArenaProgress(int amount) {
    if (!_currentArena) return;
    const bool wasPassed = _currentArena->IsPassed();
    _currentArena->SetWins(Core::Runtime::IntRangeHelper::ClampedSum(_currentArena->Wins(), amount, "Arena wins"));
    if (!wasPassed && _currentArena->IsPassed()) HandleArenaFinished(_currentArena);
}

void ArenaService::HandleArenaFinished(Arena* arena) {
    for (Cards::Runtime::CardModel* model : arena->UnitModelsYouUnlock()) _cardService->UnlockCard(model);
    _saveData.SetPredefinedCounter(0);
    Arena* next = FirstUnpassedOrLast();
    _onArenaUnlocked(_currentArena, next);
    _currentArena = next;
}

std::shared_ptr<Arenas::Runtime::ArenaSaveData> ArenaService::FindEntry(int id) const {
    for (const auto& entry : _saveData.AsReadOnly()) {
        if (entry->Id() == id) return entry;
    }
    return nullptr;
}

Arena* ArenaService::FirstUnpassedOrLast() const {
    for (const auto& arena : _all) {
        if (!arena->IsPassed()) return arena.get();
    }
    return _all.empty() ? nullptr : _all.back().get();
}

}  // namespace Vosk::Services::Runtime
