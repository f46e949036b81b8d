// What the object tests share: the globals the objects read at their
// defaults, and plain maps for the fake stage.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/system_data.h"
#include "game/records/save_data.h"
#include "tests/support/fake_stage.h"

namespace qvtest {

class ObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }
  static void ResetGlobals() {
    g_SystemData = cSystemData();
    g_SaveData = cSaveData();
  }
};

// A stage of nWidth x nHeight empty blocks.
inline std::vector<std::string> EmptyMap(int nWidth, int nHeight) {
  return std::vector<std::string>(nHeight, std::string(nWidth, '.'));
}

}  // namespace qvtest
