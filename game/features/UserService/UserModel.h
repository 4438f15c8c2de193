#pragma once
#include <string>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Users::Runtime {

// One made-up opponent as the designers wrote it; it never changes in play.
class UserModel : public Core::Runtime::ConfigRecord {
public:
    const std::string& Name() const { return _name; }
    // The sprite's name of the profile picture.
    const std::string& Icon() const { return _icon; }
    int Trophies() const { return _trophies; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    std::string _name;
    std::string _icon;
    int _trophies = 0;
};

}  // namespace Vosk::Users::Runtime
