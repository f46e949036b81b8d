/*
 * Binds the controls of two settings pages to fields of g_Stage through tables of control ids.
 * Each constructor walks its tables and hands over the address of every field with its limits, so
 * a new row takes effect without further code as long as its ids exist in the template. Once the
 * second page's controls exist, OnCreated adds the defaults of a new stage to the row labels. Both
 * UpdateEnables methods read the controls, not g_Stage, because the fields keep their old values
 * until the sheet applies.
 */
#include "editor/shell/stage_advanced_pages_win.h"

#include <string>

#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/stage_labels.h"
#include "resources/editor_ids.h"

namespace {

// The vanish rows of one record: checks and edits left, right, top, bottom.
struct VanishIds {
  // The three arrays run in parallel: index e names the same side in each, and the first page's
  // constructor relies on that order.
  WORD wCheck[4];
  WORD wEdit[4];
  WORD wSpin[4];
};
// Row i belongs to m_Sub[i], so the rows must keep the order of the sub records. For example row
// 1, side 2 is check 1440, edit 11229 and spin 11174, bound to m_Sub[1].m_bTop and
// m_Sub[1].m_nTop.
const VanishIds kVanish[cEdStage::kSubRecords] = {
    {{1434, 1435, 1436, 1437}, {11223, 11224, 11225, 11226}, {11168, 11169, 11170, 11171}},
    {{1438, 1439, 1440, 1441}, {11227, 11228, 11229, 11230}, {11172, 11173, 11174, 11175}},
    {{1442, 1443, 1444, 1445}, {11231, 11232, 11233, 11234}, {11176, 11177, 11178, 11179}},
    {{1446, 1447, 1448, 1449}, {11235, 11236, 11237, 11238}, {11180, 11181, 11182, 11183}},
    {{1450, 1451, 1452, 1453}, {11239, 11240, 11241, 11242}, {11184, 11185, 11186, 11187}},
};
// Upper limit of every vanish margin; the lower one is 0.
const int kMaxMargin = 99;

// A hit rectangle row: its label, width and height edits with their
// spins, the largest size, the fields, the position combo (0: none).
struct HitRow {
  WORD wLabel;
  const char* pLabel;
  WORD wWidth, wWidthSpin, wHeight, wHeightSpin;
  // One limit serves width and height alike, and the smallest size is 1. It is 32 in the first
  // twelve rows and 16 in the last four.
  int nMax;
  // These are indices into cEdStage::m_nHit, not sizes.
  int nWidthField, nHeightField;
  WORD wPos;
  // Read only when wPos is not 0, so the 0 in a row without a combo is never taken for an index.
  int nPosField;
};
// Control ids count per dialog window, so some of them serve another control on the first page:
// 1272 is a check there and the width edit of a row here.
const HitRow kHitRows[] = {
    {12862, "歩行時：対ブロック", 1312, 1313, 11232, 11177, 32, cEdStage::kHitPlayerWalkBlockW,
     cEdStage::kHitPlayerWalkBlockH, 1314, cEdStage::kHitPosPlayerWalkBlock},
    {12863, "飛行時：対ブロック", 1315, 1316, 11237, 11182, 32, cEdStage::kHitPlayerFlyBlockW,
     cEdStage::kHitPlayerFlyBlockH, 1317, cEdStage::kHitPosPlayerFlyBlock},
    {12860, "歩行時：対キャラ", 1270, 1271, 11224, 11169, 32, cEdStage::kHitPlayerWalkCharaW,
     cEdStage::kHitPlayerWalkCharaH, 1286, cEdStage::kHitPosPlayerWalkChara},
    {12861, "飛行時：対キャラ", 1304, 1305, 11230, 11175, 32, cEdStage::kHitPlayerFlyCharaW,
     cEdStage::kHitPlayerFlyCharaH, 1306, cEdStage::kHitPosPlayerFlyChara},
    {1287, "対アイテム", 1272, 1273, 11225, 11170, 32, cEdStage::kHitPlayerItemW, cEdStage::kHitPlayerItemH,
     0, 0},
    {1290, "対ショット", 1276, 1277, 11226, 11171, 32, cEdStage::kHitPlayerShotW, cEdStage::kHitPlayerShotH,
     0, 0},
    {1326, "歩行時：対ブロック", 1320, 1321, 11238, 11183, 32, cEdStage::kHitEnemyWalkBlockW,
     cEdStage::kHitEnemyWalkBlockH, 1322, cEdStage::kHitPosEnemyWalkBlock},
    {1327, "飛行時：対ブロック", 1323, 1324, 11239, 11184, 32, cEdStage::kHitEnemyFlyBlockW,
     cEdStage::kHitEnemyFlyBlockH, 1325, cEdStage::kHitPosEnemyFlyBlock},
    {1291, "歩行時：対キャラ", 1280, 1281, 11227, 11172, 32, cEdStage::kHitEnemyWalkCharaW,
     cEdStage::kHitEnemyWalkCharaH, 1310, cEdStage::kHitPosEnemyWalkChara},
    {1308, "飛行時：対キャラ", 1307, 1309, 11231, 11176, 32, cEdStage::kHitEnemyFlyCharaW,
     cEdStage::kHitEnemyFlyCharaH, 1311, cEdStage::kHitPosEnemyFlyChara},
    {1292, "対ショット", 1288, 1289, 11229, 11174, 32, cEdStage::kHitEnemyShotW, cEdStage::kHitEnemyShotH, 0,
     0},
    {1293, "対キャラ", 1282, 1283, 11228, 11173, 32, cEdStage::kHitItemCharaW, cEdStage::kHitItemCharaH, 0,
     0},
    {1300, "対キャラ", 1284, 1285, 11233, 11178, 16, cEdStage::kHitPlayerShotCharaW,
     cEdStage::kHitPlayerShotCharaH, 0, 0},
    {1301, "対ショット", 1294, 1295, 11234, 11179, 16, cEdStage::kHitPlayerShotShotW,
     cEdStage::kHitPlayerShotShotH, 0, 0},
    {1302, "対キャラ", 1296, 1297, 11235, 11180, 16, cEdStage::kHitEnemyShotCharaW,
     cEdStage::kHitEnemyShotCharaH, 0, 0},
    {1303, "対ショット", 1298, 1299, 11236, 11181, 16, cEdStage::kHitEnemyShotShotW,
     cEdStage::kHitEnemyShotShotH, 0, 0},
};

// The display of the player's rectangles: mode and colour combos, against
// blocks, characters, shots and items.
struct ShowRow {
  WORD wMode, wColor;
  // Indices into m_nHit, like the fields of a HitRow.
  int nModeField, nColorField;
};
const ShowRow kShowRows[] = {
    {1318, 1319, cEdStage::kHitShowBlock, cEdStage::kHitColorBlock},
    {1268, 1269, cEdStage::kHitShowChara, cEdStage::kHitColorChara},
    {1278, 1279, cEdStage::kHitShowShot, cEdStage::kHitColorShot},
    {1274, 1275, cEdStage::kHitShowItem, cEdStage::kHitColorItem},
};
// Short names of the positions: centre, bottom.
const char* const kPosShort[] = {"中", "下"};

}  // namespace

cStageAdvancedPage::cStageAdvancedPage(cWnd* pParent, cWndList* pWndList)
    : cStageSettingPage(IDD_STAGE_ADVANCED, pParent, pWndList) {
  cEdStage& st = g_Stage;
  AddEdit(11222, 11167, &st.m_nFrameRate, cEdStage::kMinFrameRate, cEdStage::kMaxFrameRate);
  // Level L stands at position L - 1.
  AddCombo(1271, &st.m_nHitLevel, g_strHitLevel, 1);
  // With base 0 the stored value is the combo position itself.
  AddCombo(1279, &st.m_nShotPrecision, g_strShotPrecision, 0);
  AddCheck(1272, &st.m_bZ);
  AddCheck(1273, &st.m_bNoDamageOffScreen);
  for (int i = 0; i < cEdStage::kSubRecords; ++i) {
    cEdStageSub& sub = st.m_Sub[i];
    // Both arrays must list the sides in the order of VanishIds, since index e alone ties a check
    // to its flag and an edit to its margin.
    int32_t* pFlag[4] = {&sub.m_bLeft, &sub.m_bRight, &sub.m_bTop, &sub.m_bBottom};
    int32_t* pMargin[4] = {&sub.m_nLeft, &sub.m_nRight, &sub.m_nTop, &sub.m_nBottom};
    for (int e = 0; e < 4; ++e) {
      AddCheck(kVanish[i].wCheck[e], pFlag[e]);
      AddEdit(kVanish[i].wEdit[e], kVanish[i].wSpin[e], pMargin[e], 0, kMaxMargin);
    }
  }
}

void cStageAdvancedPage::UpdateEnables() {
  for (const VanishIds& v : kVanish) {
    // Runs over all twenty pairs, five records of four sides, so the result does not depend on
    // which check changed.
    for (int e = 0; e < 4; ++e) EnableItem(v.wEdit[e], IsChecked(v.wCheck[e]));
  }
}

cStageAdvanced2Page::cStageAdvanced2Page(cWnd* pParent, cWndList* pWndList)
    : cStageSettingPage(IDD_STAGE_ADVANCED2, pParent, pWndList) {
  // Sizes, positions, display modes and colours share this one array, which is why the tables need
  // no more than an index for each.
  int32_t* pHit = g_Stage.m_nHit;
  for (const HitRow& r : kHitRows) {
    AddEdit(r.wWidth, r.wWidthSpin, &pHit[r.nWidthField], 1, r.nMax);
    AddEdit(r.wHeight, r.wHeightSpin, &pHit[r.nHeightField], 1, r.nMax);
    if (r.wPos != 0) AddCombo(r.wPos, &pHit[r.nPosField], g_strHitPos, 0);
  }
  for (const ShowRow& r : kShowRows) {
    AddCombo(r.wMode, &pHit[r.nModeField], g_strHitShow, 0);
    AddCombo(r.wColor, &pHit[r.nColorField], g_strHitColor, 0);
  }
}

void cStageAdvanced2Page::OnCreated() {
  // The sizes a new stage has.
  const cEdStage fresh;
  const int32_t* pDef = fresh.m_nHit;
  for (const HitRow& r : kHitRows) {
    std::string str;
    if (r.wPos != 0) {
      // Any value but 1 counts as 0, which keeps the index inside the two entries of kPosShort.
      const int nPos = pDef[r.nPosField] == 1 ? 1 : 0;
      // A default of 20 by 30 at position 1 would give the label followed by " (20,30,下)"; a row
      // without a position combo ends after the height.
      StrFormat(str, "%s (%d,%d,%s)", r.pLabel, pDef[r.nWidthField], pDef[r.nHeightField], kPosShort[nPos]);
    } else {
      StrFormat(str, "%s (%d,%d)", r.pLabel, pDef[r.nWidthField], pDef[r.nHeightField]);
    }
    SetDlgItemTextA(m_hWnd, r.wLabel, str.c_str());
  }
}

void cStageAdvanced2Page::UpdateEnables() {
  // Position 0 leaves the colour disabled, and so would a negative position.
  for (const ShowRow& r : kShowRows) EnableItem(r.wColor, ComboPos(r.wMode) > 0);
}
