#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cheat-console/CheatArgument.h"
#include "cheat-console/CheatProperty.h"

namespace Vosk::CheatConsole::Runtime {

// Static console properties by name, in the order they were added; the value
// type of the getter and setter decides how a typed piece is converted.
class CheatPropertyTable {
public:
    template <class T>
    void Add(std::string name, T (*get)(), void (*set)(T)) {
        Insert({std::move(name), [get] { return CheatArgument<T>::Format(get()); },
                [set](std::string_view piece) -> std::optional<std::string> {
                    T value{};
                    if (!CheatArgument<T>::TryParse(piece, value)) {
                        return "\"" + std::string(piece) + "\" is not a valid " +
                               std::string(CheatArgument<T>::TYPE_NAME);
                    }
                    set(value);
                    return std::nullopt;
                }});
    }

    const CheatProperty* Find(std::string_view name) const;
    const std::vector<CheatProperty>& Properties() const { return _properties; }
    std::size_t Count() const { return _properties.size(); }

private:
    // A second property of the same name is a programming mistake; the first stays.
    void Insert(CheatProperty property);

    std::vector<CheatProperty> _properties;
};

}  // namespace Vosk::CheatConsole::Runtime
