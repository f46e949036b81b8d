#include "tools/dlg_rows/dlg_rows.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// Heights of a row's parts and the up-down control's width, in dialog units.
const int kTextH = 8;
const int kEditH = 12;
const int kSpinW = 10;
const int kCheckH = 10;
const int kComboDropH = 120;
const int kMaxId = 65535;
// The script is UTF-8 whatever the programs' own texts are.
const char kFontFace[] = u8"ＭＳ Ｐゴシック";

struct cRowsLayout {
  bool bSet = false;
  int x = 0, y = 0, nPitch = 0, nLabelW = 0, nCtrlW = 0;
  int nNext = 0;  // rows placed in this column so far
};

std::string Fault(int nLine, const std::string& strWhat) {
  return "line " + std::to_string(nLine) + ": " + strWhat;
}

// Reads a whole decimal number of 0..nMax; false when the word is none.
bool ReadNumber(std::istringstream& in, int nMax, int& nOut) {
  std::string strWord;
  if (!(in >> strWord) || strWord.empty() || strWord.size() > 6) return false;
  for (char c : strWord) {
    if (c < '0' || c > '9') return false;
  }
  nOut = std::atoi(strWord.c_str());
  return nOut <= nMax;
}

// The rest of the line after one blank, without trailing blanks.
std::string RestOfLine(std::istringstream& in) {
  std::string strRest;
  std::getline(in, strRest);
  const size_t nFrom = strRest.find_first_not_of(" \t");
  const size_t nTo = strRest.find_last_not_of(" \t\r");
  return nFrom == std::string::npos ? std::string() : strRest.substr(nFrom, nTo - nFrom + 1);
}

// A text in a resource script's quotes.
std::string Quoted(const std::string& str) {
  std::string out = "\"";
  for (char c : str) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string Coords(int x, int y, int w, int h) {
  return std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) + ", " + std::to_string(h);
}

}  // namespace

bool ParseDlgRows(const std::string& strText, std::vector<cDlgRowPage>& vPages, std::string& strError) {
  vPages.clear();
  std::istringstream text(strText);
  std::string strLine;
  cRowsLayout layout;
  std::map<int, int> idLines;  // the page's ids and where they were given
  int nLine = 0;
  while (std::getline(text, strLine)) {
    ++nLine;
    std::istringstream in(strLine);
    std::string strWord;
    if (!(in >> strWord) || strWord[0] == '#') continue;
    if (strWord == "page") {
      cDlgRowPage page;
      int nId = 0;
      if (!ReadNumber(in, kMaxId, nId) || nId == 0 || !ReadNumber(in, 9999, page.nWidth) ||
          !ReadNumber(in, 9999, page.nHeight)) {
        strError = Fault(nLine, "page needs a template id, a width and a height");
        return false;
      }
      page.wTemplate = static_cast<uint16_t>(nId);
      for (const cDlgRowPage& other : vPages) {
        if (other.wTemplate == page.wTemplate) {
          strError = Fault(nLine, "page " + std::to_string(nId) + " given twice");
          return false;
        }
      }
      if (!vPages.empty() && vPages.back().vRows.empty()) {
        strError = Fault(nLine, "page " + std::to_string(vPages.back().wTemplate) + " has no rows");
        return false;
      }
      vPages.push_back(page);
      layout = cRowsLayout();
      idLines.clear();
      continue;
    }
    if (vPages.empty()) {
      strError = Fault(nLine, "\"" + strWord + "\" before the first page");
      return false;
    }
    if (strWord == "rows") {
      layout = cRowsLayout();
      if (!ReadNumber(in, 9999, layout.x) || !ReadNumber(in, 9999, layout.y) ||
          !ReadNumber(in, 999, layout.nPitch) || !ReadNumber(in, 9999, layout.nLabelW) ||
          !ReadNumber(in, 9999, layout.nCtrlW)) {
        strError = Fault(nLine, "rows needs x, y, pitch, label width and control width");
        return false;
      }
      layout.bSet = true;
      continue;
    }
    cDlgRowLine row = {};
    if (strWord == "edit") {
      row.id.nKind = kRowEdit;
    } else if (strWord == "combo") {
      row.id.nKind = kRowCombo;
    } else if (strWord == "check") {
      row.id.nKind = kRowCheck;
    } else {
      strError = Fault(nLine, "unknown word \"" + strWord + "\"");
      return false;
    }
    if (!layout.bSet) {
      strError = Fault(nLine, "a row before its rows line");
      return false;
    }
    int nId = 0, nSpin = 0;
    if (!ReadNumber(in, kMaxId, nId) || nId == 0 ||
        (row.id.nKind == kRowEdit && (!ReadNumber(in, kMaxId, nSpin) || nSpin == 0))) {
      strError = Fault(nLine, strWord == "edit" ? "edit needs a control id and an up-down id"
                                                : strWord + " needs a control id");
      return false;
    }
    for (int nUsed : {nId, nSpin}) {
      if (nUsed == 0) continue;
      if (idLines.count(nUsed) != 0) {
        strError = Fault(
            nLine, "id " + std::to_string(nUsed) + " already used on line " + std::to_string(idLines[nUsed]));
        return false;
      }
      idLines[nUsed] = nLine;
    }
    row.id.wId = static_cast<uint16_t>(nId);
    row.id.wSpinId = static_cast<uint16_t>(nSpin);
    row.strLabel = RestOfLine(in);
    row.x = layout.x;
    row.y = layout.y + layout.nPitch * layout.nNext++;
    row.nLabelW = layout.nLabelW;
    row.nCtrlW = layout.nCtrlW;
    row.nLine = nLine;
    vPages.back().vRows.push_back(row);
  }
  if (vPages.empty() || vPages.back().vRows.empty()) {
    strError =
        vPages.empty() ? "no page" : "page " + std::to_string(vPages.back().wTemplate) + " has no rows";
    return false;
  }
  return true;
}

std::string DlgRowScript(const std::vector<cDlgRowPage>& vPages) {
  std::string out =
      "#pragma code_page(65001)\n// Written by make_dlg_rows: do not edit.\n#include <windows.h>\n#include "
      "<commctrl.h>\n";
  for (const cDlgRowPage& page : vPages) {
    out += "\n" + std::to_string(page.wTemplate) + " DIALOGEX 0, 0, " + std::to_string(page.nWidth) + ", " +
           std::to_string(page.nHeight) + "\nSTYLE DS_SETFONT | WS_CHILD | WS_DISABLED\nFONT 9, \"" +
           kFontFace + "\"\nBEGIN\n";
    for (const cDlgRowLine& row : page.vRows) {
      const std::string strId = std::to_string(row.id.wId);
      const int xCtrl = row.x + row.nLabelW;
      if (row.id.nKind == kRowCheck) {
        out += "  AUTOCHECKBOX " + Quoted(row.strLabel) + ", " + strId + ", " +
               Coords(row.x, row.y + 1, row.nLabelW + row.nCtrlW, kCheckH) + ", WS_TABSTOP\n";
        continue;
      }
      out +=
          "  LTEXT " + Quoted(row.strLabel) + ", -1, " + Coords(row.x, row.y + 2, row.nLabelW, kTextH) + "\n";
      if (row.id.nKind == kRowCombo) {
        out += "  COMBOBOX " + strId + ", " + Coords(xCtrl, row.y, row.nCtrlW, kComboDropH) +
               ", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP\n";
        continue;
      }
      out += "  EDITTEXT " + strId + ", " + Coords(xCtrl, row.y, row.nCtrlW - kSpinW, kEditH) +
             ", ES_AUTOHSCROLL | WS_TABSTOP\n";
      out += "  CONTROL \"\", " + std::to_string(row.id.wSpinId) + ", \"msctls_updown32\", " +
             "UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, " +
             Coords(xCtrl + row.nCtrlW - kSpinW, row.y, kSpinW, kEditH) + "\n";
    }
    out += "END\n";
  }
  return out;
}

std::string DlgRowHeader(const std::vector<cDlgRowPage>& vPages, const std::string& strSource) {
  static const char* const kKinds[] = {"kRowEdit", "kRowCombo", "kRowCheck"};
  std::string out = "// Written by make_dlg_rows from " + strSource +
                    ": do not edit.\n#pragma once\n\n#include \"framework/windows/dlg_row.h\"\n";
  for (const cDlgRowPage& page : vPages) {
    out += "\ninline constexpr cDlgRowId kDlgRows" + std::to_string(page.wTemplate) + "[] = {\n";
    for (const cDlgRowLine& row : page.vRows) {
      out += "    {" + std::to_string(row.id.wId) + ", " + std::to_string(row.id.wSpinId) + ", " +
             kKinds[row.id.nKind] + "},\n";
    }
    out += "};\n";
  }
  return out;
}
