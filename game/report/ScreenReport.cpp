/*
 * Reports the screen and the hand from the concrete HUDUIService; with another object in that slot
 * the screen is "none" and the hand is empty.
 */
#include "report/ScreenReport.h"

#include "features/Cards/CardModel.h"
#include "features/UI/PickCardsUIView.h"
#include "installers/AppInstaller.h"
#include "services/UI/HUDUIService.h"

namespace Vosk::Report {

std::string ScreenSection(const Installers::Runtime::AppInstaller& installer) {
    const auto* hud = dynamic_cast<const Services::Runtime::HUDUIService*>(installer.HUDUIService());
    return hud ? hud->CurrentScreen() : "none";
}

nlohmann::ordered_json HandSection(const Installers::Runtime::AppInstaller& installer) {
    const auto* hud = dynamic_cast<const Services::Runtime::HUDUIService*>(installer.HUDUIService());
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    // Without the card picker view the list stays empty, but the used count below is still taken
    // from the service.
    if (hud && hud->PickCards()) {
        for (const Cards::Runtime::CardModel* card : hud->PickCards()->CurrentRoll()) {
            // Null entries keep the other cards at their slot positions.
            cards.push_back(card ? nlohmann::ordered_json{{"name", card->Name()},
                                                          {"offensive", card->CardType() == Cards::Runtime::CardType::OFFENSIVE}}
                                 : nlohmann::ordered_json(nullptr));
        }
    }
    return {{"cards", cards}, {"used", hud ? hud->CardsUsed() : 0}};
}

}  // namespace Vosk::Report
