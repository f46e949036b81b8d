/*
 * Connects a page's path field with the project file dialog and derives the name field from that
 * path.
 */
#include "editor/data_editors/db_file_page_win.h"

#include "editor/data_editors/db_file_name.h"
#include "framework/windows/file_dialog_win.h"

int ChooseDbFile(HWND hOwner, cCtrlTextEdit& path, const sDbFileKind& kind) {
  std::string strPath;
  if (!OpenProjectFileDlg(hOwner, strPath, kind.pFolder, kind.pTitle, kind.pFilter, kind.pExt)) return 0;
  // The bound string is set along with the field, so both agree at once.
  if (path.m_pStr != nullptr) *path.m_pStr = strPath;
  path.SetText(strPath.c_str());
  return 1;
}

void NameFromFileRule(const cCtrlCheckVal& check, cCtrlTextEdit& name, const cCtrlTextEdit& path) {
  if (check.m_hWnd == nullptr || name.m_hWnd == nullptr || path.m_hWnd == nullptr) return;
  const int bOn = check.GetCheck() == BST_CHECKED;
  name.Enable(!bOn);
  if (!bOn) return;
  std::string strPath, strName;
  path.GetText(strPath);
  name.GetText(strName);
  // Setting the text only when it differs keeps this rule, which runs after every command, from
  // rewriting an unchanged field.
  if (DbNameFromPath(strName, strPath) && strName != name.m_strLast) name.SetText(strName.c_str());
}
