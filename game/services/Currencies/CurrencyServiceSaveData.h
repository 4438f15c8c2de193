/*
 * Keeps both balances in memory, each 0 until Read or a setter changes it, and saves them under
 * the name "currencyService".
 */
#pragma once
#include <string>

#include "data-persistence/SaveData.h"

namespace Vosk::Services::Runtime {

// The balances live only here; the currency service keeps no copy.
class CurrencyServiceSaveData : public Vosk::DataPersistence::Runtime::SaveData<CurrencyServiceSaveData> {
public:
    int Gold() const { return _gold; }
    // Takes the value as given, without clamping, and calls Save even when the balance stays the
    // same.
    void SetGold(int value);
    int Diamonds() const { return _diamonds; }
    void SetDiamonds(int value);

    void Write(nlohmann::ordered_json& json) const override;
    bool Read(const nlohmann::ordered_json& json, std::string& error) override;

protected:
    std::string SaveFile() const override { return "currencyService"; }

private:
    int _gold = 0;
    int _diamonds = 0;
};

}  // namespace Vosk::Services::Runtime
