#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "features/Cards/CardForward.h"
#include "tutorials/TutorialSettings.h"

namespace Vosk::Services::Runtime {

// Designer tuning of TutorialService, asset "CFG_TutorialServiceSettings": the steps,
// box and hand of the guided first fight, plus the see-through wall of step 1 and the
// fixed hands (with the card shown as next) that steps 2, 4, 5 and 6 deal.
class TutorialServiceSettings : public Tutorials::Runtime::TutorialSettings {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    const std::string& TransparentWall() const { return _transparentWall; }
    // Screen pixels from a gate lesson's cell to where the finger goes: a carried gate is
    // drawn above the finger (the gate service's drag offset), so the hand points below the cell.
    glm::vec2 GatePointerScreenOffset() const { return _gatePointerScreenOffset; }
    const std::vector<Cards::Runtime::CardModel*>& FirstRoll() const { return _firstRoll; }
    Cards::Runtime::CardModel* FirstRollNextCard() const { return _firstRollNextCard; }
    const std::vector<Cards::Runtime::CardModel*>& SecondRoll() const { return _secondRoll; }
    Cards::Runtime::CardModel* SecondRollNextCard() const { return _secondRollNextCard; }
    const std::vector<Cards::Runtime::CardModel*>& ThirdRoll() const { return _thirdRoll; }
    Cards::Runtime::CardModel* ThirdRollNextCard() const { return _thirdRollNextCard; }
    const std::vector<Cards::Runtime::CardModel*>& FourthRoll() const { return _fourthRoll; }
    Cards::Runtime::CardModel* FourthRollNextCard() const { return _fourthRollNextCard; }

private:
    void ReadRoll(Core::Runtime::RecordReader& reader, const std::string& name,
                  std::vector<Cards::Runtime::CardModel*>& roll, Cards::Runtime::CardModel*& nextCard);

    std::string _transparentWall;
    glm::vec2 _gatePointerScreenOffset{0.0f, -120.0f};
    std::vector<Cards::Runtime::CardModel*> _firstRoll;
    Cards::Runtime::CardModel* _firstRollNextCard = nullptr;
    std::vector<Cards::Runtime::CardModel*> _secondRoll;
    Cards::Runtime::CardModel* _secondRollNextCard = nullptr;
    std::vector<Cards::Runtime::CardModel*> _thirdRoll;
    Cards::Runtime::CardModel* _thirdRollNextCard = nullptr;
    std::vector<Cards::Runtime::CardModel*> _fourthRoll;
    Cards::Runtime::CardModel* _fourthRollNextCard = nullptr;
};

}  // namespace Vosk::Services::Runtime
