/*
 * Loads the look of the card slots from a config record, checks the ranges once the values are in,
 * and maps a card type to a sprite name. Materials are not loaded here but picked by name from the
 * two that Image shares.
 */
#include "features/UI/PickCardUIViewSettings.h"

#include "core/Config/RecordReader.h"
#include "vosk/engine/ui/Image.h"

namespace Vosk::UI::Runtime {
namespace {

enum class MaterialName { REGULAR, GRAYSCALE };

// The records name one of the two shared image materials.
std::shared_ptr<const Engine::Material> ReadMaterial(Core::Runtime::RecordReader& reader, std::string_view field,
                                                     MaterialName fallback) {
    // Starting from the fallback means it stands whenever the reader leaves name unwritten.
    MaterialName name = fallback;
    reader.Enum(field, name, {{"Regular", MaterialName::REGULAR}, {"Grayscale", MaterialName::GRAYSCALE}});
    return name == MaterialName::GRAYSCALE ? Engine::UI::Image::GrayscaleMaterial()
                                           : Engine::UI::Image::RegularMaterial();
}

}  // namespace

void PickCardUIViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("NewCardDelay", _newCardDelay);
    reader.Field("AlphaWhenSelected", _alphaWhenSelected);
    reader.Field("AlphaWhenGrayscale", _alphaWhenGrayscale);
    _regularMaterial = ReadMaterial(reader, "RegularMaterial", MaterialName::REGULAR);
    _grayscaleMaterial = ReadMaterial(reader, "GrayscaleMaterial", MaterialName::GRAYSCALE);
    reader.Field("CardTypeIcons", _cardTypeIcons);
    if (_newCardDelay < 0.0f) reader.Fail("NewCardDelay", "must not be negative");
    // Both ends are allowed, so 0 (invisible) and 1 (opaque) pass. The checks read the members, so
    // they cover defaults as well as loaded values.
    if (_alphaWhenSelected < 0.0f || _alphaWhenSelected > 1.0f) reader.Fail("AlphaWhenSelected", "must be within 0..1");
    if (_alphaWhenGrayscale < 0.0f || _alphaWhenGrayscale > 1.0f) reader.Fail("AlphaWhenGrayscale", "must be within 0..1");
}

// A type without an icon of its own shows none rather than another type's.
const std::string& PickCardUIViewSettings::CardTypeIcon(Cards::Runtime::CardType type) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    // The type's numeric value is the position in the list: with three icons, type 2 gets the last
    // and type 3 gets the empty name.
    const auto index = static_cast<std::size_t>(type);
    return index < _cardTypeIcons.size() ? _cardTypeIcons[index] : none;
}

}  // namespace Vosk::UI::Runtime
