#pragma once
#include <string>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Units::Runtime {

// One tier of one side: what a unit of this kind starts with. Asset "CFG_UNT_xy".
class UnitModel : public Core::Runtime::ConfigRecord {
public:
    int Id() const { return _id; }
    int Tier() const { return _tier; }
    // The name of the unit view template.
    const std::string& Template() const { return _template; }
    bool IsEnemy() const { return _isEnemy; }
    float Health() const { return _health; }
    float MovementSpeed() const { return _movementSpeed; }
    float PushPower() const { return _pushPower; }
    const std::string& Name() const { return _name; }
    const std::string& Icon() const { return _icon; }

    // Only for per-shot copies; the shared assets are never changed.
    void SetHealth(float value) { _health = value; }
    void SetMovementSpeed(float value) { _movementSpeed = value; }
    void SetPushPower(float value) { _pushPower = value; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    int _id = 0;
    int _tier = 0;
    std::string _template;
    bool _isEnemy = false;
    float _health = 1.0f;
    float _movementSpeed = 1.0f;
    float _pushPower = 1.0f;
    std::string _name;
    std::string _icon;
};

}  // namespace Vosk::Units::Runtime
