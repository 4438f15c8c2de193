#pragma once
#include <string>

namespace Vosk::Cards::Runtime {

// What a card stands for; its Id matches the stored card record's id.
class ICardable {
public:
    virtual ~ICardable() = default;
    virtual int Id() const = 0;
    virtual const std::string& Name() const = 0;
    // The sprite's name; the views look the picture up.
    virtual const std::string& Icon() const = 0;
};

}  // namespace Vosk::Cards::Runtime
