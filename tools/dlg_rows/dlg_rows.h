// The description of regular page templates (a ".rows" file) and what is
// written from it: the resource script of the templates and a header with
// each page's table of rows. A description holds pages, each of rows of a
// label and one control at a fixed pitch:
//
//   # comment
//   page 241 200 120          template id, width, height (dialog units)
//   rows 8 8 16 70 60         x, y of the first row, pitch, label and control width
//   edit 1130 1131 移動速度    control id, up-down id, label (the rest of the line)
//   combo 1140 種類
//   check 1150 有効にする
//
// A further "rows" line starts a new column of the page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/windows/dlg_row.h"

struct cDlgRowLine {
  cDlgRowId id;
  std::string strLabel;
  int x, y;             // the row's corner
  int nLabelW, nCtrlW;  // dialog units
  int nLine;            // in the description
};

struct cDlgRowPage {
  uint16_t wTemplate = 0;
  int nWidth = 0, nHeight = 0;
  std::vector<cDlgRowLine> vRows;
};

// Reads a description: false with the first fault in strError ("line N:
// ..."), among them an id used twice within a page.
bool ParseDlgRows(const std::string& strText, std::vector<cDlgRowPage>& vPages, std::string& strError);
// The resource script of the pages (UTF-8, for the editor's scripts).
std::string DlgRowScript(const std::vector<cDlgRowPage>& vPages);
// The header with kDlgRows<template> for each page.
std::string DlgRowHeader(const std::vector<cDlgRowPage>& vPages, const std::string& strSource);
