/*
 * Reads the player's progress from the currency, user, arena and card services through their
 * interfaces, with no cast to a concrete class. The methods keep no state and do not call one
 * another, so their order does not matter. Where there is no current user or arena, defaults are
 * filled in under the same keys, so the shape of the report does not change.
 */
#include "report/ProgressionReport.h"

#include <algorithm>

#include "features/Arenas/Arena.h"
#include "features/Cards/Card.h"
#include "features/UserService/User.h"
#include "installers/AppInstaller.h"
#include "services/Arenas/IArenaService.h"
#include "services/Cards/ICardService.h"
#include "services/Currencies/ICurrencyService.h"
#include "services/User/IUserService.h"

namespace Vosk::Report {
using Json = nlohmann::ordered_json;

Json ProgressionReport::Currencies(const Installers::Runtime::AppInstaller& installer) {
    const auto* currencies = installer.CurrencyService();
    return {{"gold", currencies->Gold()}, {"diamonds", currencies->Diamonds()}};
}

// The place is the player's rank on the leaderboard, counted from 1.
Json ProgressionReport::User(const Installers::Runtime::AppInstaller& installer) {
    const auto* users = installer.UserService();
    const Users::Runtime::User* player = users->User();
    if (!player) return {{"name", nullptr}, {"iconIndex", 0}, {"trophies", 0}, {"place", 0}};
    const auto sorted = users->SortedUsers();
    // The index in the sorted list counts from 0 and the place from 1: a player at index 2 is
    // reported as place 3. The search compares pointers, so it finds this very user, not one with
    // an equal name.
    const auto rank = std::find(sorted.begin(), sorted.end(), player) - sorted.begin();
    return {{"name", player->Name},
            {"iconIndex", player->IconIndex()},
            {"trophies", player->Trophies},
            {"place", rank + 1}};
}

Json ProgressionReport::Arena(const Installers::Runtime::AppInstaller& installer) {
    const auto* arenas = installer.ArenaService();
    const Arenas::Runtime::Arena* arena = arenas->CurrentArena();
    // isFirstFight is otherwise asked of the service, not the arena, yet without an arena it is
    // reported as false.
    if (!arena) return {{"id", nullptr}, {"name", nullptr}, {"wins", 0}, {"neededWins", 0}, {"isFirstFight", false}};
    return {{"id", arena->Id()},
            {"name", arena->Name()},
            {"wins", arena->Wins()},
            {"neededWins", arena->NeededWins()},
            {"isFirstFight", arenas->IsFirstFight()}};
}

// Every card in definition order, and the deck by card id (null for a slot with no card).
Json ProgressionReport::Cards(const Installers::Runtime::AppInstaller& installer) {
    const auto* cards = installer.CardService();
    Json all = Json::array();
    for (const Cards::Runtime::Card* card : cards->All()) {
        all.push_back({{"id", card->Target()->Id()},
                       {"name", card->Target()->Name()},
                       {"level", card->Level()},
                       {"isLocked", card->IsLocked()}});
    }
    Json deck = Json::array();
    for (const Cards::Runtime::Card* card : cards->SelectedCards()) {
        // An empty slot must still add an entry, or the cards after it would move up and no longer
        // match their slots.
        deck.push_back(card ? Json(card->Target()->Id()) : Json(nullptr));
    }
    return {{"all", all}, {"deck", deck}};
}

// The maximum is the current arena's player flow limit, the one the card service caps at.
Json ProgressionReport::Flow(const Installers::Runtime::AppInstaller& installer) {
    const Arenas::Runtime::Arena* arena = installer.ArenaService()->CurrentArena();
    // With no current arena the maximum is 0, while the current flow is still the card service's.
    return {{"current", installer.CardService()->Flow()}, {"max", arena ? arena->MaxPlayerFlow() : 0.0f}};
}

}  // namespace Vosk::Report
