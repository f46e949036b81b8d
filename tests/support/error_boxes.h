// The boxes shown, as the tests read them: the game's error boxes, and the
// texts of any.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/platform_host.h"

namespace qvtest {

// The texts of the boxes shown since the last call; each must carry the
// caption "エラー".
inline std::vector<std::string> TakeErrorBoxes() {
  std::vector<std::string> v;
  for (const ShownBox& box : TakeShownBoxes()) {
    EXPECT_EQ(box.caption, "エラー");
    v.push_back(box.text);
  }
  return v;
}

// The texts of the boxes shown since the last call.
inline std::vector<std::string> Boxes() {
  std::vector<std::string> v;
  for (const ShownBox& box : TakeShownBoxes()) v.push_back(box.text);
  return v;
}

}  // namespace qvtest
