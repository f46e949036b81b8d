// The stage editor window's stage and stage palette files: new, open, save
// in place or under a new name, the questions before unsaved work would go,
// and the common palette's save.
#include <windows.h>

#include <cstdint>
#include <new>
#include <string>

#include "base/path_util.h"
#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/data_path.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"
#include "data_model/stage_save.h"
#include "editor/shell/new_stage_dlg_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_cmd_ids.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/file_dialog_win.h"
#include "framework/windows/stage_loader_win.h"
#include "framework/windows/value_dlg_win.h"
#include "framework/windows/wnd_list_win.h"

namespace {

const char kOpenTitle[] = "読み込むファイルの選択";
const char kSaveTitle[] = "保存先のファイルの選択";
const char kStageFolder[] = "data\\lumd";
const char kPaletteFolder[] = "data\\kavr";
// Filters: name, zero, pattern, zero; the literal's own zero ends the list.
const char kStageOpenFilter[] = "StageFile ( *.lumd_ )\0*.lumd_*\0";
const char kPaletteFilter[] = "StagePaletteFile ( *.kavr )\0*.kavr\0";
const char kPaletteExt[] = "kavr";
const char kSaveQuestionCaption[] = "保存確認";
const char kWarningCaption[] = "警告";

const char kOtherDrive[] =
    "クォルヴェイン本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
    "クォルヴェインにおける全てのデータファイルは同一ドライブに保存することを推奨します。";

// "lumd_896": the stage file kind and this release's data version.
std::string StageExt() {
  std::string str;
  return StrFormat(str, "%s_%u", g_strFileKind[kFileStage], cSerial::m_dwVersion);
}

// Relative to the project folder when it can be; otherwise the user is told
// and the absolute path serves.
std::string ProjectPath(const char* pChosen) {
  std::string str = pChosen;
  if (!PathToRelative(str)) ErrBoxText(kOtherDrive);
  return str;
}

bool FileExists(const std::string& strPath) {
  const DWORD dw = GetFileAttributesA(strPath.c_str());
  return dw != INVALID_FILE_ATTRIBUTES && !(dw & FILE_ATTRIBUTE_DIRECTORY);
}

// The open stage's path, in the edit state and in the stage alike.
void SetStagePath(const std::string& strPath) {
  g_StageEdit.m_strStagePath = strPath;
  g_Stage.m_strPath = strPath;
}

// Most stages are read in a few ms: the notice comes only for a read that
// is still running after this, instead of flashing up and away.
const uint32_t kOpenNoticeDelayMs = 300;
// Stages up to this many cells are written, and let go, in a few ms: less
// than the notice itself takes to come and go.
const int64_t kQuickStageCells = 128 * 128;

bool IsQuickStage() {
  return static_cast<int64_t>(g_Stage.m_nWidth) * g_Stage.m_nHeight <= kQuickStageCells;
}

void ShowSaveNotice(cStageEditWnd* pWnd) {
  if (IsQuickStage()) return;
  ShowBusyDlg(pWnd, &g_WndList, "ステージを保存しています...", "ステージの保存", pWnd, 1, 1);
}

// The open stage is let go on this thread once the new one is read, which
// for a large one takes seconds: its notice then comes at once.
void ShowOpenNotice(cStageEditWnd* pWnd) {
  const char kText[] = "ステージを読み込んでいます...", kTitle[] = "ステージの読み込み";
  if (IsQuickStage()) {
    ShowBusyDlgLater(kOpenNoticeDelayMs, pWnd, &g_WndList, kText, kTitle, pWnd, 1);
  } else {
    ShowBusyDlg(pWnd, &g_WndList, kText, kTitle, pWnd, 1, 1);
  }
}

bool StageModified() {
  return g_StageEdit.g_bStageOpen != 0 && g_StageEdit.g_bStageModified != 0;
}

}  // namespace

bool cStageEditWnd::OpenStage() {
  char szFile[MAX_PATH] = {};
  if (!OpenFileDlg(m_hWnd, szFile, sizeof(szFile), kStageFolder, kOpenTitle, kStageOpenFilter, nullptr,
                   FALSE)) {
    CheckStageFileExists();
    return false;
  }
  return OpenStageFile(szFile);
}

bool cStageEditWnd::OpenStageFile(const char* pChosen) {
  ClearUndo();
  ShowOpenNotice(this);
  const std::string strPath = ProjectPath(pChosen);
  // The loader replaces the open stage only with a whole file; otherwise
  // the stage stays as it was and its history is made anew.
  if (!LoadStageFile(strPath.c_str(), 0)) {
    CloseBusyDlg();
    g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
    UpdateUndoRedo();
    return false;
  }
  g_StageEdit.g_bStageOpen = 1;
  SetStagePath(strPath);
  CloseBusyDlg();
  return true;
}

bool cStageEditWnd::SaveStage(bool bOverwrite) {
  if (!g_Stage.HasPlayer())
    MsgBoxOwned(m_hWnd, "まだプレイヤーが配置されていないので遊ぶことはできません！", kWarningCaption, MB_OK);
  g_Stage.KeepOnePlayer();
  const std::string strExt = StageExt();
  const std::string strOld = g_StageEdit.m_strStagePath;
  // The saver handles the older file by the stage's own path.
  g_Stage.m_strPath = strOld;
  if (bOverwrite && !strOld.empty() && HasExt(strOld, strExt)) {
    if (!g_StageEdit.g_bStageModified) return true;
    ShowSaveNotice(this);
    const int bSaved = SaveStageFile(g_Stage, strOld.c_str(), g_PrjOption.m_nOldStageFile);
    g_Stage.m_strPath = strOld;
    CloseBusyDlg();
    if (!bSaved) return false;
    g_StageEdit.g_bStageModified = 0;
    return true;
  }

  // A new name; an older file's name is proposed in this version.
  char szFile[MAX_PATH] = {};
  std::string strProposed;
  if (bOverwrite && !strOld.empty() && ChangeExt(strProposed, strOld, strExt.c_str()) &&
      PathToAbsolute(strProposed) && strProposed.size() < sizeof(szFile))
    strProposed.copy(szFile, strProposed.size());
  std::string strName, strPattern;
  StrFormat(strName, "StageFile ( *.%s )", strExt.c_str());
  StrFormat(strPattern, "*.%s", strExt.c_str());
  const std::string strFilter = strName + '\0' + strPattern + '\0' + '\0';
  if (!SaveFileDlg(m_hWnd, szFile, "data\\lumd\\", kSaveTitle, strFilter.c_str(), strExt.c_str(), TRUE)) {
    CheckStageFileExists();
    return false;
  }
  ShowSaveNotice(this);
  // The older file goes by the project's choice only when the user saves
  // it over in this version; a new file leaves it.
  const int nOldFile = bOverwrite ? static_cast<int>(g_PrjOption.m_nOldStageFile)
                                  : static_cast<int>(cPrjOption::kOldStageFileKeep);
  if (!SaveStageFile(g_Stage, szFile, nOldFile)) {
    g_Stage.m_strPath = strOld;
    CloseBusyDlg();
    return false;
  }
  SetStagePath(ProjectPath(g_Stage.m_strPath.c_str()));
  g_StageEdit.g_bStageModified = 0;
  CloseBusyDlg();
  return true;
}

bool cStageEditWnd::ConfirmSave() {
  if (StageModified()) {
    const int nAnswer = MsgBoxOwned(m_hWnd, "ステージが変更された可能性があります。\n保存しますか？",
                                    kSaveQuestionCaption, MB_YESNOCANCEL);
    if (nAnswer == IDCANCEL) return false;
    if (nAnswer == IDYES) {
      const bool bSaved = SaveStage(true);
      UpdateTitle();
      if (!bSaved) return false;
    }
  }
  if (g_StageEdit.g_bCommonPltModified) {
    const int nAnswer = MsgBoxOwned(m_hWnd, "コモンパレットが変更された可能性があります。\n保存しますか？",
                                    kSaveQuestionCaption, MB_YESNOCANCEL);
    if (nAnswer == IDCANCEL) return false;
    if (nAnswer == IDYES && !SaveCommonPalette()) return false;
  }
  return true;
}

void cStageEditWnd::CheckStageFileExists() {
  const std::string& strPath = g_StageEdit.m_strStagePath;
  if (strPath.empty() || FileExists(strPath)) return;
  MsgBoxOwned(m_hWnd,
              "現在編集中のステージのファイル名が変更された可能性があります。\n"
              "ステージファイルを開き直さないとデータの上書き保存やテストプレイに失敗する可能性があります。",
              kWarningCaption, MB_OK);
}

bool cStageEditWnd::LoadStagePalette() {
  char szFile[MAX_PATH] = {};
  if (!OpenFileDlg(m_hWnd, szFile, sizeof(szFile), kPaletteFolder, kOpenTitle, kPaletteFilter, kPaletteExt,
                   FALSE))
    return false;
  // The stage's palettes change only when the whole file was good.
  if (!g_Stage.LoadPalette(szFile, 0)) {
    PaletteLoadErrBox(m_hWnd, szFile);
    return false;
  }
  return true;
}

void PaletteLoadErrBox(HWND hOwner, const char* pPath) {
  if (cSerial::m_bNewerFile) {
    ErrBoxOwned(
        hOwner,
        "%s の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
        pPath);
  } else {
    ErrBoxOwned(hOwner, "%s の読み込みに失敗しました！", pPath);
  }
}

bool cStageEditWnd::SaveStagePalette() {
  char szFile[MAX_PATH] = {};
  if (!SaveFileDlg(m_hWnd, szFile, "data\\kavr\\", kSaveTitle, kPaletteFilter, kPaletteExt, FALSE))
    return false;
  if (!g_Stage.SavePalette(szFile)) {
    ErrBoxOwned(m_hWnd, "%s の保存に失敗しました！", szFile);
    return false;
  }
  return true;
}

bool cStageEditWnd::SaveCommonPalette() {
  const char* pPath = g_DataPath[kPathCommonPlt];
  if (!g_CommonPlt.Save(pPath)) {
    ErrBoxOwned(m_hWnd, "%s の保存に失敗しました！", pPath);
    return false;
  }
  g_StageEdit.g_bCommonPltModified = 0;
  return true;
}

bool cStageEditWnd::OnFileCommand(WORD wId) {
  switch (wId) {
    case kCmdOpenStage:
    case kAccOpen:
      if (StageModified() && !ConfirmSave()) return true;
      EnableWndList(g_WndList, 0);
      if (OpenStage()) {
        EnableWndList(g_WndList, 1);
        AfterStageChange();
        g_StageEdit.g_bStageModified = 0;
      }
      EnableWndList(g_WndList, 1);
      return true;
    case kCmdNewStage:
    case kAccNew: {
      EnableWndList(g_WndList, 0);
      SafeDelete(m_pNewStageDlg);
      m_pNewStageDlg = new (std::nothrow) cNewStageDlg(this, &g_WndList);
      if (m_pNewStageDlg == nullptr) {
        NoMemoryExit();
        return true;
      }
      if (m_pNewStageDlg->DoModal(kRunDisableList) == 1) {
        EnableWndList(g_WndList, 1);
        AfterStageChange();
        g_StageEdit.g_bStageModified = 0;
      }
      EnableWndList(g_WndList, 1);
      return true;
    }
    case kCmdSaveStage:
    case kAccSave:
      if (!g_StageEdit.g_bStageOpen) return true;
      EnableWndList(g_WndList, 0);
      SaveCommonPalette();
      SaveStage(true);
      EnableWndList(g_WndList, 1);
      UpdateTitle();
      SetActiveWindow(m_hWnd);
      return true;
    case kCmdSaveStageAs:
      if (!g_StageEdit.g_bStageOpen) return true;
      EnableWndList(g_WndList, 0);
      SaveCommonPalette();
      SaveStage(false);
      EnableWndList(g_WndList, 1);
      UpdateTitle();
      return true;
    case kCmdSaveCommonPlt:
      SaveCommonPalette();
      return true;
    case kCmdCloseStage:
      if (StageModified() && !ConfirmSave()) return true;
      CloseStage();
      return true;
    case kCmdLoadStagePlt:
      if (!g_StageEdit.g_bStageOpen) return true;
      EnableWndList(g_WndList, 0);
      if (LoadStagePalette()) {
        EnableWndList(g_WndList, 1);
        AfterStageChange();
        g_StageEdit.g_bStageModified = 1;
      }
      EnableWndList(g_WndList, 1);
      return true;
    case kCmdSaveStagePlt:
      if (!g_StageEdit.g_bStageOpen) return true;
      EnableWndList(g_WndList, 0);
      SaveStagePalette();
      EnableWndList(g_WndList, 1);
      return true;
  }
  return false;
}
