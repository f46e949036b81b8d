/*
 * Loads the project step by step, stopping at the first failure that matters, then reopens a stage
 * and sizes the undo history for it. LoadProject has to run before ReopenLastStage, because it
 * ends by marking no stage as open and would undo the other's result.
 */
#include "editor/shell/project_load_win.h"

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_stage.h"
#include "data_model/project_files.h"
#include "editor/shell/default_stage.h"
#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/stage_edit.h"
#include "framework/pictures/bmp_palette.h"
#include "framework/windows/stage_loader_win.h"

BmpColor g_ConvPalette[256];

namespace {

const char kProjectPalette[] = "bmp\\plt\\Palette.bmp";
const char kConvPalette[] = "bmp\\plt\\Palette2.bmp";
const char kPaletteMissing[] = "パレットの生成に失敗！\n%s が見つかりません！";
// The palette entries of the transparent colour and of the mask colour.
const int kTransEntry = 0;
const int kMaskEntry = 15;

// Flag and path are cleared together so that no path outlives the stage it named.
void NoStageOpen() {
  g_StageEdit.g_bStageOpen = 0;
  g_StageEdit.m_strStagePath.clear();
}

}  // namespace

bool LoadProject() {
  if (!LoadProjectFiles()) return false;
  CopyDefaultStage();
  if (!LoadProjectPalette(kProjectPalette)) {
    ErrBox(kPaletteMissing, kProjectPalette);
    return false;
  }
  // These take their colours from g_ProjectPalette, so they must follow its loading.
  SetTransIndex(g_ProjectPalette[kTransEntry]);
  SetMaskIndex(g_ProjectPalette[kMaskEntry]);
  if (!LoadBmpPalette(g_ConvPalette, kConvPalette)) {
    // Called before the frame window exists: the caller ends the program.
    ErrBox(kPaletteMissing, kConvPalette);
    return false;
  }
  SetTransColor(g_ProjectPalette[kTransEntry]);
  if (!LoadEditSheets()) return false;
  if (!LoadBmpList(g_vCharaExcBmp, g_Database.m_vBmp_CharaExc)) return false;
  NoStageOpen();
  // A failed upgrade does not fail the load: everything needed has been read by now.
  if (!UpgradeProject()) Report("古いバージョンのプロジェクトファイルを更新できませんでした");
  return true;
}

bool ReopenLastStage(const std::string& strPath) {
  NoStageOpen();
  if (!strPath.empty()) {
    // The load restores a damaged file from its copy first.
    if (LoadStageFile(strPath.c_str(), 0)) {
      g_StageEdit.g_bStageOpen = 1;
      g_StageEdit.m_strStagePath = strPath;
    } else {
      // Init discards whatever the failed load left in g_Stage before the size is set.
      g_Stage.Init();
      g_Stage.SetSize(32, 32, 0, 0);
    }
  }
  // Comes last because step count, pitch and height are those of the stage finally in place.
  g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
  return g_StageEdit.g_bStageOpen != 0;
}
