// The bitmap converter tool on an editor started in the test process,
// opened from the stage editor window's command: its list filled by real
// drops and the open-file dialog, the settings written through as the
// controls change and saved at the end, pictures converted into the output
// folder or in place and read back byte for byte, and GDI's nearest colour
// next to the portable one.
#include <windows.h>
// After windows.h.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/platform.h"
#include "data_model/data_path.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "editor/shell/bmp_convert_gdi_win.h"
#include "editor/shell/project_load_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/pictures/bmp_palette.h"
#include "resources/editor_ids.h"
#include "tests/editor/shell/bmp_convert_fixture.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/file_dialog_driver_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using namespace qvtest;

const WORD kList = 1328;

std::string Abs(const std::string& strRel) {
  return PlatformCurrentFolder() + "\\" + strRel;
}

// Drops the paths on the window as the shell does: a DROPFILES block in
// global memory, which the receiver frees.
void DropFiles(HWND hWnd, const std::vector<std::string>& vPaths) {
  size_t nBytes = sizeof(DROPFILES) + 1;
  for (const std::string& s : vPaths) nBytes += s.size() + 1;
  HGLOBAL hMem = GlobalAlloc(GHND, nBytes);
  ASSERT_NE(hMem, nullptr);
  DROPFILES* pDrop = static_cast<DROPFILES*>(GlobalLock(hMem));
  pDrop->pFiles = sizeof(DROPFILES);
  char* p = reinterpret_cast<char*>(pDrop + 1);
  for (const std::string& s : vPaths) {
    std::copy(s.begin(), s.end(), p);
    p += s.size() + 1;
  }
  GlobalUnlock(hMem);
  SendMessageA(hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(hMem), 0);
}

std::vector<std::string> SortedRows(const DlgView& v) {
  std::vector<std::string> rows = v.ListRows(kList);
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<std::string> Texts(const std::vector<ShownBox>& boxes) {
  std::vector<std::string> v;
  for (const ShownBox& b : boxes) v.push_back(b.text + " / " + b.caption);
  return v;
}

const std::string kDone = "変換完了 / 変換完了！";

class BmpConvertDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(editor_.StartOn(kStage));
    ASSERT_NE(g_pStageEditWnd, nullptr);
    // The palettes and numbers the hand-made files were made for.
    std::copy(fx_.conv.begin(), fx_.conv.end(), g_ConvPalette);
    std::copy(fx_.project.begin(), fx_.project.end(), g_ProjectPalette);
    EditConfig.m_bConvTrans = 1;
    EditConfig.m_nConvTransColor = 4;
    EditConfig.m_bConvReplaceLine = 1;
    EditConfig.m_nConvLineIn = 5;
    EditConfig.m_nConvLineOut = 12;
    EditConfig.m_bConvOverwrite = 0;
    EditConfig.m_strConvFolder = "bmp\\convert";
  }
  void TearDown() override { editor_.EndUnsaved(); }

  // The tool from the stage editor window's command, playing the script.
  void Run(DlgScript script) {
    harness_.On(IDD_BMP_CONVERT, std::move(script));
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40061, 0);
    editor_.Pump();
    EXPECT_EQ(harness_.Pending(), 0);
    EXPECT_EQ(harness_.Count(IDD_BMP_CONVERT, true), ++nRuns_);
  }

  EditorSession editor_;
  DlgHarness harness_;
  ConvertFixture fx_;
  int nRuns_ = 0;
};

// "bmp\\a\\b.bmp" and "b.bmp" of the project folder both go into the
// default folder under their own name; the inputs stay.
TEST_F(BmpConvertDlgTest, IntoTheDefaultFolder) {
  const std::string in = ConvertInput();
  WriteFileBytes("bmp\\a\\b.bmp", in);
  WriteFileBytes("b.bmp", in);
  for (const std::string strRel : {"bmp\\a\\b.bmp", "b.bmp"}) {
    SCOPED_TRACE(strRel);
    fs::remove("bmp\\convert\\b.bmp");
    Run(DlgScript()
            .Then([&](const DlgView& v) {
              DropFiles(v.Item(kList), {Abs(strRel)});
              EXPECT_EQ(v.ListRows(kList), std::vector<std::string>{".\\" + strRel});
            })
            .Click(1007)
            .CloseBox());
    EXPECT_EQ(Texts(TakeShownBoxes()), std::vector<std::string>{kDone});
    EXPECT_EQ(ReadFileBytes("bmp\\convert\\b.bmp"), ConvertExpected());
    EXPECT_EQ(ReadFileBytes(strRel), in);
  }
}

// In place: a read-only picture gets its box and stays as it was, the
// next one is converted over itself, and the closing box follows.
TEST_F(BmpConvertDlgTest, InPlaceWithAReadOnlyInput) {
  const std::string in = ConvertInput();
  WriteFileBytes("bmp\\ro.bmp", in);
  WriteFileBytes("bmp\\rw.bmp", in);
  ASSERT_TRUE(SetFileAttributesA("bmp\\ro.bmp", FILE_ATTRIBUTE_READONLY));
  Run(DlgScript()
          .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1332)); })
          .Click(1331)
          .Then([](const DlgView& v) {
            EXPECT_FALSE(v.Enabled(1332));
            EXPECT_EQ(EditConfig.m_bConvOverwrite, 1);
            DropFiles(v.Item(kList), {Abs("bmp\\ro.bmp"), Abs("bmp\\rw.bmp")});
          })
          .Click(1007)
          .CloseBox());
  EXPECT_EQ(Texts(TakeShownBoxes()),
            (std::vector<std::string>{".\\bmp\\ro.bmp のオープンに失敗！ / エラー", kDone}));
  EXPECT_EQ(ReadFileBytes("bmp\\ro.bmp"), in);
  EXPECT_EQ(ReadFileBytes("bmp\\rw.bmp"), ConvertExpected());
  EXPECT_FALSE(fs::exists("bmp\\ro.bmp.qvtmp"));
  EXPECT_FALSE(fs::exists("bmp\\convert\\ro.bmp"));
  SetFileAttributesA("bmp\\ro.bmp", FILE_ATTRIBUTE_NORMAL);
}

// A dropped folder gives the pictures directly inside it, whatever the
// case of their extension; a dropped file counts only with "bmp" as it
// stands; nothing comes twice; nothing from another drive. An empty list
// converts nothing; a picture of another depth gets its box, the next one
// is converted, and the closing box follows.
TEST_F(BmpConvertDlgTest, DropsAndConversionOfTheList) {
  const std::string in = ConvertInput();
  for (const char* p : {"drop\\a.bmp", "drop\\X.BMP", "drop\\c.txt", "drop\\sub\\d.bmp", "Y.BMP", "good.bmp"})
    WriteFileBytes(p, in);
  BmpSpec spec;
  spec.nWidth = spec.nHeight = 2;
  WriteFileBytes("x24.bmp", MakeBmp(spec));
  const std::string strCur = PlatformCurrentFolder();
  const std::string strOtherDrive = std::string(strCur[0] == 'C' ? "Z" : "C") + ":\\q.bmp";
  const std::vector<std::string> vDropped = {".\\drop\\X.BMP", ".\\drop\\a.bmp"};

  Run(DlgScript()
          .Then([&](const DlgView& v) {
            DropFiles(v.Item(kList), {Abs("drop")});
            EXPECT_EQ(SortedRows(v), vDropped);
            DropFiles(v.Item(kList), {Abs("drop\\X.BMP"), Abs("Y.BMP"), Abs("drop\\c.txt"),
                                      Abs("drop\\a.bmp"), Abs("drop"), strOtherDrive});
            EXPECT_EQ(SortedRows(v), vDropped);
          })
          .Click(1009)
          .Then([](const DlgView& v) { EXPECT_TRUE(v.ListRows(kList).empty()); })
          .Click(1007)
          .Then([&](const DlgView& v) {
            EXPECT_TRUE(TakeShownBoxes().empty());
            DropFiles(v.Item(kList), {Abs("x24.bmp"), Abs("good.bmp")});
            EXPECT_EQ(v.ListRows(kList), (std::vector<std::string>{".\\x24.bmp", ".\\good.bmp"}));
          })
          .Click(1007)
          .CloseBox());
  EXPECT_EQ(Texts(TakeShownBoxes()),
            (std::vector<std::string>{".\\x24.bmp は256色ではありません！ / エラー", kDone}));
  EXPECT_EQ(ReadFileBytes("bmp\\convert\\good.bmp"), ConvertExpected());
  EXPECT_FALSE(fs::exists("bmp\\convert\\x24.bmp"));
}

// The open-file dialog's choice, relative to the project folder, each
// path once however often it is chosen.
TEST_F(BmpConvertDlgTest, AddFromTheOpenFileDialog) {
  WriteFileBytes("bmp\\p.bmp", "p");
  WriteFileBytes("bmp\\q.bmp", "q");
  Run(DlgScript()
          .Then([](const DlgView& v) {
            for (int i = 0; i < 2; ++i) {
              std::thread driver = DriveFileDialog("bmpの選択", "\"p.bmp\" \"q.bmp\"", IDOK);
              SendMessageA(v.Item(1008), BM_CLICK, 0, 0);
              driver.join();
            }
            EXPECT_EQ(SortedRows(v), (std::vector<std::string>{".\\bmp\\p.bmp", ".\\bmp\\q.bmp"}));
          })
          .CloseBox());
}

// Each control writes its setting as it changes and the enable rules
// follow; the editor's end saves them.
TEST_F(BmpConvertDlgTest, ControlsWriteTheSettings) {
  EditConfig.m_bConvReplaceLine = 0;
  Run(DlgScript()
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.Checked(1334), BST_CHECKED);
            EXPECT_EQ(v.Text(1329), "4");
            EXPECT_TRUE(v.Enabled(1329));
            EXPECT_FALSE(v.Enabled(1339));
            EXPECT_FALSE(v.Enabled(1341));
            EXPECT_EQ(v.Text(1332), "bmp\\convert");
            EXPECT_TRUE(v.Enabled(1332));
          })
          .SetText(1329, "9")
          .Click(1334)
          .Click(1338)
          .SetText(1339, "7")
          .SetText(1341, "14")
          .SetText(1332, "bmp\\out")
          .Click(1331)
          .Then([](const DlgView& v) {
            EXPECT_FALSE(v.Enabled(1329));
            EXPECT_TRUE(v.Enabled(1339));
            EXPECT_TRUE(v.Enabled(1341));
            EXPECT_FALSE(v.Enabled(1332));
          })
          .CloseBox());
  editor_.EndUnsaved();
  cEditConfig saved;
  ASSERT_TRUE(saved.Load(g_DataPath[kPathEditConfig]));
  EXPECT_EQ(saved.m_bConvTrans, 0);
  EXPECT_EQ(saved.m_nConvTransColor, 9);
  EXPECT_EQ(saved.m_bConvReplaceLine, 1);
  EXPECT_EQ(saved.m_nConvLineIn, 7);
  EXPECT_EQ(saved.m_nConvLineOut, 14);
  EXPECT_EQ(saved.m_bConvOverwrite, 1);
  EXPECT_EQ(saved.m_strConvFolder, "bmp\\out");
}

// "参照" shows the chosen folder relative to the project folder.
TEST_F(BmpConvertDlgTest, BrowseForTheOutputFolder) {
  Run(DlgScript()
          .Then([](const DlgView& v) {
            // Wine's browser now and then takes no selection while it is
            // still building its tree: try again.
            for (int nTry = 0; nTry < 3 && v.Text(1332) != ".\\bmp\\convert"; ++nTry) {
              std::thread driver = DriveFileDialog(nullptr, "", IDOK, Abs("bmp\\convert"), 30000);
              SendMessageA(v.Item(1333), BM_CLICK, 0, 0);
              driver.join();
            }
            EXPECT_EQ(v.Text(1332), ".\\bmp\\convert");
            EXPECT_EQ(EditConfig.m_strConvFolder, ".\\bmp\\convert");
          })
          .CloseBox());
}

// GDI's choice over a logical palette and the squared distance agree on
// the hand-made palettes, the project's conversion palette and the
// input's colours, over a lattice of colours.
TEST(BmpConvertGdi, NearestAgreesWithTheSquaredDistance) {
  std::vector<BmpColor> sample(256);
  ASSERT_EQ(LoadBmpPalette(sample.data(), QV_SAMPLE_PROJECT "\\bmp\\plt\\Palette2.bmp"), 1);
  std::vector<BmpColor> colours;
  for (int r = 0; r < 256; r += 17)
    for (int g = 0; g < 256; g += 17)
      for (int b = 0; b < 256; b += 17) colours.push_back(BmpColor{uint8_t(b), uint8_t(g), uint8_t(r), 0});
  const std::string in = ConvertInput();
  for (int i = 0; i < 256; ++i)
    colours.push_back(BmpColor{uint8_t(in[54 + 4 * i]), uint8_t(in[55 + 4 * i]), uint8_t(in[56 + 4 * i]), 0});
  for (const std::vector<BmpColor>& pal : {GreyRamp(), ProjectColours(), sample, DistinctTable(256)}) {
    const cGdiNearest gdi(pal.data());
    int nDiffer = 0;
    for (const BmpColor& c : colours) {
      if (gdi.Nearest(c) != NearestBySquares(pal.data(), c) && ++nDiffer <= 3)
        ADD_FAILURE() << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << ": GDI "
                      << gdi.Nearest(c) << ", squares " << NearestBySquares(pal.data(), c);
    }
    EXPECT_EQ(nDiffer, 0);
  }
}

}  // namespace
