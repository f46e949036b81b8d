// The text field: an edit item bound to a string of the page's data, which
// keeps what the user types within a read limit in bytes, a maximum number
// of characters per line and of lines (characters counted as bytes or, in
// double-byte mode, with a double-byte character as one). Lines that grow
// too long wrap; changes that need too many lines are undone
// (framework/windows/text_field.h).
#pragma once

#include <windows.h>

#include <string>

#include "framework/windows/ctrl_edit_val_win.h"
#include "framework/windows/text_field.h"

class cCtrlTextEdit : public cCtrlEdit {
 public:
  // 0 in a limit stands for its default.
  struct Desc {
    WORD wId = 0;
    std::string* pStr = nullptr;
    int nReadLimit = 0;   // bytes with the terminating zero (double-byte mode: characters + 1); 4096
    int nMaxPerLine = 0;  // 1024
    int nMaxLines = 0;    // 32
    int bMbMode = 0;
  };

  cCtrlTextEdit() { m_nKind = kCtrlTextEdit; }
  // Shows the bound text, within the limits.
  void Attach(cDlg* pOwner, const Desc& desc);
  // Shows the bound text as the program's (cut to the limits when too
  // long).
  void DataToCtrl() override;
  void CtrlToData() override;
  // EN_UPDATE: the text kept within the limits.
  void OnChange() override;
  // Sets the text as the program's own (cut to the limits when too long).
  void SetText(const char* pText);
  // The field's text within the byte limit.
  void GetText(std::string& out) const;
  // The read limit in bytes, the terminating zero included.
  int ByteLimit() const { return m_bMbMode ? 2 * m_nReadLimit - 1 : m_nReadLimit; }

  std::string* m_pStr = nullptr;
  int m_nReadLimit = 4096;
  int m_bMbMode = 0;
  int m_nMaxPerLine = 1024;
  int m_nMaxLines = 32;
  int m_bBeingSet = 0;
  std::string m_strLast;  // the last accepted text
  int m_nSelStart = 0, m_nSelEnd = 0;

 private:
  void SetAsProgram(const std::string& str);
};
