/*
 * Edits one key condition through controls bound to its data. The constructor ties the times,
 * check boxes and judge combo directly to the record, but the key combos to the copy m_byKey;
 * OnInitDialog then creates the controls and fills them. While the user edits, OnCommand calls
 * UpdateEnable to keep the time edits consistent. Only OK moves the control contents into the
 * record, so Cancel needs no undo.
 */
#include "editor/flow_editors/key_cond_dlg_win.h"

#include <algorithm>
#include <vector>

#include "editor/flow_editors/kind_dlg_launch_win.h"
#include "resources/editor_ids.h"

namespace {

// The key combo boxes in key order.
const WORD kKeyComboId[cEdKeyCond::kKeyNum] = {1089, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1107,
                                               1090, 1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106};
const WORD kIdFrontBack = 1108;
const WORD kIdTimeMin = 1038;
const WORD kIdTimeMinSpin = 1039;
const WORD kIdTimeMax = 1109;
const WORD kIdTimeMaxSpin = 1110;
const WORD kIdTimeOpen = 1111;
const WORD kIdJudge = 1112;
const uint16_t kTimeLimit = 999;

}  // namespace

cKeyCondDlg::cKeyCondDlg(WORD wTemplateId, cWnd* pParent, int nKind, const KeyCondEditCtx* pCtx,
                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cDlg(wTemplateId, pParent, nKind, pWndList, pAnchor, nAnchorMode != 0 ? 1 : 0) {
  if (pCtx != nullptr) m_Ctx = *pCtx;
  // Without a record the dialog edits its own empty one, which goes away with it, so the code
  // below needs no null check.
  if (m_Ctx.m_pKeyCond == nullptr) m_Ctx.m_pKeyCond = &m_NoKeyCond;
  SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  cEdKeyCond& k = *m_Ctx.m_pKeyCond;
  // Files may hold fewer keys than the dialog shows.
  const size_t nHeld = std::min(k.m_byKey.size(), static_cast<size_t>(cEdKeyCond::kKeyNum));
  std::copy_n(k.m_byKey.begin(), nHeld, m_byKey);

  m_vEdit.Resize(2);
  SetCtrlDesc<uint16_t>(m_vEdit.Desc(0), kIdTimeMin, &k.m_wTimeMin, 1, kTimeLimit, kIdTimeMinSpin, 1);
  SetCtrlDesc<uint16_t>(m_vEdit.Desc(1), kIdTimeMax, &k.m_wTimeMax, 1, kTimeLimit, kIdTimeMaxSpin, 1);
  m_vCheck.Resize(2);
  SetCtrlDesc(m_vCheck.Desc(0), kIdFrontBack, &k.m_bDirFront);
  SetCtrlDesc(m_vCheck.Desc(1), kIdTimeOpen, &k.m_bTimeOpen);
  // One combo per key, and the last one for the judge value.
  m_vCombo.Resize(cEdKeyCond::kKeyNum + 1);
  for (int i = 0; i < cEdKeyCond::kKeyNum; ++i)
    SetCtrlDesc<uint8_t>(m_vCombo.Desc(i), kKeyComboId[i], &m_byKey[i], g_strKeyState, 0);
  SetCtrlDesc<uint8_t>(m_vCombo.Desc(cEdKeyCond::kKeyNum), kIdJudge, &k.m_byJudge, g_strKeyJudge, 0);
}

cKeyCondDlg::~cKeyCondDlg() = default;

LRESULT cKeyCondDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER2)) ShowWindow(hHolder, SW_HIDE);
  // The controls must exist before DataToCtrls fills them and UpdateEnable looks them up.
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vCombo);
  DataToCtrls();
  UpdateEnable();
  // Set last, so that change notifications sent while the controls are being filled do not reach
  // UpdateEnable through OnCommand.
  m_bInit = 1;
  return 0;
}

// Makes the "from" time the lower limit of the "to" time: with 50 typed as "from", the "to" range
// is 50..999 and a 30 there counts as 50.
void cKeyCondDlg::UpdateEnable() {
  cCtrlEditVal<uint16_t>* pMin = FindCtrl(m_vEdit, kIdTimeMin);
  cCtrlEditVal<uint16_t>* pMax = FindCtrl(m_vEdit, kIdTimeMax);
  cCtrlCheckVal* pOpen = FindCtrl(m_vCheck, kIdTimeOpen);
  if (pMin == nullptr || pMax == nullptr || pOpen == nullptr) return;
  pMax->SetRange(pMin->ParseText(), kTimeLimit);
  // Raised at once while the "from" time is typed. A "to" time being typed
  // keeps its digits until it loses the focus (600 starts with 6), and
  // writes the raised value meanwhile.
  pMax->OnChange();
  const int bOn = pOpen->GetCheck() ? 0 : 1;
  pMin->Enable(bOn);
  pMax->Enable(bOn);
}

void cKeyCondDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case 1000: {
      // Must come before the copy below, because it is what fills m_byKey from the combos; the
      // other values land in the record here.
      CtrlsToData();
      std::vector<uint8_t>& vKey = m_Ctx.m_pKeyCond->m_byKey;
      // Only ever grows the list, so entries beyond the nineteenth survive.
      if (vKey.size() < static_cast<size_t>(cEdKeyCond::kKeyNum)) vKey.resize(cEdKeyCond::kKeyNum, 0);
      std::copy_n(m_byKey, cEdKeyCond::kKeyNum, vKey.begin());
      Close(1);
      return;
    }
    case 1001:
      Close(0);
      return;
  }
  // OK and Cancel have returned above, so this runs only for other commands, once the dialog is
  // set up.
  if (m_bInit && GetChangedCtrlId(wParam) != 0) UpdateEnable();
}

LRESULT cKeyCondDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return KindDlgWndProc(*this, hWnd, uMsg, wParam, lParam);
}
