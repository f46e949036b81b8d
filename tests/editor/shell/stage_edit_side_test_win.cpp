// The stage editor window's palette windows and group window, its returns
// from the other editors and its openers, with stand-in windows that note
// what the stage editor window does to them.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/sheet_calibration_win.h"
#include "editor/shell/side_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/world_map_wnd_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "framework/windows/wnd_list_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

const int kAllSide[] = {kWndCommonBlock, kWndStageBlock, kWndCommonChara, kWndStageChara,
                        kWndCommonItem,  kWndStageItem,  kWndCharaGroup};

// What the stand-ins saw, one line each: "<record> <event>".
std::vector<std::string> g_vSeen;

void Note(int nWnd, const std::string& strEvent) {
  g_vSeen.push_back(std::to_string(nWnd) + " " + strEvent);
}

std::vector<std::string> TakeSeen() {
  std::vector<std::string> v;
  v.swap(g_vSeen);
  return v;
}

class StubSideWnd : public cSideWnd {
 public:
  StubSideWnd(int nWnd, cWnd* pParent) : cSideWnd(9103, pParent, kWndDialog, &g_WndList), m_nWnd(nWnd) {
    Note(nWnd, "made");
  }
  void OnPaint() override { Note(m_nWnd, "redraw"); }
  void Relayout() override { Note(m_nWnd, "relayout"); }
  void SyncPenButtons(int nTool) override { Note(m_nWnd, "pen " + std::to_string(nTool)); }
  void SyncClickButtons(int nMode) override { Note(m_nWnd, "click " + std::to_string(nMode)); }
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    OnMessage(hWnd, uMsg, wParam, lParam);
    return uMsg == WM_CLOSE ? 1 : 0;  // a palette window stays
  }

  int m_nWnd;
};

cSideWnd* MakeStub(int nWnd, cWnd* pParent) {
  return new StubSideWnd(nWnd, pParent);
}

// Every record gets the stand-in for the test's lifetime.
class StubMakers {
 public:
  StubMakers() {
    for (int nWnd : kAllSide) SetSideWndMaker(nWnd, &MakeStub);
    g_vSeen.clear();
  }
  ~StubMakers() {
    for (int nWnd : kAllSide) SetSideWndMaker(nWnd, nullptr);
  }
};

HWND Side(int nWnd) {
  cSideWnd* p = g_pStageEditWnd != nullptr ? g_pStageEditWnd->SideWnd(nWnd) : nullptr;
  return p != nullptr ? p->m_hWnd : nullptr;
}

// The records whose windows show, in record order.
std::vector<int> Shown() {
  std::vector<int> v;
  for (int nWnd = kWndCommonBlock; nWnd <= kWndCharaGroup; ++nWnd) {
    if (Side(nWnd) != nullptr && IsWindowVisible(Side(nWnd))) v.push_back(nWnd);
  }
  return v;
}

// The stored configuration the editor starts with: the last stage (or
// none) and the visible flags of records 1..7.
void WriteConfig(const char* pStage, const std::vector<int>& vShow) {
  cEditConfig config;
  if (pStage != nullptr) config.m_strLastStage = pStage;
  for (int nWnd : kAllSide) config.m_vWndPos[nWnd].m_bShow = 0;
  for (int nWnd : vShow) config.m_vWndPos[nWnd].m_bShow = 1;
  CreateDirectoryA("e_data", nullptr);
  ASSERT_TRUE(config.Save(g_DataPath[kPathEditConfig]));
}

TEST(StageEditSide, WindowsFollowTheKindAndTheirFlags) {
  StubMakers makers;
  EditorSession editor;
  WriteConfig(kStage, {kWndCommonBlock, kWndStageBlock, kWndCommonChara, kWndStageChara, kWndCommonItem,
                       kWndStageItem, kWndCharaGroup});
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  const std::vector<std::string> vMade = {"1 made", "2 made", "3 made", "4 made",
                                          "7 made", "5 made", "6 made"};
  std::vector<std::string> vSeen = TakeSeen();
  vSeen.erase(std::remove_if(vSeen.begin(), vSeen.end(),
                             [](const std::string& s) { return s.find("made") == std::string::npos; }),
              vSeen.end());
  EXPECT_EQ(vSeen, vMade);
  EXPECT_EQ(Shown(), (std::vector<int>{kWndCommonBlock, kWndStageBlock}));

  g_StageEdit.m_nPenTool = 2;
  g_StageEdit.m_nRightClickMode = 1;
  Command(40055);
  EXPECT_EQ(Shown(), (std::vector<int>{kWndCommonChara, kWndStageChara, kWndCharaGroup}));
  vSeen = TakeSeen();
  for (const char* p : {"3 pen 2", "4 pen 2", "3 click 1", "4 click 1"})
    EXPECT_NE(std::find(vSeen.begin(), vSeen.end(), p), vSeen.end()) << p;
  for (const char* p : {"7 pen 2", "1 pen 2"})
    EXPECT_EQ(std::find(vSeen.begin(), vSeen.end(), p), vSeen.end()) << p;

  Command(40056);
  EXPECT_EQ(Shown(), (std::vector<int>{kWndCommonItem, kWndStageItem}));
  // "コモンパレット" with items current: the common item window goes at
  // once, the common block window is off when blocks come back.
  Command(40148);
  EXPECT_EQ(Shown(), (std::vector<int>{kWndStageItem}));
  Command(40054);
  EXPECT_EQ(Shown(), (std::vector<int>{kWndStageBlock}));
  Command(40150);
  Command(40055);
  EXPECT_EQ(Shown(), (std::vector<int>{kWndStageChara}));

  // Redrawn after an undo: the windows of the current kind only.
  g_pStageEditWnd->PushUndo(7);
  TakeSeen();
  Command(40052);
  vSeen = TakeSeen();
  std::sort(vSeen.begin(), vSeen.end());
  EXPECT_EQ(vSeen, (std::vector<std::string>{"3 redraw", "4 redraw", "7 redraw"}));

  // Minimised: every editor window hidden; shown again by the rule.
  SendMessageA(StageWnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(g_pStageEditWnd->m_bMinimized);
  EXPECT_FALSE(IsWindowVisible(StageWnd()));
  EXPECT_TRUE(Shown().empty());
  g_pStageEditWnd->ShowEditorWnds();
  EXPECT_TRUE(IsWindowVisible(StageWnd()));
  EXPECT_EQ(Shown(), (std::vector<int>{kWndStageChara}));

  // A palette window ignores its close box.
  SendMessageA(Side(kWndStageChara), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindowVisible(Side(kWndStageChara)));

  // Closing the stage, its changes given up: the window made anew, its
  // windows with it, none shown. (The frame's order to make it anew is the
  // first message routed after the start-up's calibration sheet closed.)
  SetBoxAnswer(IDNO);
  Command(40130);
  editor.Pump(300);
  SetBoxAnswer(IDOK);
  EXPECT_EQ(TakeShownBoxes().size(), 1u);  // the question to save
  ASSERT_NE(g_pStageEditWnd, nullptr);
  EXPECT_EQ(g_StageEdit.g_bStageOpen, 0);
  char szTitle[256] = {};
  GetWindowTextA(StageWnd(), szTitle, sizeof(szTitle));
  EXPECT_EQ(std::string(szTitle), "クォルヴェイン");
  for (int nWnd : kAllSide) EXPECT_NE(Side(nWnd), nullptr) << nWnd;
  EXPECT_TRUE(Shown().empty());
  g_pStageEditWnd->ShowEditorWnds();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(editor.End(), 0);
}

TEST(StageEditSide, DataEditorsHandBackByTheirOrigin) {
  struct Case {
    int nFrom;
    int nKind;  // the kind whose editor closes
  };
  const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 1}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nFrom * 10 + c.nKind);
    StubMakers makers;
    EditorSession editor;
    WriteConfig(kStage, {kWndCommonBlock, kWndStageBlock, kWndCommonChara, kWndStageChara, kWndCommonItem,
                         kWndStageItem, kWndCharaGroup});
    ASSERT_TRUE(editor.Start());
    TakeShownBoxes();
    const int nIndex = 1;
    ASSERT_GT(g_Stage.m_vChara.size(), 1u);
    ASSERT_GT(g_Stage.m_vBlock.size(), 1u);
    ASSERT_GT(g_CommonPlt.m_vItem.size(), 1u);

    // As an opener does: a palette window opens on its own kind; the map
    // shows the editor's kind until it closes, then blocks again. The list
    // is off.
    const int nKindRet = c.nFrom == 1 || c.nFrom == 2 ? c.nKind : 0;
    g_StageEdit.SetPltKind(nKindRet);
    g_StageEdit.SetPltKindTemp(c.nKind);
    g_StageEdit.g_nEditFrom = c.nFrom;
    g_StageEdit.m_nSelIndex = nIndex;
    g_StageEdit.m_vBrushChara.assign(1, cEdChara());
    g_StageEdit.m_vBrushItem.assign(1, cEdItem());
    g_StageEdit.m_vBrushBlock.assign(1, cEdBlock());
    const std::vector<int> vShownBefore = Shown();
    EnableWndList(g_WndList, 0);
    ASSERT_FALSE(IsWindowEnabled(StageWnd()));

    switch (c.nKind) {
      case 0:
        StageEditHost().ApplyBlockData();
        break;
      case 1:
        StageEditHost().ApplyCharaData();
        break;
      default:
        StageEditHost().ApplyItemData();
        break;
    }
    EXPECT_TRUE(IsWindowEnabled(StageWnd()));
    EXPECT_TRUE(IsWindowEnabled(Side(kWndStageChara)));
    if (c.nFrom == 3) {
      EXPECT_EQ(g_StageEdit.m_nPltKind, c.nKind);
      EXPECT_EQ(Shown(), vShownBefore);
      EXPECT_EQ(g_StageEdit.m_vBrushChara[0].m_strName, "");
      EXPECT_EQ(editor.End(), 0);
      continue;
    }
    EXPECT_EQ(g_StageEdit.m_nPltKind, nKindRet);
    const std::vector<int> vKindWnds[3] = {{kWndCommonBlock, kWndStageBlock},
                                           {kWndCommonChara, kWndStageChara, kWndCharaGroup},
                                           {kWndCommonItem, kWndStageItem}};
    EXPECT_EQ(Shown(), vKindWnds[nKindRet]);
    const int nRel = c.nFrom == 1 ? cPrjOption::kRelStagePlace : cPrjOption::kRelCommonPlace;
    switch (c.nFrom * 10 + c.nKind) {
      case 0 * 10 + 1:
        EXPECT_EQ(GetActiveWindow(), StageWnd());
        EXPECT_EQ(g_StageEdit.m_vBrushChara[0].m_strName, "");
        break;
      case 1 * 10 + 1: {
        EXPECT_EQ(GetActiveWindow(), Side(kWndStageChara));
        const cEdChara& brush = g_StageEdit.m_vBrushChara[0];
        EXPECT_EQ(brush.m_strName, g_Stage.m_vChara[nIndex].m_strName);
        EXPECT_EQ(brush.m_byParentKind, g_PrjOption.DefInheritPlt[nRel][1]);
        if (brush.m_byParentKind != 0) {
          EXPECT_EQ(brush.m_wParentIndex, nIndex);
        }
        break;
      }
      case 2 * 10 + 2: {
        EXPECT_EQ(GetActiveWindow(), Side(kWndCommonItem));
        const cEdItem& brush = g_StageEdit.m_vBrushItem[0];
        EXPECT_EQ(brush.m_strName, g_CommonPlt.m_vItem[nIndex].m_strName);
        EXPECT_EQ(brush.m_byParentKind, g_PrjOption.DefInheritPlt[nRel][2]);
        if (brush.m_byParentKind != 0) {
          EXPECT_EQ(brush.m_wParentIndex, nIndex);
        }
        break;
      }
      case 1 * 10 + 0:
        EXPECT_EQ(GetActiveWindow(), Side(kWndStageBlock));
        EXPECT_EQ(g_StageEdit.m_vBrushBlock[0].m_strName, g_Stage.m_vBlock[nIndex].m_strName);
        break;
    }
    EXPECT_EQ(editor.End(), 0);
  }
}

// Closing the world map editor gives back the stage editor window with the
// windows of the current palette kind only; all of them were hidden while
// it was open.
TEST(StageEditSide, TheWorldMapEditorGivesBackTheKindsWindows) {
  StubMakers makers;
  EditorSession editor;
  WriteConfig(kStage, {kWndCommonBlock, kWndStageBlock, kWndCommonChara, kWndStageChara, kWndCommonItem,
                       kWndStageItem, kWndCharaGroup});
  InstallWorldMapEditor();
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  Command(40055);
  const std::vector<int> vChara = {kWndCommonChara, kWndStageChara, kWndCharaGroup};
  ASSERT_EQ(Shown(), vChara);
  Command(40064);
  editor.Pump();
  ASSERT_NE(cWorldMapEditWnd::s_pThis, nullptr);
  HWND hWorld = cWorldMapEditWnd::s_pThis->m_hWnd;
  EXPECT_EQ(g_nCurEditor, 1);
  EXPECT_FALSE(IsWindowVisible(StageWnd()));
  EXPECT_TRUE(Shown().empty());

  SetBoxAnswer(IDNO);
  SendMessageA(hWorld, WM_CLOSE, 0, 0);
  editor.Pump();
  SetBoxAnswer(IDOK);
  TakeShownBoxes();
  EXPECT_FALSE(IsWindow(hWorld));
  EXPECT_EQ(g_nCurEditor, 0);
  EXPECT_TRUE(IsWindowVisible(StageWnd()));
  EXPECT_TRUE(IsWindowEnabled(StageWnd()));
  EXPECT_EQ(Shown(), vChara);
  for (int nWnd : kAllSide) EXPECT_TRUE(IsWindowEnabled(Side(nWnd))) << nWnd;
  SetStageEditOpener(kOpenWorldMap, nullptr);
  EXPECT_EQ(editor.End(), 0);
}

// A stand-in of a modeless sheet of another editor: one calibration page,
// whose window's end tells the stage editor window as the real pages do.
class StubPage : public cSheetSizePage {
 public:
  using cSheetSizePage::cSheetSizePage;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    const LRESULT r = cSheetSizePage::WndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_DESTROY && g_pStageEditWnd != nullptr) g_pStageEditWnd->OnPrjOptionClosed();
    return r;
  }
};

class StubSheet : public cPropSheet {
 public:
  StubSheet(cWnd* pParent, cPropSheet** ppOwner) : cPropSheet(1, pParent, &g_WndList) {
    Register<cPropSheet>(this, ppOwner);
    m_pPage = new StubPage(pParent, &g_WndList);
    AddPage(m_pPage);
  }
  ~StubSheet() override { DeletePages(m_pPage); }
  StubPage* m_pPage = nullptr;
};

int g_nOpened = 0;

int OpenStubSheet(cStageEditWnd& owner) {
  ++g_nOpened;
  owner.m_pPrjOptionSheet = new StubSheet(&owner, &owner.m_pPrjOptionSheet);
  return owner.m_pPrjOptionSheet->Create() == 1 ? 1 : 0;
}

int OpenNothing(cStageEditWnd&) {
  ++g_nOpened;
  return 0;
}

TEST(StageEditSide, OpenersHideTheListWhileTheirWindowIsOpen) {
  StubMakers makers;
  EditorSession editor;
  WriteConfig(kStage, {kWndCommonBlock, kWndStageBlock});
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  g_nOpened = 0;

  // No opener: nothing happens. The shell's stage settings sheet,
  // options dialog and bitmap converter have their openers from the start.
  const StageEditOpener pfnOptions = SetStageEditOpener(kOpenStageOption, nullptr);
  const StageEditOpener pfnSettings = SetStageEditOpener(kOpenStageSettings, nullptr);
  const StageEditOpener pfnConvert = SetStageEditOpener(kOpenBmpConvert, nullptr);
  ASSERT_NE(pfnOptions, nullptr);
  ASSERT_NE(pfnSettings, nullptr);
  ASSERT_NE(pfnConvert, nullptr);
  for (WORD w : {40013, 40063, 40064, 40122, 40062, 40061, 40085}) Command(w);
  SetStageEditOpener(kOpenStageOption, pfnOptions);
  SetStageEditOpener(kOpenStageSettings, pfnSettings);
  SetStageEditOpener(kOpenBmpConvert, pfnConvert);
  EXPECT_TRUE(IsWindowVisible(StageWnd()));
  EXPECT_TRUE(IsWindowEnabled(StageWnd()));
  EXPECT_EQ(g_nCurEditor, 0);

  // An opener that opens nothing: the list comes back at once.
  SetStageEditOpener(kOpenPrjOption, &OpenNothing);
  Command(40062);
  EXPECT_EQ(g_nOpened, 1);
  EXPECT_TRUE(IsWindowVisible(StageWnd()));
  EXPECT_TRUE(IsWindowEnabled(StageWnd()));
  EXPECT_EQ(Shown(), (std::vector<int>{kWndCommonBlock, kWndStageBlock}));

  // A sheet: the list hidden and disabled while it is open; opened again,
  // the first one goes; closed, the editor's windows come back.
  SetStageEditOpener(kOpenPrjOption, &OpenStubSheet);
  Command(40062);
  ASSERT_NE(g_pStageEditWnd->m_pPrjOptionSheet, nullptr);
  EXPECT_FALSE(IsWindowVisible(StageWnd()));
  EXPECT_FALSE(IsWindowEnabled(StageWnd()));
  EXPECT_TRUE(Shown().empty());
  Command(40062);
  editor.Pump(100);
  EXPECT_EQ(g_nOpened, 3);
  ASSERT_NE(g_pStageEditWnd->m_pPrjOptionSheet, nullptr);
  HWND hSheet = g_pStageEditWnd->m_pPrjOptionSheet->m_hSheetWnd;
  ASSERT_NE(hSheet, nullptr);
  EXPECT_FALSE(IsWindowVisible(StageWnd()));
  SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  PostMessageA(StageWnd(), WM_NULL, 0, 0);
  editor.Pump(200);
  EXPECT_EQ(g_pStageEditWnd->m_pPrjOptionSheet, nullptr);
  EXPECT_TRUE(IsWindowVisible(StageWnd()));
  EXPECT_TRUE(IsWindowEnabled(StageWnd()));
  EXPECT_EQ(Shown(), (std::vector<int>{kWndCommonBlock, kWndStageBlock}));

  // The editor ends while a sheet is open: its page's end finds no window
  // to call into.
  Command(40062);
  editor.Pump(100);
  ASSERT_NE(g_pStageEditWnd->m_pPrjOptionSheet, nullptr);
  SetStageEditOpener(kOpenPrjOption, nullptr);
  EXPECT_EQ(editor.End(), 0);
  EXPECT_TRUE(g_WndList.m_vSheet.empty());
  EXPECT_EQ(editor.Report().find("err V["), std::string::npos);
  EXPECT_EQ(editor.Report().find("err L["), std::string::npos);
}

}  // namespace
