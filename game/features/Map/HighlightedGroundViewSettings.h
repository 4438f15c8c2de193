/*
 * Holds the two fade times of the ground highlight behind read-only getters; both start at 0.2,
 * and Read hands the members to the record reader to be filled.
 */
#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Maps::Runtime {

// Fade times of the ground highlight, asset "CFG_HighlightedGroundViewSettings".
class HighlightedGroundViewSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    float FadeInAnimationDuration() const { return _fadeInAnimationDuration; }
    float FadeOutAnimationDuration() const { return _fadeOutAnimationDuration; }

private:
    float _fadeInAnimationDuration = 0.2f;
    float _fadeOutAnimationDuration = 0.2f;
};

}  // namespace Vosk::Maps::Runtime
