// A diagonal step's share of each axis: one over the root of two.
#pragma once

namespace qvtest {

constexpr double kS = 0.7071067811865476;

}  // namespace qvtest
