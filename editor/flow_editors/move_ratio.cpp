/*
 * Turns a distance into dots per unit of time or speed and judges that ratio by the setting type.
 */
#include "editor/flow_editors/move_ratio.h"

namespace {

const int kDotsPerHalfBlock = 16;
// Both limits belong to the allowed side, also after rounding.
const double kMinSpeedRatio = 0.1;
const double kMaxTimeRatio = 600.0;
const double kEpsilon = 1e-9;

}  // namespace

double MoveRatio(int32_t nDist, int nDistUnit, int32_t nDivisor) {
  if (nDivisor == 0) return 0.0;
  const double dDots = nDistUnit == 0 ? static_cast<double>(nDist) * kDotsPerHalfBlock : nDist;
  return dDots / static_cast<double>(nDivisor);
}

eMoveRatioCheck CheckMoveRatio(int nSpecType, int32_t nDist, int nDistUnit, int32_t nTime, int32_t nSpeed) {
  if (nSpecType == 2) {
    const double d = MoveRatio(nDist, nDistUnit, nSpeed);
    // The epsilon widens the passing side. 1 dot at speed 10 gives 0.1 and passes, at speed 11
    // about 0.09 is refused; speed 0 gives 0.0, also refused.
    return d <= -kMinSpeedRatio + kEpsilon || d >= kMinSpeedRatio - kEpsilon ? kRatioPass : kRatioRefuse;
  }
  if (nSpecType == 1) {
    const double d = MoveRatio(nDist, nDistUnit, nTime);
    return d >= -kMaxTimeRatio && d <= kMaxTimeRatio ? kRatioPass : kRatioAsk;
  }
  return kRatioPass;
}
