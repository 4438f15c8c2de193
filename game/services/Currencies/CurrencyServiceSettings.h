/*
 * Holds a single number that Read fills through a RecordReader and callers can then only query; it
 * is 0 until then.
 */
#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Services::Runtime {

// Designer tuning of CurrencyService, asset "CFG_CurrencyServiceSettings".
class CurrencyServiceSettings : public Core::Runtime::ConfigRecord {
public:
    int DiamondsPerVictory() const { return _diamondsPerVictory; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    int _diamondsPerVictory = 0;
};

}  // namespace Vosk::Services::Runtime
