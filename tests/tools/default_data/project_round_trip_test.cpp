// A new project made from the template, loaded as the editor loads a
// project and saved again, file by file: nothing may change.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/default_data.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "data_model/project_files.h"
#include "data_model/serial.h"
#include "data_model/stage_save.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "data_model/world_map.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/default_data/project_data.h"
#include "tests/tools/default_data/template_files.h"

namespace {

namespace fs = std::filesystem;
using qvtest::ReadTree;

class ProjectRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(cSerial::kVersion, 0);
    ReportCreate("report.txt");
    fs::copy(qvtest::BuiltTemplate(), "default", fs::copy_options::recursive);
    qvtest::SetBoxAnswer(QV_IDYES);
    ASSERT_EQ(CreateDefaultData(nullptr), 1);
    qvtest::TakeShownBoxes();
  }
  void TearDown() override { qvtest::SetBoxAnswer(QV_IDOK); }
  qvtest::TempDir dir_;
};

TEST_F(ProjectRoundTripTest, EveryFileIsSavedAsItWasLoaded) {
  ASSERT_EQ(LoadProjectFiles(), 1);
  // Nothing is of an older version.
  ASSERT_EQ(UpgradeProject(), 1);
  EXPECT_TRUE(ReadTree("data") == ReadTree("default"));
  // The new-stage dialog's template.
  ASSERT_EQ(cSerial::LoadLatestVersion(g_Stage, g_DataPath[kPathDefaultStage], g_strFileKind[kFileStage]), 1);

  // Saved from scratch: the files loaded are removed first.
  fs::remove_all("data");
  CreateFolders(g_strProjectFolder);
  ASSERT_EQ(SaveStageFile(g_Stage, "data\\lumd\\Default.lumd", g_PrjOption.m_nOldStageFile), 1);
  ASSERT_TRUE(qvtest::SaveProjectData());

  auto saved = ReadTree("data");
  auto original = ReadTree("default");
  for (const auto& file : saved) {
    auto it = original.find(file.first);
    ASSERT_NE(it, original.end()) << file.first;
    EXPECT_TRUE(it->second == file.second) << file.first << " changed";
  }
  EXPECT_EQ(saved.size(), original.size());
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
}

}  // namespace
