// The plausibility of a movement command's time, speed and distance as the
// movement dialogs check it on OK: the distance in dots over the time or
// the speed. Clone increments are ignored.
#pragma once

#include <cstdint>

// The distance (half blocks for unit 0, dots for unit 1) in dots divided
// by the divisor; a divisor of 0 gives 0.0.
double MoveRatio(int32_t nDist, int nDistUnit, int32_t nDivisor);

enum eMoveRatioCheck { kRatioPass = 0, kRatioRefuse = 1, kRatioAsk = 2 };

// What OK does under the setting type: type 2 (speed and distance) refuses
// a ratio strictly between -0.1 and 0.1; type 1 (time and distance) asks
// first when the ratio lies outside -600..600; type 0 never checks.
eMoveRatioCheck CheckMoveRatio(int nSpecType, int32_t nDist, int nDistUnit, int32_t nTime, int32_t nSpeed);
