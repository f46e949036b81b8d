// The commands on the course of the stage: "ステージクリア" (the end of the
// stage and what comes after it), "ゲームウエイト" (the whole game stands
// still for a while) and "アイテムの取得" (an item's commands run on the
// hero).
#include <algorithm>
#include <memory>
#include <vector>

#include "base/report.h"
#include "data_model/ed_cmd.h"
#include "data_model/world_map.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/item.h"
#include "game/objects/msg_obj.h"
#include "game/objects/stage_world.h"
#include "game/records/save_data.h"

namespace {

enum : int { kNextStage = 0, kStageByNumber, kStageByPath, kWorldClear };
enum : int { kClearDirSame = 2 };

// The stage name a path gives: its extension cut off and "." appended.
std::string StageNameOf(const std::string& strPath) {
  const size_t nSep = strPath.find_last_of("\\/");
  const size_t nDot = strPath.rfind('.');
  // A dot counts as the start of an extension only after the last separator. So "map/st1.dat"
  // gives "map/st1.", while "a.b/st1" keeps its whole path and gives "a.b/st1.".
  const bool bExt = nDot != std::string::npos && (nSep == std::string::npos || nDot > nSep);
  return (bExt ? strPath.substr(0, nDot) : strPath) + ".";
}

int32_t ClampToSize(int32_t n, uint32_t nSize) {
  // A size of 0 gives an upper end of 0, so the bounds of the clamp never cross. With a size of
  // 20, 25 becomes 19 and -3 becomes 0.
  const int64_t nMax = nSize > 0 ? int64_t{nSize} - 1 : 0;
  return static_cast<int32_t>(std::clamp<int64_t>(n, 0, nMax));
}

}  // namespace

// Fills in what follows the stage, in the world and in the progress data, and returns 1 as the
// stage result. It does not store that result itself: the slots in the command tables store it or
// pass it on.
int32_t CmdStageClear(cCharaBase&, cEdCmd& cmd) {
  cStageWorld& world = World();
  cSaveData& progress = g_SaveData;
  // Emptied first, so that a name set by an earlier clear command cannot outlive a choice that
  // goes by number.
  world.m_strNextStage.clear();
  switch (cmd.Param(0)) {
    case kNextStage:
      world.m_nNextStage = progress.m_nStageNo + 1;
      break;
    case kStageByNumber:
      world.m_nNextStage = cmd.Param(1);
      break;
    case kStageByPath:
      world.m_nNextStage = progress.m_nStageNo;
      if (cmd.m_strText.empty()) {
        ErrBox("ステージファイル %s が不正です。\nステージファイルとして認識できません。", "");
      } else {
        world.m_strNextStage = StageNameOf(cmd.m_strText);
      }
      break;
    case kWorldClear:
      world.m_nNextStage = 0;
      break;
    default:
      break;
  }
  if (cmd.Param(2)) {
    world.m_MapPos.bOn = 1;
    world.m_MapPos.nX = progress.m_nMapX = ClampToSize(cmd.Param(3), g_WorldMap.m_nWidth);
    world.m_MapPos.nY = progress.m_nMapY = ClampToSize(cmd.Param(4), g_WorldMap.m_nHeight);
    progress.m_nMapState = 0;
  }
  cStartPos& start = world.m_StartPos;
  // Reset before the check, so that without a start position the defaults are copied into the
  // progress data below and replace an older forced start.
  start = cStartPos();
  if (cmd.Param(5)) {
    start.bOn = 1;
    start.nX = cmd.Param(6);
    start.nY = cmd.Param(7);
    int32_t nDir = cmd.Param(8);
    if (nDir == kClearDirSame) {
      const cCharaBase* pHero = world.Services().Hero();
      // The hero's present direction is used, or 0 when there is no hero; after that, whatever is
      // not 1 counts as 0.
      nDir = pHero ? pHero->m_nDir : 0;
    }
    start.byDir = nDir == 1 ? 1 : 0;
  }
  progress.m_bForceStart = start.bOn;
  progress.m_nForceX = start.nX;
  progress.m_nForceY = start.nY;
  progress.m_nForceDir = start.byDir;
  return 1;
}

void CmdGameWait(cCharaBase&, cEdCmd& cmd) {
  cStageWorld& world = World();
  // Multiplied in 64 bits, so a large parameter cannot overflow before the clamp: 10 gives 60, a
  // negative one gives 0.
  const int32_t nFrames = static_cast<int32_t>(std::clamp<int64_t>(int64_t{cmd.Param(0)} * 6, 0, INT32_MAX));
  cMsgSetup setup;
  setup.nKind = cMsgObj::kWait;
  setup.nMode = cMsgObj::kByTime;
  setup.nTime = nFrames;
  setup.bPauseProof = 1;
  auto pMark = std::make_unique<cMsgObj>();
  pMark->Init(setup);
  pMark->m_pOwner = &cmd;
  // The list takes over the mark here, so the plain pointer is kept to remove it once the nested
  // loop returns.
  cSceneObj* pObj = world.m_Overlays.Add(std::move(pMark));
  world.m_WaitReq.Set(cWaitReq::kWait, 0, nFrames, 0);
  world.Services().PauseFrameLoop();
  world.m_Overlays.Remove(pObj);
}

void CmdGetItem(cCharaBase&, cEdCmd& cmd) {
  cStageWorld& world = World();
  const int nPalette = cmd.Param(0) == 0 ? cItem::kPaletteCommon : cItem::kPaletteStage;
  const int32_t nIndex = cmd.Param(1);
  // Checked before the cast to 16 bits, which would otherwise turn 65537 into 1 and find another
  // entry.
  if (nIndex < INT16_MIN || nIndex > INT16_MAX) return;
  const cEdItem* pEntry = FindItemEntry(nPalette, static_cast<int16_t>(nIndex));
  cCharaBase* pHero = world.Services().Hero();
  if (!pEntry || !pHero) return;
  // Arranges write into the commands they reach: they work on a prepared
  // copy, so the palette entry stays as it is.
  std::vector<cEdCmd> vCmd = pEntry->m_vCmd;
  // Loops must be unrolled here, because the item table's slot for a loop command does nothing.
  ExpandLoops(vCmd);
  const int32_t nResult = pHero->ExecItemCmds(vCmd);
  // A result of 0 must not wipe out a stage result that is already set.
  if (nResult != 0) world.m_nStageResult = nResult;
}
