// The system settings sheet as the editor opens it: a stage editor window
// on a fresh copy of the sample project, the sheet opened by its command,
// pages driven by real messages, "data\\System.dat" read back, and the
// sound previews going to a recorder.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <prsht.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/system_data.h"
#include "editor/data_editors/system_page_win.h"
#include "editor/data_editors/system_sheet_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/sound/sound_preview.h"
#include "framework/windows/wnd_list_win.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/error_boxes.h"
#include "tests/support/platform_host.h"

namespace qvtest {

// Notes every preview call; a file plays when it exists.
class RecordingPreview : public iSoundPreview {
 public:
  int SetMusicSlot(int nSlot, const char* pPath, uint32_t nVolume) override {
    m_vCalls.push_back("slot " + std::to_string(nSlot) + " " + pPath + " " + std::to_string(nVolume));
    m_strSlot = pPath;
    return 1;
  }
  int PlayMusic(int nChannel, int nSlot, uint32_t bLoop, uint32_t bForce) override {
    m_vCalls.push_back("play " + std::to_string(nChannel) + " " + std::to_string(nSlot) + " " +
                       std::to_string(bLoop) + " " + std::to_string(bForce));
    return Exists(m_strSlot);
  }
  void StopMusic() override { m_vCalls.push_back("stop"); }
  int PlayWave(void* hWnd, int nSlot, const char* pPath, uint32_t nFrom) override {
    m_vCalls.push_back("wave " + std::to_string(nSlot) + " " + pPath + " " + std::to_string(nFrom) +
                       (hWnd != nullptr ? " owned" : ""));
    return Exists(pPath);
  }
  std::vector<std::string> Take() {
    std::vector<std::string> v;
    v.swap(m_vCalls);
    return v;
  }

 private:
  static int Exists(const std::string& strPath) {
    return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
  }
  std::vector<std::string> m_vCalls;
  std::string m_strSlot;
};

inline const char kSystemFile[] = "data\\System.dat";
// A face Wine draws unlike its stand-in for "ＭＳ Ｐゴシック".
inline const int kSymbolFace = 39;

// A new project's system data: the project template's file.
inline bool LoadNewProjectData() {
  return g_SystemData.Load(QV_DEFAULT_TEMPLATE "/System.dat") == 1;
}

inline cSystemData Stored() {
  cSystemData d;
  EXPECT_EQ(d.Load(kSystemFile), 1);
  return d;
}

// The preview's pixels, row by row.
inline std::vector<uint32_t> Preview(const DlgView& v) {
  std::vector<uint32_t> vPixels;
  for (int y = 0; y < 19; ++y) {
    for (int x = 0; x < 430; ++x) vPixels.push_back(v.CanvasPixel(1076, x, y));
  }
  return vPixels;
}

inline bool AllBlack(const std::vector<uint32_t>& vPixels) {
  for (uint32_t n : vPixels) {
    if (n != 0) return false;
  }
  return true;
}

class SystemSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    ASSERT_TRUE(editor_.Start());
    TakeShownBoxes();
    InstallSystemSheet();
    SetSoundPreview(&preview_);
  }
  void TearDown() override {
    SetSoundPreview(nullptr);
    EXPECT_TRUE(Boxes().empty());
  }
  // Opens the sheet by the stage editor window's command, page 1 playing
  // the script, and serves messages until the sheet is gone.
  void Run(DlgScript script) {
    harness_.On(kIddSysGeneral, std::move(script));
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40122, 0);
    ASSERT_NE(g_pStageEditWnd->m_pSystemSheet, nullptr);
    RouteWhileOpen(g_WndList, g_pStageEditWnd->m_pSystemSheet);
    EXPECT_EQ(g_pStageEditWnd->m_pSystemSheet, nullptr) << "the sheet stayed open";
    EXPECT_EQ(harness_.Pending(), 0);
  }

  EditorSession editor_;
  DlgHarness harness_;
  RecordingPreview preview_;
};

}  // namespace qvtest
