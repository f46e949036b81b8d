// The database window's last page: the world map's chips, each a name, a
// cell of the world map chip sheet shown beside it, and whether the player
// may walk onto it. Committing numbers the chips by their places before
// they replace the world map's list.
#pragma once

#include <windows.h>

#include "data_model/world_event.h"
#include "editor/data_editors/db_page_win.h"

enum : WORD {
  kIddWorldChipPage = 283,
  kIdWorldChipList = 1486,
  kIdWorldChipBlock = 1487,
  kIdWorldChipGraphic = 1488,
  kIdWorldChipPicture = 1070,
};

class cWorldChipPage : public cDbRecordPage<cWorldChip> {
 public:
  cWorldChipPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
  void Apply() override;
  // The cell the graphic field shows, as far as the sheet holds it.
  void OnPaint() override;

 protected:
  void CreatePageCtrls() override;
  void OnPageInit() override { OnPaint(); }
  void OnAfterCommand() override { OnPaint(); }

 private:
  cCtrlSet<cCtrlCheckVal> m_vCheck;
};
