#pragma once

// Lets the service contracts name cards without pulling in their definitions.
namespace Vosk::Cards::Runtime {

class Card;
class CardModel;
class ICardable;

}  // namespace Vosk::Cards::Runtime
