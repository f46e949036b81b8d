/*
 * Edits the world map's chips through the shared record page and draws the chosen cell of the chip
 * sheet beside the fields. The fields are bound to m_Cur, the record being edited, while Apply
 * works on the list m_vWork. OnPaint takes the graphic number from the edit box, so the picture
 * follows typing before it is stored.
 */
#include "editor/data_editors/world_chip_page_win.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data_model/globals.h"
#include "data_model/world_map.h"
#include "editor/shell/edit_sheets_win.h"

namespace {

const int kNameChars = 8;
// Cells 0 to 74 make 15 rows of 5.
const uint32_t kGraphicMax = 74;
const int kCell = 32;
const int kCellsPerRow = 5;

void NameRow(std::string& out, int, const cWorldChip& rec) {
  out = rec.m_strName;
}

}  // namespace

cWorldChipPage::cWorldChipPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cDbRecordPage<cWorldChip>(wTemplateId, pParent, pWndList, kIdWorldChipList, g_WorldMap.m_vChip, 0, 999,
                                &NameRow) {
  SetCtrlDesc(Add(m_vText), kIdDbName, &m_Cur.m_strName, kNameChars + 1, 0, 1, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdWorldChipGraphic, &m_Cur.m_nGraphic, 0, kGraphicMax, 1489, 1);
  SetCtrlDesc(Add(m_vCheck), kIdWorldChipBlock, &m_Cur.m_bBlock);
  SetCtrlDesc(Add(m_vCanvas), kIdWorldChipPicture, kCell, kCell, -1, -1);
}

void cWorldChipPage::CreatePageCtrls() {
  // This set belongs to this class and not to the base, so it has to be created in this hook.
  CreateCtrls(this, m_vCheck);
}

void cWorldChipPage::Apply() {
  // Renumbered at every commit, before the base class takes the list over, so numbers follow the
  // current order.
  for (size_t i = 0; i < m_vWork.size(); ++i) m_vWork[i].m_nReserved = static_cast<uint32_t>(i);
  cDbRecordPage<cWorldChip>::Apply();
}

void cWorldChipPage::OnPaint() {
  if (!m_bInit) return;
  cCtrlCanvas* pCanvas = FindCtrl(m_vCanvas, kIdWorldChipPicture);
  cCtrlEditVal<uint32_t>* pGraphic = FindCtrl(m_vEditU32, kIdWorldChipGraphic);
  if (pCanvas == nullptr || pGraphic == nullptr || pCanvas->m_BackDC.m_hDC == nullptr) return;
  pCanvas->m_BackDC.Fill(RGB(0, 0, 0));
  const cMemDC& sheet = g_EditBmp[kEditSheetWorldChip];
  const uint32_t g = pGraphic->ParseText();
  // Cell 7 lies at column 2, row 1, so sx = 64 and sy = 32. The 64-bit type keeps a huge typed
  // number from overflowing.
  const int64_t sx = static_cast<int64_t>(g % kCellsPerRow) * kCell;
  const int64_t sy = static_cast<int64_t>(g / kCellsPerRow) * kCell;
  // The user's sheet may be smaller than the cells it is asked for: only
  // the part it holds is copied.
  const int64_t w = std::min<int64_t>(kCell, sheet.m_nWidth - sx);
  // Cell 7 on a sheet 48 high gives h = 16; the rest stays black. A cell wholly outside gives zero
  // or less and is not copied.
  const int64_t h = std::min<int64_t>(kCell, sheet.m_nHeight - sy);
  if (sheet.m_hDC != nullptr && w > 0 && h > 0) {
    pCanvas->m_BackDC.Blt(0, 0, static_cast<int>(w), static_cast<int>(h), sheet, static_cast<int>(sx),
                          static_cast<int>(sy), 1);
  }
  pCanvas->Flip();
}
