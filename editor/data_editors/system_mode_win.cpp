#include <windows.h>

#include "data_model/system_data.h"
#include "editor/data_editors/system_pages_win.h"

namespace {

// One game mode's controls: its starting lives, the "∞" box, the
// ranking switch and the five ranking items (score, time left, clear
// time, HP, SP).
struct ModeIds {
  WORD wLives, wLivesSpin, wInfinite, wRanking;
  WORD wItem[cSysFlagSet::kItemCount];
};

const ModeIds kModes[] = {
    {1321, 1322, 1327, 1325, {1326, 1323, 1324, 1350, 1351}},  // story
    {1330, 1331, 1328, 1335, {1332, 1333, 1334, 1352, 1353}},  // challenge
    {1337, 1338, 1344, 1342, {1339, 1340, 1341, 1354, 1355}},  // free
};

enum : WORD {
  kIdShareLives = 1320,
  kIdDeathToMap = 1356,
  kIdMapShowLives = 1358,
  kIdWorlds = 1336,
  kIdWorldsSpin = 1343,
};

const int32_t kLivesMax = 99;

}  // namespace

cSysModePage::cSysModePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 1) {
  cSystemData& sd = g_SystemData;
  // The fourth entry of each mode list (test play) has no controls.
  for (size_t m = 0; m < 3; ++m) {
    const ModeIds& ids = kModes[m];
    SetCtrlDesc<int32_t>(Add(m_vEdit32), ids.wLives, &sd.m_nnLives[m], 1, kLivesMax, ids.wLivesSpin, 1);
    SetCtrlDesc(Add(m_vCheck), ids.wInfinite, &sd.m_nnLivesInfinite[m]);
    cSysFlagSet& ranking = sd.m_vRanking[m];
    AddCheck(ids.wRanking, &ranking.m_bRanking);
    for (size_t i = 0; i < cSysFlagSet::kItemCount; ++i) AddCheck(ids.wItem[i], &ranking.m_bbItem[i]);
  }
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdWorlds, &sd.m_nChallengeWorlds, 1, 99, kIdWorldsSpin, 1);
  const struct {
    WORD wId;
    uint32_t* pVal;
  } kChecks[] = {
      {kIdShareLives, &sd.m_bShareLives},
      {kIdDeathToMap, &sd.m_bDeathToMap},
      {kIdMapShowLives, &sd.m_bMapShowLives},
      {1345, &sd.m_bStoryHiScore},
      {1346, &sd.m_bStoryTotal},
      {1349, &sd.m_bStoryResetVar},
      {1361, &sd.m_bStoryRetry},
      {1363, &sd.m_bStoryToMap},
      {1364, &sd.m_bNewGameSelect},
      {1329, &sd.m_bAllWorlds},
      {1347, &sd.m_bChalHiScore},
      {1348, &sd.m_bChalTotal},
      {1357, &sd.m_bChalResetVar},
      {1362, &sd.m_bChalRetry},
      {1359, &sd.m_bFreeResetVar},
      {1360, &sd.m_bTestResetVar},
  };
  for (const auto& c : kChecks) AddCheck(c.wId, c.pVal);
}

void cSysModePage::UpdateEnables() {
  for (const ModeIds& ids : kModes) {
    EnableItem(ids.wLives, !IsChecked(ids.wInfinite));
    const int bRanking = IsChecked(ids.wRanking);
    for (WORD wItem : ids.wItem) EnableItem(wItem, bRanking);
  }
  // Without one stock of lives there is nothing to go back with or show:
  // the marks go, so Apply stores 0.
  const int bShare = IsChecked(kIdShareLives);
  for (WORD wId : {kIdDeathToMap, kIdMapShowLives}) {
    if (!bShare) SetChecked(wId, 0);
    EnableItem(wId, bShare);
  }
}
