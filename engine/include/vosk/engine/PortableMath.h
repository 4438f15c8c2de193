#pragma once

namespace Vosk::Engine {

// Maths that gives the same bits with every C library. The desktop's and the
// browser's sin, cos and atan2 differ in the last bit for some arguments, and
// a fight fed by them would play out differently in each. These are built of
// additions, multiplications and divisions alone, which every IEEE machine
// rounds the same way.
class PortableMath {
public:
    // Within a float rounding of the true value for |radians| below 10^6;
    // further out they stay the same everywhere but lose accuracy. Not a
    // number for infinities and NaN.
    static float Sin(float radians);
    static float Cos(float radians);
    // Grows with the direction of (x, z) as atan2(z, x) does, from just above
    // -2 at -pi to 2 at pi: for ordering by direction where the angle itself is
    // not needed. (x, z) must not be (0, 0).
    static float PseudoAngle(float x, float z);
};

}  // namespace Vosk::Engine
