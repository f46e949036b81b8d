/*
 * Writes the selected entry's number into a page's static, leaving its text alone for origins
 * other than palettes.
 */
#include "editor/data_editors/no_text_win.h"

#include <cstdio>

#include "editor/data_editors/chara_store.h"
#include "editor/shell/stage_edit.h"

void ShowEntryNo(cCtrl* pCtrl) {
  if (pCtrl == nullptr || !IsPltOrigin(g_StageEdit.g_nEditFrom)) return;
  char sz[32];
  std::snprintf(sz, sizeof sz, "No.%d", g_StageEdit.m_nSelIndex);
  pCtrl->SetText(sz);
}
