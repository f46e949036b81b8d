#include <windows.h>

#include "data_model/system_data.h"
#include "data_model/system_labels.h"
#include "editor/data_editors/system_pages_win.h"

namespace {

// A "System.ini" setting's key edit, value control and up-down (0: the
// template has none, the text setting "FreeStage").
struct IniIds {
  WORD wKey, wValue, wSpin;
};
const IniIds kIni[cSystemData::kIniOptionCount] = {
    {1418, 1423, 1424}, {1419, 1426, 1427}, {1420, 1428, 1429}, {1421, 1430, 1431},
    {1422, 1425, 1434}, {1432, 1433, 1437}, {1435, 1436, 1440}, {1438, 1439, 1443},
    {1441, 1442, 0},    {1444, 1445, 1446}, {1447, 1448, 1449},
};
const int kKeyChars = 64;
const int kTextValueChars = 260;
const uint32_t kNumberMax = 99;

}  // namespace

cSysIniPage::cSysIniPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {
  cSystemData& sd = g_SystemData;
  for (size_t i = 0; i < cSystemData::kIniOptionCount; ++i) {
    cSysOption& option = sd.m_vIniOption[i];
    AddText(kIni[i].wKey, &option.m_strKey, kKeyChars, 0);
    // The value control follows the kind the file stores; it names only
    // the up-down the template has, so a file that stores a kind the
    // template was not laid out for still opens.
    if (option.m_bText) {
      AddText(kIni[i].wValue, &option.m_strDefault, kTextValueChars, 0);
    } else {
      SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIni[i].wValue, &option.m_nDefault, 0, kNumberMax, kIni[i].wSpin,
                            1);
    }
  }
  SetCtrlDesc<uint32_t>(Add(m_vCombo), 1466, &sd.m_nBpp0D3D, g_strDepthD3D, 0);
  SetCtrlDesc<uint32_t>(Add(m_vCombo), 1467, &sd.m_nBpp0DD, g_strDepthDD, 0);
  AddCheck(1497, &sd.m_bFreeStageToTitle);
}
