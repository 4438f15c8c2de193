#pragma once
#include <string>

#include "core/Config/ConfigRecord.h"

namespace Vosk::UI::Runtime {

// The main menu's template and the sprites of its footer tabs, asset "CFG_MainMenuUIViewSettings".
class MainMenuUIViewSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // The name of the template the view is built from.
    const std::string& Template() const { return _template; }
    const std::string& FooterButtonSelectedSprite() const { return _footerButtonSelectedSprite; }
    const std::string& FooterButtonUnselectedSprite() const { return _footerButtonUnselectedSprite; }

private:
    std::string _template;
    std::string _footerButtonSelectedSprite;
    std::string _footerButtonUnselectedSprite;
};

}  // namespace Vosk::UI::Runtime
