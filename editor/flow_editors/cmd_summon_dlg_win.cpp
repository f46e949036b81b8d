/*
 * Edits the three summon commands with one class, the template deciding which controls are bound.
 * The constructor writes defaults into a new command's shot part and binds the controls to its
 * fields. From then on the enabled state follows what the controls show, not the fields. What
 * depends on the formation goes through UpdateFormParams, at opening and when 12641 changes; the
 * rest goes through UpdateEnable. The character's target box depends on both, so both call
 * EnableTargetNo.
 */
#include "editor/flow_editors/cmd_summon_dlg_win.h"

#include "data_model/cmd_kind.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_shot.h"
#include "editor/data_editors/chara_store.h"
#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

namespace {

enum { kFormThunder = 3, kFormSurround = 5 };
const int kOriginTarget = 0;
const int kSummonRemove = 1;   // "ブロックを消す"
const int kForceByNumber = 2;  // "番号で指定"
const int16_t kLifeMax = 9999;
const int16_t kNewLife = 100;

}  // namespace

cCmdSummonDlg::cCmdSummonDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                             cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdShotPartDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  // Set first, because EntryKind and the choice of controls below read it. Any template other than
  // the block and character ones counts as the item dialog.
  m_nCmdKind = wTemplateId == IDD_CMD_SUMMON_BLOCK   ? kCmdSummonBlock
               : wTemplateId == IDD_CMD_SUMMON_CHARA ? kCmdSummonChara
                                                     : kCmdSummonItem;
  if (IsNew()) {
    cEdShot& s = NewShotPart();
    Cmd().m_wTime = 1;
    s.m_wEntry = 1;
    if (m_nCmdKind == kCmdSummonBlock) {
      s.m_bFailHero = 0;
      s.m_bFailEnemy = 1;
      s.m_bMirrorX = 1;
    } else {
      // An item keeps the flag too, though no control shows it.
      s.m_bNoScore = 1;
      s.m_bRange = 1;
      s.m_sRange = kNewLife;
      // Blocks and items start mirrored; for a character the flag stays as NewShotPart left it.
      if (m_nCmdKind == kCmdSummonItem) s.m_bMirrorX = 1;
    }
  }
  cEdShot& s = ShotPart();
  AddParallelTime();
  const bool bCommon = g_StageEdit.g_nEditFrom == kEditFromCommonPlt;
  AddCombo(1379, &s.m_byPalette, bCommon ? g_strSummonPalette1 : g_strSummonPalette);
  // Lists the names for the stored palette before the entry combo is bound to m_vEntryNames.
  ShowPltEntries(1385, s.m_byPalette, EntryKind());
  AddCombo(1385, &s.m_wEntry, &m_vEntryNames, 1);
  if (m_nCmdKind == kCmdSummonBlock) {
    AddCombo(1129, &s.m_bySummonType, g_strBlockSummon);
    AddCheck(1054, &s.m_bFailHero);
    AddCheck(1057, &s.m_bFailEnemy);
  } else {
    AddCheck(1393, &s.m_bRange);
    AddEdit(1394, &s.m_sRange, 1, kLifeMax, 1395);
  }
  if (m_nCmdKind == kCmdSummonChara) {
    // Control 1129 is the faction mode here but the summon type for blocks, so UpdateEnable
    // compares it with a different constant for each kind.
    AddCombo(1129, &s.m_byForceMode, g_strSummonForce);
    AddEdit(1261, &s.m_byForce, 0, 7, 1262);
    AddCheck(1382, &s.m_bReverse);
    AddCheck(1160, &s.m_bAttack);
    AddCombo(1231, &s.m_byFlowId, g_strFlowIdAll);
    AddCheck(1381, &s.m_bNoScore);
  }
  AddFiring(s);
  AddAnimeSound();
}

int cCmdSummonDlg::EntryKind() const {
  return m_nCmdKind == kCmdSummonBlock   ? kEntryBlock
         : m_nCmdKind == kCmdSummonChara ? kEntryChara
                                         : kEntryItem;
}

LRESULT cCmdSummonDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdShotPartDlg::OnInitDialog(wParam, lParam);
  UpdateFormParams();
  return 0;
}

// With formation 3, a character gets 1484 only while 1136 shows 0; a block or item gets it
// whatever 1136 shows. Formations other than 3 and 5 disable it for every kind.
void cCmdSummonDlg::EnableTargetNo() {
  const int nForm = SelOf(12641);
  const bool bWhom = nForm == kFormThunder || nForm == kFormSurround;
  // Blocks and items leave the target to choose whatever 1136 shows.
  const bool bByOrigin = m_nCmdKind == kCmdSummonChara;
  EnableIds({1484}, bWhom && (!bByOrigin || SelOf(1136) == kOriginTarget));
}

void cCmdSummonDlg::UpdateEnable() {
  if (m_nCmdKind == kCmdSummonBlock) {
    EnableIds({1379, 1385, 1054, 1057}, SelOf(1129) != kSummonRemove);
  } else {
    EnableIds({1394}, CheckOf(1393));
  }
  // Uses the palette shown in 1379, since the field may still hold the earlier choice.
  ShowPltEntries(1385, SelOf(1379), EntryKind());
  if (m_nCmdKind == kCmdSummonChara) {
    EnableIds({1261}, SelOf(1129) == kForceByNumber);
    EnableIds({1231}, CheckOf(1160));
    // Needed here too: 1484 also depends on 1136, and OnCommand calls UpdateFormParams only for
    // 12641.
    EnableTargetNo();
  }
}

void cCmdSummonDlg::UpdateFormParams() {
  const int nForm = SelOf(12641);
  EnableIds({1136}, nForm == kFormThunder || nForm == kFormSurround);
  EnableTargetNo();
  UpdateFormParamEdits();
}

void cCmdSummonDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  cCmdShotPartDlg::OnCommand(wParam, lParam);
  // Changes reported before m_bInit is set are skipped; OnInitDialog makes the first call itself.
  if (m_bInit && GetChangedCtrlId(wParam) == 12641) UpdateFormParams();
}
