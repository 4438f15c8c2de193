/*
 * Gives the HUD service read access to the settings its screens are created with. Read fills the
 * private fields, and the getters then hand out const pointers or references. Some screens are
 * described by a settings record, others only by the name of a template.
 */
#pragma once
#include <string>

#include "core/Config/ConfigRecord.h"

namespace Vosk::UI::Runtime {
// Forward declarations are enough here because only pointers are stored; code that looks inside a
// record must include its header.
class CantAffordEffectUIViewSettings;
class HUDUIViewSettings;
class MainMenuUIViewSettings;
class MatchmakingUIViewSettings;
class PickCardUIViewSettings;
class PickGateCardUIViewSettings;
}  // namespace Vosk::UI::Runtime

namespace Vosk::Services::Runtime {

// Designer tuning of HUDUIService, asset "CFG_HUDUIServiceSettings": the records and
// templates every screen is built from.
class HUDUIServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // Getters here share their names with the types they return, so the types are written with
    // their namespace.
    const UI::Runtime::HUDUIViewSettings* HUDUIViewSettings() const { return _hudUIViewSettings; }
    const UI::Runtime::MainMenuUIViewSettings* MainMenuUIViewSettings() const { return _mainMenuUIViewSettings; }
    const UI::Runtime::MatchmakingUIViewSettings* MatchmakingUIViewSettings() const {
        return _matchmakingUIViewSettings;
    }
    const UI::Runtime::CantAffordEffectUIViewSettings* CantAffordEffectUIViewSettings() const {
        return _cantAffordEffectUIViewSettings;
    }
    const std::string& PickCardsUIViewTemplate() const { return _pickCardsUIViewTemplate; }
    const UI::Runtime::PickCardUIViewSettings* PickCardUIViewSettings() const { return _pickCardUIViewSettings; }
    const UI::Runtime::PickGateCardUIViewSettings* PickGateCardUIViewSettings() const {
        return _pickGateCardUIViewSettings;
    }
    // Despite its name, this and the next two getters return a template name, not a view. The
    // reference stays valid only as long as this settings object.
    const std::string& VictoryUIView() const { return _victoryUIView; }
    const std::string& DefeatUIView() const { return _defeatUIView; }
    const std::string& NewCardUIView() const { return _newCardUIView; }

private:
    // Null until Read has linked a record; the getters pass the pointer on without checking it.
    UI::Runtime::HUDUIViewSettings* _hudUIViewSettings = nullptr;
    UI::Runtime::MainMenuUIViewSettings* _mainMenuUIViewSettings = nullptr;
    UI::Runtime::MatchmakingUIViewSettings* _matchmakingUIViewSettings = nullptr;
    UI::Runtime::CantAffordEffectUIViewSettings* _cantAffordEffectUIViewSettings = nullptr;
    std::string _pickCardsUIViewTemplate;
    UI::Runtime::PickCardUIViewSettings* _pickCardUIViewSettings = nullptr;
    UI::Runtime::PickGateCardUIViewSettings* _pickGateCardUIViewSettings = nullptr;
    std::string _victoryUIView;
    std::string _defeatUIView;
    std::string _newCardUIView;
};

}  // namespace Vosk::Services::Runtime
