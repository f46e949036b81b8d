// What a cut-off save of a project file left beside it, settled as both
// programs settle it at their start: by what the file and its temporary
// file hold as their own readers read them.
#include "data_model/save_leftovers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"
#include "data_model/sheet_size.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "data_model/world_map.h"
#include "tests/data_model/record_bytes.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::ReadFileBytes;
using qvtest::ReadTextFile;
using qvtest::TempDir;
using qvtest::U32;
using qvtest::WriteBytes;
using qvtest::WriteFileBytes;
namespace fs = std::filesystem;

// Checks how SettleProjectSaves and SettleEditorSaves resolve a file and the ".qvtmp" file beside
// it. A file that reads whole wins and its temporary file is removed; a damaged or missing one
// gives way to a whole temporary file; when neither reads whole, only the temporary file goes. A
// version newer than the program's, next to a cut-short partner, leaves both untouched. One test
// runs these outcomes on a single file by exact bytes, the other takes files from their own
// writers through both settle functions.
class SaveLeftoversTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(cSerial::kVersion, 0);
    ReportCreate("report.txt");
    for (const char* p : {"data", "data/kavr", "e_data"}) fs::create_directories(p);
  }
  TempDir dir_;
};

// The version number goes first, then the record, as in a saved file. Different values of
// nOldStageFile give different bytes, so comparing them shows which of two whole files survived.
std::string OptionFile(int32_t nOldStageFile) {
  cPrjOption option;
  option.m_nOldStageFile = nOldStageFile;
  return U32(cSerial::kVersion) + WriteBytes(option);
}

TEST_F(SaveLeftoversTest, TheTemporaryFileGoesOrFinishesTheSave) {
  const std::string a = OptionFile(0), b = OptionFile(2), cut = a.substr(0, a.size() / 2);
  // Swaps the first four bytes, the version, for one higher than the program's and keeps the rest
  // of the record as it was.
  const std::string newer = U32(cSerial::kVersion + 1) + a.substr(4), none = "-";
  struct Case {
    const char* name;
    std::string file, tmp, fileAfter, tmpAfter;  // "-": no such file
  } cases[] = {
      {"the file whole", a, cut, a, none},
      {"the file whole, the temporary file too", a, b, a, none},
      {"the file damaged, the temporary file whole", cut, b, b, none},
      {"the file missing, the temporary file whole", none, b, b, none},
      {"the file damaged, the temporary file too", cut, cut, cut, none},
      {"the file missing, the temporary file damaged", none, cut, none, none},
      {"the file newer than the program", newer, cut, newer, cut},
      {"the temporary file newer than the program", cut, newer, cut, newer},
      {"no temporary file", cut, none, cut, none},
  };
  const std::string kFile = "data/PrjOption.dat", kTmp = kFile + ".qvtmp";
  auto put = [](const std::string& strPath, const std::string& bytes) {
    // All cases share the same two paths, so whatever the previous case left has to go first;
    // otherwise "-" would not mean a missing file.
    fs::remove(strPath);
    if (bytes != "-") WriteFileBytes(strPath, bytes);
  };
  // Gives "-" for a missing file, so one comparison checks both whether the file exists and what
  // it holds.
  auto got = [](const std::string& strPath) {
    return fs::exists(strPath) ? ReadFileBytes(strPath) : std::string("-");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put(kFile, c.file);
    put(kTmp, c.tmp);
    SettleProjectSaves();
    EXPECT_EQ(got(kFile), c.fileAfter);
    EXPECT_EQ(got(kTmp), c.tmpAfter);
  }
  // The report is created once in SetUp and covers all the cases, so this asks only that the file
  // was named at least once, with the backslash path rather than the slash path used above.
  EXPECT_NE(ReadTextFile("report.txt").find("data\\PrjOption.dat"), std::string::npos);
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
}

// Every file of both lists is read by its own reader: its whole temporary
// file finishes its save, one cut short goes.
TEST_F(SaveLeftoversTest, EachFileIsReadByItsOwnReader) {
  // Pairs each file with the writer that makes a valid one and the settle function whose list
  // holds it. The lambdas capture nothing, so they convert to plain function pointers.
  struct Case {
    const char* pFile;
    int (*write)(const char* pPath);
    void (*settle)();
  } cases[] = {
      {"data\\CommonPalette.tosva", [](const char* p) { return cEdPalette().Save(p); }, SettleProjectSaves},
      {"data\\WorldMap.dat", [](const char* p) { return cEdWorldMap().Save(p); }, SettleProjectSaves},
      {"data\\System.dat", [](const char* p) { return cSystemData().Save(p); }, SettleProjectSaves},
      {"data\\database\\Sound.dat",
       [](const char* p) {
         std::vector<cSound> v(3);
         return SaveVector(v, p);
       },
       SettleProjectSaves},
      {"data\\GValInfo.dat",
       [](const char* p) {
         std::vector<cValInfo> v(3);
         return SaveGValInfo(v, p);
       },
       SettleProjectSaves},
      {"e_data\\EditConfig.dat", [](const char* p) { return cEditConfig().Save(p); }, SettleEditorSaves},
      {"e_data\\SheetSize.dat", [](const char* p) { return cSheetSize().Save(p); }, SettleEditorSaves},
      {"data\\kavr\\mine.kavr", [](const char* p) { return cEdStage().SavePalette(p); }, SettleEditorSaves},
  };
  fs::create_directories("data/database");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pFile);
    const std::string strTmp = std::string(c.pFile) + ".qvtmp";
    ASSERT_EQ(c.write(c.pFile), 1);
    // Moves the finished file to the temporary name, which leaves the state of a save cut off just
    // before its last step: no file, but a whole temporary one.
    ASSERT_TRUE(PlatformReplaceFile(c.pFile, strTmp.c_str()));
    c.settle();
    EXPECT_FALSE(PlatformExists(strTmp.c_str()));
    ASSERT_TRUE(PlatformExists(c.pFile));
    // Cut short, with no file: it goes.
    ASSERT_TRUE(PlatformReplaceFile(c.pFile, strTmp.c_str()));
    // The table's paths use backslashes, which std::filesystem does not take as separators on
    // every platform, so its calls get a copy with slashes.
    std::string strHost = strTmp;
    for (char& ch : strHost) ch = ch == '\\' ? '/' : ch;
    // A single missing byte at the end must be enough for the reader to reject the file.
    fs::resize_file(strHost, fs::file_size(strHost) - 1);
    c.settle();
    EXPECT_FALSE(PlatformExists(strTmp.c_str()));
    // With the temporary file rejected and no file to fall back on, nothing may appear under the
    // real name.
    EXPECT_FALSE(PlatformExists(c.pFile));
  }
}

}  // namespace
