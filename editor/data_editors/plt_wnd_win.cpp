/*
 * Shows one palette, the common or the stage's, of blocks, characters or items as a scrolling grid
 * of cells and turns mouse, menu and toolbar input into edits. The window number fixes palette and
 * kind. Selection, clipboard and brush are shared through g_StageEdit, so a window may have to
 * redraw or refit its twin, the window of the same kind on the other palette. Popup edits run
 * through the palette operations, then AfterPltEdit, then AfterEdit, which repaints and refits the
 * height. Painting records a hash of what was shown, and RedrawIfChanged compares against it to
 * avoid needless repaints.
 */
#include "editor/data_editors/plt_wnd_win.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/data_path.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "data_model/inherit.h"
#include "editor/data_editors/block_sheet_win.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/data_editors/chara_store.h"
#include "editor/data_editors/data_move_dlg_win.h"
#include "editor/data_editors/item_sheet_win.h"
#include "editor/data_editors/map_sheet_openers_win.h"
#include "editor/data_editors/plt_ops.h"
#include "editor/shell/data_graphic_win.h"
#include "editor/shell/map_view_ctrl_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_host.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/value_dlg_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"

namespace {

// PltCellAt, PltRows and PltFirstRowAfterSize carry the same 32 and 8 as literals, so a change
// here has to be made there too.
const int kCell = 32;
const int kCols = 8;
const int kViewW = kCols * kCell;
// Shown draws and hashes this many rows from the top row on, 960 pixels, whatever the window's
// height.
const int kVisibleRows = 30;
const int kScrollVert = 2;
const int kTopWhenAbove = 8;
const int kGap = 8;
const DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
// InsertNew takes it as "past the end" and PasteAt clamps it to the last entry. A palette that can
// still grow has at most 9999 entries, so the number never falls inside it.
const int kAppend = 9999;

// The pen tools' and the click modes' buttons, in tool and mode order.
const WORD kPenButtons[] = {40044, 40045, 40046, 40047, 40087};
// The position in the table is the mode number itself, as it is the tool number for the pens, so
// reordering changes what a button does.
const WORD kClickButtons[] = {40139, 40140};
// PltPopupEnables repeats the popup numbers as literals. OnCommand passes on the whole range from
// kCmdEdit to kCmdAppendNew; numbers in its gap end in the default branch of RunPopupCommand.
enum : WORD {
  kCmdCount = 40088,
  kCmdMove = 40089,
  kCmdEdit = 40141,
  kCmdCut = 40142,
  kCmdCopy = 40143,
  kCmdPaste = 40144,
  kCmdDelete = 40145,
  kCmdInsertNew = 40146,
  kCmdInsertClip = 40147,
  kCmdAppendClip = 40151,
  kCmdAppendNew = 40152,
};

// Ordered by window number: the common and then the stage palette of each kind.
const char* const kTitles[] = {"[コモン]ブロックパレット", "[ステージ]ブロックパレット",
                               "[コモン]キャラパレット",   "[ステージ]キャラパレット",
                               "[コモン]アイテムパレット", "[ステージ]アイテムパレット"};

// Window numbers alternate common and stage within each kind. Offset 3 from kWndCommonBlock gives
// kind 3 / 2 = 1 and stage flag 3 % 2 = 1, the stage's character palette.
int KindOf(int nWnd) {
  return (nWnd - kWndCommonBlock) / 2;
}

int IsStageWnd(int nWnd) {
  return (nWnd - kWndCommonBlock) % 2;
}

// The index is not checked, so m_vWndPos must already have a slot for this window number.
cWindowPos& Placement(int nWnd) {
  return EditConfig.m_vWndPos[static_cast<size_t>(nWnd)];
}

int Entries(int bStage, int nKind) {
  const cPltArrays& plt = bStage ? static_cast<const cPltArrays&>(g_Stage) : g_CommonPlt;
  if (nKind == kEntryBlock) return static_cast<int>(plt.m_vBlock.size());
  if (nKind == kEntryChara) return static_cast<int>(plt.m_vChara.size());
  return static_cast<int>(plt.m_vItem.size());
}

// The client height the entries fill, cut to the work area.
int ContentHeight(int nEntries) {
  // These values serve as a 768-pixel desktop if the query fails.
  RECT rcWork = {0, 0, 0, 768};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
  // Leaves room for three caption heights and rounds down to whole cells: a work area of 1040 with
  // captions of 23 gives 971, cut to 960.
  const int nFit = (rcWork.bottom - rcWork.top - 3 * GetSystemMetrics(SM_CYCAPTION)) / kCell * kCell;
  return std::max(kCell, std::min(PltRows(nEntries) * kCell, nFit));
}

// The outer height of the common window of a stage window's kind: the
// stage editor window made it first; an estimate without it.
int CommonWndHeight(int nWnd, cWnd* pParent) {
  // The cast yields null for a missing parent or one of another class, and the estimate at the end
  // then applies. The common window's number is one below the stage window's.
  cStageEditWnd* pEditor = dynamic_cast<cStageEditWnd*>(pParent);
  cSideWnd* pCommon = pEditor != nullptr ? pEditor->SideWnd(nWnd - 1) : nullptr;
  RECT rc = {};
  if (pCommon != nullptr && pCommon->m_hWnd != nullptr && GetWindowRect(pCommon->m_hWnd, &rc))
    return rc.bottom - rc.top;
  return ContentHeight(Entries(0, KindOf(nWnd))) + 2 * GetSystemMetrics(SM_CYCAPTION) + kGap;
}

// Without a stored placement: right of the stage editor window, a stage
// window below the common one of its kind.
POINT PlaceOf(int nWnd, cWnd* pParent) {
  // Works from the window number alone, because the constructor calls it before any member of the
  // class is set.
  if (Placement(nWnd).m_bValid) return {Placement(nWnd).m_nX, Placement(nWnd).m_nY};
  RECT rc = {};
  // Without a parent window the rectangle stays zero, which puts a common window at (8, 8).
  if (pParent != nullptr && pParent->m_hWnd != nullptr) GetWindowRect(pParent->m_hWnd, &rc);
  int y = rc.top + kGap;
  if (IsStageWnd(nWnd)) y = rc.top + CommonWndHeight(nWnd, pParent) + kGap;
  return {rc.right + kGap, y};
}

// FNV-1a over the values a window shows.
class cShownKey {
 public:
  // Takes the value as eight bytes, lowest first, so every number adds the same amount of input.
  void Add(int64_t v) {
    for (int i = 0; i < 8; ++i) {
      m_nHash ^= (static_cast<uint64_t>(v) >> (8 * i)) & 0xFF;
      m_nHash *= 1099511628211ull;
    }
  }
  void Add(const GraphicBlit& b) {
    for (int64_t v :
         {int64_t{b.bCharaExc}, int64_t{b.nSheet}, int64_t{b.src.x}, int64_t{b.src.y}, int64_t{b.src.w},
          int64_t{b.src.h}, int64_t{b.dst.x}, int64_t{b.dst.y}, int64_t{b.dst.w}, int64_t{b.dst.h}})
      Add(v);
  }
  // The flags go in ahead of the parts they announce, so a lone picture and a lone mark with equal
  // values give different input.
  void Add(const GraphicPlan& plan) {
    Add(plan.bPicture);
    if (plan.bPicture) Add(plan.picture);
    Add(plan.bMark);
    if (plan.bMark) Add(plan.mark);
  }
  // The length goes first, so the end of the text cannot be confused with the values that follow.
  void Add(const std::string& str) {
    Add(static_cast<int64_t>(str.size()));
    for (char c : str) Add(static_cast<int64_t>(c));
  }
  uint64_t Hash() const { return m_nHash; }

 private:
  uint64_t m_nHash = 14695981039346656037ull;
};

// Returns null when memory runs out instead of throwing.
cSideWnd* MakePltWnd(int nWnd, cWnd* pParent) {
  return new (std::nothrow) cPltWnd(nWnd, pParent);
}

}  // namespace

const char* PltWndTitle(int nWnd) {
  if (nWnd < kWndCommonBlock || nWnd > kWndStageItem) return "";
  return kTitles[nWnd - kWndCommonBlock];
}

cPltWnd::cPltWnd(int nWnd, cWnd* pParent)
    : cSideWnd(IDD_PLT_WND, pParent, kWndDialog, &g_WndList, PlaceOf(nWnd, pParent).x,
               PlaceOf(nWnd, pParent).y),
      m_nWnd(nWnd),
      m_bStage(IsStageWnd(nWnd)),
      m_nKind(KindOf(nWnd)) {
  // Its own rule puts it beside the stage editor window; a place the user
  // chose stays the user's.
  m_bBesideParent = Placement(nWnd).m_bValid ? 0 : 1;
  // Runs in the body because it counts entries by m_bStage and m_nKind, which have to be set
  // first.
  FitHeight();
}

cPltWnd::~cPltWnd() {
  // The popup menu is never attached to the window, so Windows does not free it with the window as
  // it does the menu bar.
  if (m_hPopupMenu != nullptr) DestroyMenu(m_hPopupMenu);
  SafeDelete(m_pBlockSheet);
  SafeDelete(m_pCharaSheet);
  SafeDelete(m_pItemSheet);
  // Here, not in the base: its WM_DESTROY still reaches this class.
  Destroy();
}

int cPltWnd::Count() const {
  return Entries(m_bStage, m_nKind);
}

// The range check comes before any indexing, so a selection left past the end yields an empty
// name.
std::string cPltWnd::EntryName(int n) const {
  const cPltArrays& plt = m_bStage ? static_cast<const cPltArrays&>(g_Stage) : g_CommonPlt;
  if (n < 0 || n >= Count()) return std::string();
  if (m_nKind == kEntryBlock) return plt.m_vBlock[static_cast<size_t>(n)].m_strName;
  if (m_nKind == kEntryChara) return plt.m_vChara[static_cast<size_t>(n)].m_strName;
  return plt.m_vItem[static_cast<size_t>(n)].m_strName;
}

void cPltWnd::FitHeight() {
  m_nContentH = ContentHeight(Count());
  const cWindowPos& pos = Placement(m_nWnd);
  // A stored height can make the window smaller than its content but never taller: stored 200 with
  // content 320 gives 200, stored 500 gives 320.
  const int nViewH = pos.m_bValid && pos.m_nHeight > 0 ? std::min(pos.m_nHeight, m_nContentH) : m_nContentH;
  SetLayout(kViewW, std::max(kCell, nViewH), kViewW, kCell, kViewW, m_nContentH, kStyle, 1, 1, 1, 0,
            kScrollVert);
}

LRESULT cPltWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  m_hStatusBar = CreateWindowExA(0, STATUSCLASSNAMEA, "DLG_PLT", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                                 nullptr, m_hInst, nullptr);
  SetMenu(m_hWnd, LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDM_PLT_WND)));
  CreateToolBar();
  cDlg::OnInitDialog(wParam, lParam);
  // Has to follow the base's initialization, whose placement it corrects.
  KeepBesideParent();
  SetWindowTextA(m_hWnd, PltWndTitle(m_nWnd));
  m_hPopupMenu = LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDM_PLT_POPUP));
  SetAccel(m_hWnd, IDA_STAGE_EDIT);
  RECT rc = {};
  if (GetWindowRect(m_hWnd, &rc) && rc.top < 0)
    SetWindowPos(m_hWnd, nullptr, rc.left, kTopWhenAbove, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  CutToWorkArea();
  OnSize();
  // Set last: until then WndProc does not repaint for the messages that arrive during setup.
  m_bInit = 1;
  return 0;
}

void cPltWnd::KeepBesideParent() {
  // The base kept the window on the work area with the template's size,
  // wider than the window's own: on a 1024-pixel desktop that pushed it
  // over the stage editor. Its own width decides.
  RECT rcWork = {0, 0, 0, 0}, rc = {};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0) || !GetWindowRect(m_hWnd, &rc)) return;
  // On a 1024-pixel desktop a window 270 wide that wants x = 900 is moved to 754. The outer max
  // keeps the left edge on screen when the window is wider than the work area.
  const int x =
      std::max(0, std::min<int>(PlaceOf(m_nWnd, m_lpParentClass).x, rcWork.right - (rc.right - rc.left)));
  if (x != rc.left)
    SetWindowPos(m_hWnd, nullptr, x, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  KeepOnScreen();
}

void cPltWnd::Relayout() {
  if (m_hWnd == nullptr) return;
  // The height fits the entries again, cut to the work area.
  const int nOld = m_nContentH;
  m_nContentH = ContentHeight(Count());
  // The second test also catches a window the user made smaller: it opens to the full content
  // height again after an edit.
  if (m_nContentH != nOld || m_nViewH != m_nContentH) {
    SetLayout(kViewW, m_nContentH, kViewW, kCell, kViewW, m_nContentH, kStyle, 1, 1, 1, 0, kScrollVert);
    SetViewSize(kViewW, m_nContentH);
  }
  CutToWorkArea();
  OnSize();
  OnPaint();
}

// Shrinks and never enlarges. With the work area ending at 1040, the top at 500, 80 pixels of
// frame and a view of 640, 460 pixels remain, which makes 14 rows or 448.
void cPltWnd::CutToWorkArea() {
  RECT rcWork = {0, 0, 0, 768};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
  RECT rc = {};
  if (!GetWindowRect(m_hWnd, &rc) || rc.bottom <= rcWork.bottom) return;
  const int nFrameH = rc.bottom - rc.top - m_nViewH;
  const int nViewH = std::max(kCell, static_cast<int>((rcWork.bottom - rc.top - nFrameH) / kCell * kCell));
  if (nViewH < m_nViewH) SetViewSize(kViewW, nViewH);
}

// The layout comes first, since ScrollTo sets the position on the scroll bar it has just arranged.
void cPltWnd::OnSize() {
  LayoutMapView(*this, IDC_PLT_VIEW, nullptr, m_ScrollV.m_hWnd, 0, PltRows(Count()), kCell);
  const int nRow = PltFirstRowAfterSize(m_nTopRow, m_nViewH, m_nContentH);
  ScrollTo(nRow);
}

// Stops where the last row reaches the bottom: 20 rows in a view of 320 pixels allow a top row of
// at most 10. It does not paint; that is left to the caller.
void cPltWnd::ScrollTo(int nRow) {
  const int nLast = std::max(0, PltRows(Count()) - std::max(1, m_nViewH / kCell));
  m_nTopRow = std::max(0, std::min(nRow, nLast));
  if (m_ScrollV.m_hWnd != nullptr) SetScrollPos(m_ScrollV.m_hWnd, SB_CTL, m_nTopRow, TRUE);
}

// Gives -1 left of, above or right of the grid. Below the last entry it returns a number past the
// end, which SelectEntry ignores.
int cPltWnd::CellAtCursor() {
  POINT pt = {};
  ::GetCursorPos(&pt);
  HWND hView = GetDlgItem(m_hWnd, IDC_PLT_VIEW);
  ScreenToClient(hView != nullptr ? hView : m_hWnd, &pt);
  if (pt.x < 0 || pt.y < 0 || pt.x >= kViewW) return -1;
  return PltCellAt(pt.x, pt.y, m_nTopRow);
}

void cPltWnd::SelectAtCursor() {
  SelectEntry(CellAtCursor());
}

// The coordinates are read as signed 16-bit values, since a point left of or above the client area
// is negative, and then shifted from the window's origin to the view's.
int cPltWnd::CellAtClick(LPARAM lParam) const {
  const int x = static_cast<short>(LOWORD(lParam)) - m_nViewX;
  const int y = static_cast<short>(HIWORD(lParam)) - m_nViewY;
  if (x < 0 || y < 0 || x >= kViewW) return -1;
  return PltCellAt(x, y, m_nTopRow);
}

void cPltWnd::SelectEntry(int n) {
  if (n < 0 || n >= Count()) return;
  // The selection must be stored before LoadPltBrush, which reads it from g_StageEdit.
  g_StageEdit.m_bSelFromStage = m_bStage;
  g_StageEdit.m_nSelIndex = n;
  LoadPltBrush(m_nKind);
  // The twin's frame goes with a selection taken from it.
  if (cSideWnd* pTwin = Twin()) pTwin->RedrawIfChanged();
}

// Unlike SelectEntry, this fills the brush with a plain copy of the entry, not linked to it by the
// placement defaults.
void cPltWnd::OpenDataEditor(int n) {
  if (n < 0 || n >= Count()) return;
  cStageEdit& e = g_StageEdit;
  e.m_bSelFromStage = m_bStage;
  e.m_nSelIndex = n;
  e.m_nBrushW = 1;
  e.m_nBrushH = 1;
  e.g_nEditFrom = m_bStage ? kEditFromStagePlt : kEditFromCommonPlt;
  const size_t i = static_cast<size_t>(n);
  // The edit pointer set below refers to the element inside the palette's vector. Inserting,
  // deleting or resizing would leave it dangling, so the windows are disabled before the sheet
  // opens.
  EnableWndList(g_WndList, 0);
  int bOpen = 0;
  if (m_nKind == kEntryBlock) {
    cEdBlock& entry = (*BlockPlt(m_bStage).pPlt)[i];
    e.m_vBrushBlock.assign(1, entry);
    e.m_pEditBlock = &entry;
    bOpen = ReopenDataSheet(&m_pBlockSheet, this);
  } else if (m_nKind == kEntryChara) {
    cEdChara& entry = (*CharaPlt(m_bStage).pPlt)[i];
    e.m_vBrushChara.assign(1, entry);
    e.m_pEditChara = &entry;
    bOpen = ReopenDataSheet(&m_pCharaSheet, this);
  } else {
    cEdItem& entry = (*ItemPlt(m_bStage).pPlt)[i];
    e.m_vBrushItem.assign(1, entry);
    e.m_pEditItem = &entry;
    bOpen = ReopenDataSheet(&m_pItemSheet, this);
  }
  // Without a sheet to close, nothing would enable the windows again.
  if (!bOpen) EnableWndList(g_WndList, 1);
}

void cPltWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  const WORD wId = LOWORD(wParam);
  // Commands the stage editor takes end here; the tests below see the remaining ones.
  if (ForwardStageCommand(wId)) return;
  for (int i = 0; i < 5; ++i) {
    if (wId != kPenButtons[i]) continue;
    g_StageEdit.SetTool(i);
    // The tool is shared, so the view of this kind has to show the new state as well as this
    // window's own toolbar.
    if (cPltKindView* pView = g_StageEdit.GetPltKindView()) pView->SyncPenButtons(m_nKind);
    SyncPenButtons(i);
    return;
  }
  for (int i = 0; i < 2; ++i) {
    if (wId != kClickButtons[i]) continue;
    g_StageEdit.SetPltClickMode(i);
    if (cPltKindView* pView = g_StageEdit.GetPltKindView()) pView->SyncClickButtons(m_nKind);
    SyncClickButtons(i);
    return;
  }
  if (wId == kCmdCount) OnEntryCount();
  if (wId == kCmdMove) OnDataMove();
  if (wId >= kCmdEdit && wId <= kCmdAppendNew) OnPopupCommand(wId);
}

void cPltWnd::CreateToolBar() {
  m_hToolBar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_TOP,
                               0, 0, 0, 0, m_hWnd, nullptr, m_hInst, nullptr);
  if (m_hToolBar == nullptr) return;
  // The toolbar has to know the structure size before any button is added.
  SendMessageA(m_hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  const cToolButton pens[] = {MakeToolButton(0, kPenButtons[0], "普通", TBSTYLE_CHECKGROUP),
                              MakeToolButton(1, kPenButtons[1], "直線", TBSTYLE_CHECKGROUP),
                              MakeToolButton(2, kPenButtons[2], "矩形", TBSTYLE_CHECKGROUP),
                              MakeToolButton(3, kPenButtons[3], "塗り潰し", TBSTYLE_CHECKGROUP),
                              MakeToolButton(4, kPenButtons[4], "パラメーターの編集", TBSTYLE_CHECKGROUP)};
  AddToolButtonsFromFile(pens, 5, "e_bmp\\ToolBar_Pen.bmp");
  const cToolButton sep = MakeToolSeparator();
  SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&sep.tb));
  const cToolButton clicks[] = {
      MakeToolButton(0, kClickButtons[0], "右クリックでパレットデータの編集", TBSTYLE_CHECKGROUP),
      MakeToolButton(1, kClickButtons[1], "右クリックでメニュー", TBSTYLE_CHECKGROUP)};
  AddToolButtonsFromFile(clicks, 2, "e_bmp\\ToolBar_PltEdit.bmp");
  SendMessageA(m_hToolBar, TB_AUTOSIZE, 0, 0);
  // Buttons are added unchecked by tool, so the current tool and click mode are applied once all
  // of them exist.
  SyncPenButtons(g_StageEdit.m_nPenTool);
  SyncClickButtons(g_StageEdit.m_nRightClickMode);
}

void cPltWnd::SyncPenButtons(int nTool) {
  if (m_hToolBar == nullptr) return;
  for (int i = 0; i < 5; ++i) {
    SendMessageA(m_hToolBar, TB_ENABLEBUTTON, kPenButtons[i], TRUE);
    SendMessageA(m_hToolBar, TB_CHECKBUTTON, kPenButtons[i], i == nTool ? TRUE : FALSE);
  }
}

void cPltWnd::SyncClickButtons(int nMode) {
  if (m_hToolBar == nullptr) return;
  for (int i = 0; i < 2; ++i) {
    SendMessageA(m_hToolBar, TB_ENABLEBUTTON, kClickButtons[i], TRUE);
    SendMessageA(m_hToolBar, TB_CHECKBUTTON, kClickButtons[i], i == nMode ? TRUE : FALSE);
  }
}

// The brush is a copy of the selected entry and goes stale when the palette changes, so it is
// reloaded before the repaint. Relayout comes last because the number of rows may differ.
void cPltWnd::AfterEdit(int bLoadBrush) {
  if (bLoadBrush) LoadPltBrush(m_nKind);
  StageEditHost().Repaint();
  Relayout();
}

void cPltWnd::OnEntryCount() {
  // Entry 0 is left out of the number shown: 10 records appear as 9, and entering 9 makes
  // SetEntryCount keep 10.
  int32_t nValue = Count() - 1;
  RECT rc = {};
  GetWindowRect(m_hWnd, &rc);
  EnableWndList(g_WndList, 0);
  const int bOk = RunValueDlgAt(this, &g_WndList, &nValue, 1, 9999, "データ数", rc.left, rc.top);
  EnableWndList(g_WndList, 1);
  if (!bOk) return;
  if (m_nKind == kEntryBlock) SetEntryCount(BlockPlt(m_bStage), nValue);
  if (m_nKind == kEntryChara) SetEntryCount(CharaPlt(m_bStage), nValue);
  if (m_nKind == kEntryItem) SetEntryCount(ItemPlt(m_bStage), nValue);
  // Reloading the brush also moves a selection that now lies past the end to entry 0.
  AfterEdit(1);
}

void cPltWnd::OnDataMove() {
  RECT rc = {};
  GetWindowRect(m_hWnd, &rc);
  // The dialog works on the palette itself through this pointer, so both palettes are validated
  // and the brush is reloaded once it has closed.
  cPltArrays* pPlt = m_bStage ? static_cast<cPltArrays*>(&g_Stage) : &g_CommonPlt;
  cDataMoveDlg* pDlg = new (std::nothrow)
      cDataMoveDlg(IDD_DATA_MOVE, this, kWndDialog, &g_WndList, pPlt, m_bStage, m_nKind, rc.left, rc.top);
  if (pDlg == nullptr) {
    NoMemoryExit();
    return;
  }
  EnableWndList(g_WndList, 0);
  pDlg->DoModal(0);
  EnableWndList(g_WndList, 1);
  delete pDlg;
  g_Stage.ValidateEntries(1);
  g_CommonPlt.ValidateEntries(1);
  AfterEdit(1);
}

// Acts on the shared selection index without asking which palette it belongs to; ShowPopup selects
// the clicked entry in this window before the menu opens.
template <class T>
void cPltWnd::RunPopupCommand(WORD wId, const PltView<T>& view, const PltView<T>& twin) {
  const cStageEdit& e = g_StageEdit;
  const int n = e.m_nSelIndex;
  bool bTwinChanged = false;
  switch (wId) {
    case kCmdCut:
    // Neither changes the palette, so the inheritance and refitting after the switch are skipped.
    case kCmdCopy:
      CopyToClip(view, n, wId == kCmdCut);
      return;
    case kCmdPaste:
      // A cut record may only be inserted, the same rule by which PltPopupEnables greys the item.
      if (!e.m_bClipValid || e.m_bClipCut) return;
      PasteAt(view, n);
      break;
    case kCmdInsertClip:
    case kCmdAppendClip:
      if (!e.m_bClipValid) return;
      // The twin loses the entry cut from it.
      bTwinChanged = e.m_bClipCut && e.m_bClipFromStage != m_bStage;
      InsertClip(view, twin, wId == kCmdAppendClip ? kAppend : n);
      break;
    case kCmdInsertNew:
    case kCmdAppendNew:
      InsertNew(view, wId == kCmdAppendNew ? kAppend : n);
      break;
    case kCmdDelete:
      DeleteAt(view, n);
      break;
    default:
      return;
  }
  // Marks this window's palette, and both when a cut entry moved from one to the other.
  AfterPltEdit(m_nKind, m_bStage || bTwinChanged, !m_bStage || bTwinChanged);
  // An append leaves the selected entry alone. If deleting a cut source shifts the selection,
  // DeleteAt reloads the brush itself.
  AfterEdit(wId != kCmdAppendClip && wId != kCmdAppendNew);
  // The twin has one entry fewer and may need fewer rows.
  if (cSideWnd* pTwin = bTwinChanged ? Twin() : nullptr) pTwin->Relayout();
}

void cPltWnd::OnPopupCommand(WORD wId) {
  if (wId == kCmdEdit) {
    OpenDataEditor(g_StageEdit.m_nSelIndex);
    g_Stage.ValidateEntries(1);
    g_CommonPlt.ValidateEntries(1);
    g_StageEdit.ClearPltClipboard();
    StageEditHost().Repaint();
    return;
  }
  if (m_nKind == kEntryBlock) RunPopupCommand(wId, BlockPlt(m_bStage), BlockPlt(!m_bStage));
  if (m_nKind == kEntryChara) RunPopupCommand(wId, CharaPlt(m_bStage), CharaPlt(!m_bStage));
  if (m_nKind == kEntryItem) RunPopupCommand(wId, ItemPlt(m_bStage), ItemPlt(!m_bStage));
}

void cPltWnd::ShowPopup(LPARAM lParam) {
  SelectEntry(CellAtClick(lParam));
  // Paints first so that the selection frame is visible while TrackPopupMenu holds the call until
  // the menu closes.
  OnPaint();
  const int n = CellAtClick(lParam);
  HMENU hSub = m_hPopupMenu != nullptr ? GetSubMenu(m_hPopupMenu, 0) : nullptr;
  if (n < 0 || n >= Count() || hSub == nullptr) return;
  const cStageEdit& e = g_StageEdit;
  for (const auto& item : PltPopupEnables(n, e.m_bClipValid, e.m_bClipCut))
    EnableMenuItem(hSub, static_cast<UINT>(item.first),
                   MF_BYCOMMAND | (item.second ? MF_ENABLED : MF_GRAYED));
  // The message gives client coordinates, while TrackPopupMenu expects screen coordinates.
  POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ClientToScreen(m_hWnd, &pt);
  TrackPopupMenu(hSub, TPM_RIGHTBUTTON, pt.x, pt.y, 0, m_hWnd, nullptr);
}

void cPltWnd::StorePlacement() {
  RECT rc = {};
  // A minimized window reports a position off the screen, which must not become the stored
  // placement.
  if (m_hWnd == nullptr || IsIconic(m_hWnd) || !GetWindowRect(m_hWnd, &rc)) return;
  UpdateLayout();
  // Stores the size of the view rather than the outer window, because FitHeight reads the stored
  // height back as a view height.
  Placement(m_nWnd).Set(rc.left, rc.top, m_nViewW, m_nViewH);
  const char* pPath = g_DataPath[kPathEditConfig];
  if (!EditConfig.Save(pPath)) Report("%s を保存できません", pPath);
}

LRESULT cPltWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The handle, before the base processing of WM_DESTROY lets it go.
  if (uMsg == WM_DESTROY && hWnd == m_hWnd) StorePlacement();
  LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_VSCROLL:
      // The base has already handled the scroll message, so the bar holds the new position and the
      // top row just follows it.
      if (m_ScrollV.m_hWnd != nullptr) m_nTopRow = GetScrollPos(m_ScrollV.m_hWnd, SB_CTL);
      r = 1;
      break;
    case WM_MOUSEWHEEL:
      // The wheel turn is a signed value in the high word; without the cast a downward turn would
      // read as a large upward one.
      ScrollTo(m_nTopRow + PltWheelRows(static_cast<short>(HIWORD(wParam))));
      r = 1;
      break;
    case WM_SIZE:
      OnSize();
      r = 1;
      break;
    case WM_LBUTTONDOWN:
      // The click's own point: the tracked cursor can be stale.
      SelectEntry(CellAtClick(lParam));
      r = 1;
      break;
    case WM_RBUTTONDOWN:
      if (g_StageEdit.m_nRightClickMode == 0) {
        const int n = CellAtClick(lParam);
        // Entry 0 is the empty entry and cannot be opened for editing, and -1 means the click
        // missed the grid.
        if (n > 0) {
          OpenDataEditor(n);
          g_StageEdit.g_bStageModified = 1;
        }
      } else if (m_bStage) {
        g_StageEdit.g_bStageModified = 1;
      } else {
        g_StageEdit.g_bCommonPltModified = 1;
      }
      r = 1;
      break;
    case WM_RBUTTONUP:
      // A completed right click in menu mode, the left button up.
      if (g_StageEdit.m_nRightClickMode == 1 && !(wParam & MK_LBUTTON)) ShowPopup(lParam);
      r = 1;
      break;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) ToStageEditor(WM_KEYDOWN, VK_SPACE, lParam);
      if (wParam == VK_F5) ToStageEditor(WM_COMMAND, 40006, 0);
      if (wParam == VK_F7) ToStageEditor(WM_COMMAND, 40133, 0);
      r = 1;
      break;
    case WM_CLOSE:
      // The view menu shows and hides the window.
      OnPaint();
      return 1;
  }
  // A nonzero result means the message was handled and the picture may differ. WM_PAINT is left
  // out so that painting does not trigger itself, and the destroy messages because the window is
  // going away.
  if (r != 0 && m_bInit && uMsg != WM_PAINT && uMsg != WM_DESTROY && uMsg != WM_NCDESTROY) OnPaint();
  return r;
}

// Null when the parent is not the stage editor window, so callers test the result before using it.
cSideWnd* cPltWnd::Twin() const {
  cStageEditWnd* pEditor = dynamic_cast<cStageEditWnd*>(m_lpParentClass);
  return pEditor != nullptr ? pEditor->SideWnd(m_bStage ? m_nWnd - 1 : m_nWnd + 1) : nullptr;
}

// Indexes without a check; Shown passes entry numbers below the count.
GraphicPlan cPltWnd::EntryPlan(int n, int x, int y) const {
  const size_t i = static_cast<size_t>(n);
  if (m_nKind == kEntryBlock) return BlockGraphicPlan(x, y, (*BlockPlt(m_bStage).pPlt)[i], 0);
  if (m_nKind == kEntryChara) return CharaGraphicPlan(x, y, (*CharaPlt(m_bStage).pPlt)[i], 0);
  return ItemGraphicPlan(x, y, (*ItemPlt(m_bStage).pPlt)[i], 0);
}

// One loop serves both uses, so the key always covers just what is drawn. With a DC it draws while
// hashing; with null it only hashes.
uint64_t cPltWnd::Shown(cMemDC* pDC) const {
  const cStageEdit& e = g_StageEdit;
  const int nCount = Count();
  const int bMine = e.m_bSelFromStage == m_bStage;
  cShownKey key;
  // The -1 stands for "not in this palette", so the key also changes when the selection or the
  // clipboard source moves to the twin.
  for (int64_t v : {m_nTopRow, m_nViewW, m_nViewH, nCount, bMine ? e.m_nSelIndex : -1,
                    e.m_bClipValid && e.m_bClipFromStage == m_bStage ? e.m_nClipIndex : -1})
    key.Add(v);
  if (bMine) key.Add(EntryName(e.m_nSelIndex));
  for (int r = 0; r < kVisibleRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const int n = (m_nTopRow + r) * kCols + c;
      if (n >= nCount) continue;
      // Positions are relative to the top row: with top row 2, r = 1 and c = 3 give entry 27 at
      // (96, 32).
      const GraphicPlan plan = EntryPlan(n, c * kCell, r * kCell);
      key.Add(plan);
      if (pDC != nullptr) DrawGraphicPlan(*pDC, plan);
    }
  }
  return key.Hash();
}

// A hidden or unfinished window is left alone. Otherwise the entries are hashed without drawing,
// and only a key other than the last painted one causes a repaint.
void cPltWnd::RedrawIfChanged() {
  if (m_hWnd == nullptr || !m_bInit || !IsWindowVisible(m_hWnd)) return;
  if (Shown(nullptr) != m_nShownKey) OnPaint();
}

void cPltWnd::RefreshDataSheet() {
  cPropSheet* pSheet = m_pItemSheet;
  if (m_nKind == kEntryBlock) pSheet = m_pBlockSheet;
  if (m_nKind == kEntryChara) pSheet = m_pCharaSheet;
  if (pSheet != nullptr) pSheet->RefreshCurPage();
}

void cPltWnd::OnPaint() {
  HWND hView = nullptr;
  if (!PrepareMapView(*this, IDC_PLT_VIEW, hView)) return;
  cMemDC& dc = m_BackDC;
  dc.Fill(RGB(0, 0, 0));
  m_nShownKey = Shown(&dc);
  const int nCount = Count();
  const cStageEdit& e = g_StageEdit;
  const int bMine = e.m_bSelFromStage == m_bStage;
  if (bMine && e.m_nSelIndex >= 0 && dc.SetPen(PS_SOLID, 2, RGB(255, 255, 255))) {
    // Selection 27 with top row 2 is framed at (96, 32). An entry scrolled out of view gets a
    // rectangle outside the picture, where GDI clips it.
    dc.Rect(e.m_nSelIndex % kCols * kCell, (e.m_nSelIndex / kCols - m_nTopRow) * kCell, kCell, kCell);
    dc.DeletePen();
  }
  // The clipboard's source gets a dotted frame. The pen is 1 wide because GDI draws the dotted
  // style only at that width.
  if (e.m_bClipValid && e.m_bClipFromStage == m_bStage && dc.SetPen(PS_DOT, 1, RGB(255, 255, 255))) {
    dc.Rect(e.m_nClipIndex % kCols * kCell, (e.m_nClipIndex / kCols - m_nTopRow) * kCell, kCell, kCell);
    dc.DeletePen();
  }
  PresentMapView(*this, hView, std::string());
  std::string strStatus;
  // The upper bound matters when the palette shrank below the selection: the status text is then
  // empty.
  if (bMine && e.m_nSelIndex >= 0 && e.m_nSelIndex < nCount)
    StrFormat(strStatus, "%d : %s", e.m_nSelIndex, EntryName(e.m_nSelIndex).c_str());
  if (m_hStatusBar != nullptr)
    SendMessageA(m_hStatusBar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(strStatus.c_str()));
}

// Only registers the maker for the whole run of palette window numbers; no window is created here.
void InstallPltWnds() {
  for (int nWnd = kWndCommonBlock; nWnd <= kWndStageItem; ++nWnd) SetSideWndMaker(nWnd, &MakePltWnd);
}
