// A test over a fresh sample project in a folder of its own, with the
// scripted stages written into it; the test runs inside the project.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/milestone_stages.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_project/sample_project.h"

namespace qvtest {

class MilestoneProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string strFailed;
    ASSERT_EQ(WriteSampleProject(".", strFailed), 1) << strFailed;
    std::filesystem::current_path(kSampleFolder);
    ASSERT_EQ(WriteMilestoneStages(), 1);
  }
  void TearDown() override { std::filesystem::current_path(dir_.path()); }

  TempDir dir_;
};

}  // namespace qvtest
