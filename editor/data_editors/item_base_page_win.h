// Page "1" of the item data sheet (template 202): the inheritance, name,
// appearance conditions, position offsets and display of an item record in
// eight inheritance groups (groups 8 to 12 belong to page 2), two pictures
// of the item as the controls show it, and for palette entries the arrows
// that step through a copy of the palette, which page 2 steps through too.
// OK and Apply store the copy by the editor's origin; Cancel stores
// nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "data_model/ed_item.h"
#include "editor/data_editors/plt_data_page_win.h"

enum : WORD {
  kIdItemOfsX = 1040,
  kIdItemOfsXSpin = 1045,
  kIdItemOfsY = 1048,
  kIdItemOfsYSpin = 1049,
  kIdItemZ = 1256,
  kIdItemZSpin = 1257,
};

// Groups of page 1; its checks are 1024 .. 1031.
const int kItemBaseGroups = 8;

class cItemBasePage : public cPltRecordPage<cEdItem> {
 public:
  cItemBasePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

 private:
  void Bind() override;
  void CreateOwnCtrls() override;
  int GraphicKindLocked() override;
  void RememberPage(int nPage) override;
  void OnLeave() override;
  void OnPageDestroy() override;
  void DrawShown(cMemDC& dc, const ShownGraphic& g) override;

  cCtrlSet<cCtrlEditVal<int16_t>> m_vEdit16;
  cCtrlSet<cCtrlEditVal<uint8_t>> m_vEdit8;
};
