// The database window's test fixture: a running stage editor window on a
// fresh copy of the sample project, the window opened by its command with
// the first page playing a script, the previews recorded, and the project's
// lists and files as bytes to compare.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data_model/database.h"
#include "data_model/serial_vector.h"
#include "data_model/world_map.h"
#include "editor/data_editors/anime_pages_win.h"
#include "editor/data_editors/database_dlg_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/sound/sound_preview.h"
#include "framework/windows/value_dlg_win.h"
#include "framework/windows/wnd_list_win.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_seams.h"
#include "tests/support/error_boxes.h"
#include "tests/support/platform_host.h"

namespace qvtest {

inline const char kWorldMapFile[] = "data\\WorldMap.dat";

inline std::string Bytes(const std::string& strPath) {
  std::ifstream f(strPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The project's lists as their files would hold them, and the world map.
template <class T>
inline std::string ListBytes(std::vector<T> v) {
  const char kPath[] = "snapshot.dat";
  EXPECT_EQ(SaveVector(v, kPath), 1);
  std::string s = Bytes(kPath);
  DeleteFileA(kPath);
  return s;
}
inline std::vector<std::string> Snapshot() {
  cDatabase& d = g_Database;
  std::vector<std::string> v = {ListBytes(d.m_vAnimeSet),     ListBytes(d.m_vAnime),
                                ListBytes(d.m_vBmp_CharaExc), ListBytes(d.m_vSwordType),
                                ListBytes(d.m_vEffect),       ListBytes(d.m_vCharaEffect),
                                ListBytes(d.m_vScrEffect),    ListBytes(d.m_vPicture),
                                ListBytes(d.m_vSound),        ListBytes(d.m_vBgm)};
  EXPECT_EQ(g_WorldMap.Save("snapshot.dat"), 1);
  v.push_back(Bytes("snapshot.dat"));
  DeleteFileA("snapshot.dat");
  return v;
}

inline std::vector<std::string> Files() {
  std::vector<std::string> v;
  for (int i = 0; i < cDatabase::kFileCount; ++i) v.push_back(cDatabase::FilePath(i));
  v.push_back(kWorldMapFile);
  return v;
}

inline std::vector<std::string> FileBytes() {
  std::vector<std::string> v;
  for (const std::string& s : Files()) v.push_back(Bytes(s));
  return v;
}

// The previews asked for, each call as one line of text; a failing play
// when told to.
class PreviewRecorder : public iSoundPreview {
 public:
  int SetMusicSlot(int nSlot, const char* pPath, uint32_t nVolume) override {
    m_vCalls.push_back("SetSlot " + std::to_string(nSlot) + " " + pPath + " " + std::to_string(nVolume));
    return 1;
  }
  int PlayMusic(int nChannel, int nSlot, uint32_t bLoop, uint32_t bForce) override {
    m_vCalls.push_back("Play " + std::to_string(nChannel) + " " + std::to_string(nSlot) + " " +
                       std::to_string(bLoop) + " " + std::to_string(bForce));
    return m_bFail ? 0 : 1;
  }
  void StopMusic() override { ++m_nStops; }
  int PlayWave(void* hWnd, int nSlot, const char* pPath, uint32_t nFrom) override {
    m_vCalls.push_back(std::string(hWnd != nullptr ? "PlayFile " : "PlayFile(no window) ") +
                       std::to_string(nSlot) + " " + pPath + " " + std::to_string(nFrom));
    return m_bFail ? 0 : 1;
  }
  std::vector<std::string> m_vCalls;
  int m_nStops = 0;
  int m_bFail = 0;
};

// Notes the database window's closing call and passes it on to the stage
// editor window, which enables its windows again.
class ClosingHost : public RecordingStageEditHost {
 public:
  void OnDatabaseChanged() override {
    RecordingStageEditHost::OnDatabaseChanged();
    g_pStageEditWnd->OnDatabaseChanged();
  }
};

// The 32 x 32 pixels of a sample picture, row by row.
inline std::vector<uint32_t> Picture(const DlgView& v) {
  std::vector<uint32_t> vPixels;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) vPixels.push_back(v.CanvasPixel(1070, x, y));
  }
  return vPixels;
}

inline bool Black(const std::vector<uint32_t>& vPixels) {
  return std::count(vPixels.begin(), vPixels.end(), 0u) == static_cast<std::ptrdiff_t>(vPixels.size());
}

class DatabaseDlgTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    ASSERT_TRUE(editor_.Start());
    host_.emplace();
    TakeShownBoxes();
    InstallDatabaseDlg();
    SetSoundPreview(&preview_);
  }
  void TearDown() override {
    SetSoundPreview(nullptr);
    EXPECT_TRUE(Boxes().empty());
  }
  // Opens the window by the stage editor window's command, the first page
  // playing the script, and serves messages until the window is gone; the
  // stage editor heard of the closing once and is back.
  void Run(DlgScript script) {
    harness_.On(kIddAnimeSetPage, std::move(script));
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40063, 0);
    ASSERT_NE(g_pStageEditWnd->m_pDatabaseDlg, nullptr);
    RouteWhileOpen(g_WndList, g_pStageEditWnd->m_pDatabaseDlg);
    EXPECT_EQ(g_pStageEditWnd->m_pDatabaseDlg, nullptr) << "the window stayed open";
    EXPECT_EQ(harness_.Pending(), 0);
    EXPECT_EQ(host_->Take(), std::vector<std::string>{"OnDatabaseChanged"});
    EXPECT_TRUE(IsWindowEnabled(g_pStageEditWnd->m_hWnd));
    EXPECT_TRUE(IsWindowVisible(g_pStageEditWnd->m_hWnd));
  }
  // The open window's idle call, as the editor's idle step makes it.
  static void IdleStep() {
    static_cast<cDatabaseDlg*>(g_pStageEditWnd->m_pDatabaseDlg)->OnIdleStep(1);
  }
  // The same, the page of the template playing the script: the first page
  // turns to it.
  void RunOnPage(WORD wTemplate, DlgScript script) {
    harness_.On(wTemplate, std::move(script));
    Run(DlgScript().Then([wTemplate](const DlgView& v) {
      const cPropSheet* pSheet = g_pStageEditWnd->m_pDatabaseDlg;
      int nTab = -1;
      for (size_t i = 0; i < pSheet->m_vPage.size(); ++i) {
        if (pSheet->m_vPage[i]->m_wTemplateId == wTemplate) nTab = static_cast<int>(i);
      }
      ASSERT_GE(nTab, 0) << wTemplate;
      SendMessageA(GetParent(v.Dlg()), PSM_SETCURSEL, static_cast<WPARAM>(nTab), 0);
    }));
  }
  // A "データ数" answer.
  void Count(const std::string& strCount) {
    harness_.On(kValueDlgId, DlgScript().SetText(kValueEditId, strCount).Ok());
  }

  EditorSession editor_;
  // Put in place over the stage editor window and gone before it.
  std::optional<ClosingHost> host_;
  DlgHarness harness_;
  PreviewRecorder preview_;
};

}  // namespace qvtest
