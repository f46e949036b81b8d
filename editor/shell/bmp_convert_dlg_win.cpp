/*
 * Collects bitmap paths in a list and runs the converter over them. The constructor binds the
 * controls to m_vFiles and EditConfig, OnInitDialog creates and fills them, and after that
 * OnCommand copies changed fields back and updates which ones are enabled. The file dialog and
 * dropped files both add to the same list control. ConvertAll works out an output path for each
 * entry and calls ConvertBmp, which takes its settings from EditConfig, so fields must be copied
 * back before a run.
 */
#include "editor/shell/bmp_convert_dlg_win.h"

#include <shellapi.h>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/report.h"
#include "data_model/globals.h"
#include "editor/shell/bmp_convert_gdi_win.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/file_dialog_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"

namespace {

const WORD kIdConvert = 1007, kIdAdd = 1008, kIdClear = 1009;
const WORD kIdFiles = 1328;
const WORD kIdTransColor = 1329, kIdTransSpin = 1330;
const WORD kIdOverwrite = 1331, kIdFolder = 1332, kIdBrowse = 1333, kIdTrans = 1334;
const WORD kIdReplaceLine = 1338, kIdLineIn = 1339, kIdLineInSpin = 1340;
const WORD kIdLineOut = 1341, kIdLineOutSpin = 1342;
const int kMaxFiles = 1000;
const int kPathChars = 260;
// Room for the folder and many names of a multiple selection.
const DWORD kMultiBytes = 64 * 1024;

void FileRow(std::string& out, int, const std::string& strPath) {
  // The path is passed as an argument and not as the format, so a percent sign in a file name
  // stays plain text.
  StrFormat(out, "%s", strPath.c_str());
}

}  // namespace

cBmpConvertDlg::cBmpConvertDlg(cWnd* pParent, cWndList* pWndList)
    : cDlg(IDD_BMP_CONVERT, pParent, kWndDialog, pWndList) {
  m_vList.Resize(1);
  SetCtrlDesc<std::string>(m_vList.Desc(0), kIdFiles, nullptr, &m_vFiles, nullptr, 0, &FileRow, 0, 0,
                           kMaxFiles, 0, 0, 1);
  m_vNumber.Resize(3);
  SetCtrlDesc<int32_t>(m_vNumber.Desc(0), kIdTransColor, &EditConfig.m_nConvTransColor, 0, 255, kIdTransSpin,
                       1);
  SetCtrlDesc<int32_t>(m_vNumber.Desc(1), kIdLineIn, &EditConfig.m_nConvLineIn, 0, 255, kIdLineInSpin, 1);
  SetCtrlDesc<int32_t>(m_vNumber.Desc(2), kIdLineOut, &EditConfig.m_nConvLineOut, 0, 255, kIdLineOutSpin, 1);
  m_vText.Resize(1);
  SetCtrlDesc(m_vText.Desc(0), kIdFolder, &EditConfig.m_strConvFolder, kPathChars + 1, kPathChars, 1, 0);
  m_vCheck.Resize(3);
  SetCtrlDesc(m_vCheck.Desc(0), kIdTrans, &EditConfig.m_bConvTrans);
  SetCtrlDesc(m_vCheck.Desc(1), kIdReplaceLine, &EditConfig.m_bConvReplaceLine);
  SetCtrlDesc(m_vCheck.Desc(2), kIdOverwrite, &EditConfig.m_bConvOverwrite);
}

cBmpConvertDlg::~cBmpConvertDlg() = default;

LRESULT cBmpConvertDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER2)) ShowWindow(hHolder, SW_HIDE);
  CreateCtrls(this, m_vList);
  CreateCtrls(this, m_vNumber);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vCheck);
  if (HWND hList = GetDlgItem(m_hWnd, kIdFiles)) DragAcceptFiles(hList, TRUE);
  DataToCtrls();
  UpdateEnable();
  // Set last, because OnCommand ignores field changes until then: notifications raised while the
  // controls are created and filled must not copy half-filled fields into EditConfig.
  m_bInit = 1;
  return 0;
}

// Reads EditConfig and not the controls, so CtrlsToData has to run first after a change. The
// folder field is off while overwriting, as ConvertAll does not use it then.
void cBmpConvertDlg::UpdateEnable() {
  EnableItem(kIdTransColor, EditConfig.m_bConvTrans ? 1 : 0);
  EnableItem(kIdLineIn, EditConfig.m_bConvReplaceLine ? 1 : 0);
  EnableItem(kIdLineOut, EditConfig.m_bConvReplaceLine ? 1 : 0);
  EnableItem(kIdFolder, EditConfig.m_bConvOverwrite ? 0 : 1);
}

void cBmpConvertDlg::AddFromDialog() {
  std::vector<char> vBuf(kMultiBytes);
  std::vector<std::string> vChosen;
  if (!OpenFileDlg(m_hWnd, vBuf.data(), kMultiBytes, "bmp\\", "bmpの選択", "BitmapFile ( *.bmp )\0*.bmp\0",
                   "bmp", TRUE, &vChosen))
    return;
  // A path no relative form reaches stays as chosen.
  for (std::string& strPath : vChosen) PathToRelative(strPath);
  List().AddStrings(vChosen, 1);
}

void cBmpConvertDlg::AddDropped(HDROP hDrop) {
  std::vector<std::string> vAdd;
  // The index 0xFFFFFFFF asks for the number of dropped names instead of a name.
  const UINT nCount = DragQueryFileA(hDrop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < nCount; ++i) {
    char szPath[kMaxPath];
    const UINT nLen = DragQueryFileA(hDrop, i, nullptr, 0);
    // The length excludes the closing null, so a name of kMaxPath - 1 characters is the longest
    // that fits. A longer one is skipped and not cut short, since a cut path would name another
    // file.
    if (nLen == 0 || nLen >= kMaxPath || DragQueryFileA(hDrop, i, szPath, sizeof(szPath)) != nLen) continue;
    std::string strPath = szPath;
    // Unlike a path chosen in the file dialog, a dropped one that cannot be made relative is left
    // out.
    if (!PathToRelative(strPath)) continue;
    if (PlatformIsFolder(strPath.c_str())) {
      EnumFiles(vAdd, strPath.c_str(), "bmp");
    } else if (HasExt(strPath, "bmp")) {
      vAdd.push_back(strPath);
    }
  }
  // Frees the drop's memory, so hDrop is invalid from here on; the names have been copied into
  // vAdd by now. The loop skips names with continue and never returns, so this is always reached.
  DragFinish(hDrop);
  List().AddStrings(vAdd, 1);
}

void cBmpConvertDlg::ChooseFolder() {
  char szFolder[kMaxPath] = {};
  if (!BrowseFolder(m_hWnd, szFolder, "bmp\\convert\\", "出力先のパス指定")) return;
  // A folder that cannot be made relative changes nothing: field and setting keep their old value.
  if (!PathToRelative(szFolder)) return;
  cCtrlTextEdit* pEdit = FindCtrl(m_vText, kIdFolder);
  if (pEdit == nullptr) return;
  // A text the program sets reports no change of its own.
  pEdit->SetText(szFolder);
  pEdit->CtrlToData();
}

void cBmpConvertDlg::ConvertAll() {
  // A click on the convert button can arrive through the message loop of a box shown during the
  // run; the flag turns it away, so runs do not nest. An empty list ends here without the closing
  // box.
  if (m_bBusy || m_vFiles.empty()) return;
  m_bBusy = 1;
  // A copy: the boxes of failed files run message loops.
  const std::vector<std::string> vIn = m_vFiles;
  std::vector<std::string> vOut = vIn;
  // When overwriting, the output paths stay equal to the inputs. Otherwise only the file name is
  // kept: with the folder "out", "bmp\a.bmp" goes to "out\a.bmp".
  if (!EditConfig.m_bConvOverwrite) {
    for (std::string& strOut : vOut) {
      GetFileName(strOut);
      strOut = JoinPath(EditConfig.m_strConvFolder, strOut);
    }
  }
  SetWaitCursor();
  // The result is not needed: a picture that fails has shown its own box, and the loop goes on
  // with the next one.
  for (size_t i = 0; i < vIn.size(); ++i) ConvertBmp(vOut[i].c_str(), vIn[i].c_str());
  SetArrowCursor();
  MsgBoxOwned(m_hWnd, "変換完了", "変換完了！", MB_OK);
  m_bBusy = 0;
}

void cBmpConvertDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (!m_bInit || m_bUpdating) return;
  const WORD wId = LOWORD(wParam);
  const bool bClick = HIWORD(wParam) == BN_CLICKED;
  switch (wId) {
    case kIdConvert:
      if (bClick) ConvertAll();
      return;
    case kIdAdd:
      if (bClick) AddFromDialog();
      return;
    case kIdClear:
      if (bClick) List().ResetStrings();
      return;
    case kIdBrowse:
      if (bClick) ChooseFolder();
      return;
  }
  // The four buttons have returned above, so only a changed field gets this far. The copy comes
  // first because UpdateEnable decides by the new EditConfig values.
  if (GetChangedCtrlId(wParam) == 0) return;
  CtrlsToData();
  UpdateEnable();
}

LRESULT cBmpConvertDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_CLOSE:
      Close(0);
      return 1;
    case WM_DROPFILES:
      // AddDropped releases the drop handle, so it must not be used again after this call.
      AddDropped(reinterpret_cast<HDROP>(wParam));
      InvalidateRect(hWnd, nullptr, FALSE);
      return 1;
  }
  return r != 0 ? 1 : 0;
}

int RunBmpConvertDlg(cStageEditWnd& owner) {
  return RunModalInto<cBmpConvertDlg>(&owner, owner.m_pBmpConvertDlg);
}
