/*
 * Reports the computer opponent: the flow is read through the service interface, while the next
 * card, the character and the counters need the concrete EnemyAiService and fall back to null or
 * the default counts without it.
 */
#include "report/OpponentReport.h"

#include "features/Cards/CardModel.h"
#include "installers/AppInstaller.h"
#include "services/EnemyAI/EnemyAiService.h"

namespace Vosk::Report {

nlohmann::ordered_json OpponentSection(const Installers::Runtime::AppInstaller& installer) {
    const auto* opponent = dynamic_cast<const Services::Runtime::EnemyAiService*>(installer.EnemyAiService());
    // Must outlive the reference below, which falls back to it when the cast fails.
    const Services::Runtime::EnemyAiService::Counts none;
    const auto& counts = opponent ? opponent->RunCounts() : none;
    const Cards::Runtime::CardModel* nextCard = opponent ? opponent->NextCard() : nullptr;
    const auto* character = opponent ? opponent->CurrentCharacter() : nullptr;
    return {{"flow", installer.EnemyAiService()->Flow()},
            {"nextCard", nextCard ? nlohmann::ordered_json(nextCard->Name()) : nullptr},
            {"character", character ? nlohmann::ordered_json(character->Name()) : nullptr},
            {"gates", counts.gatesBuilt},
            {"gateMoves", counts.gateMoves},
            {"casts", counts.casts},
            {"reactionsFired", counts.reactionsFired}};
}

}  // namespace Vosk::Report
