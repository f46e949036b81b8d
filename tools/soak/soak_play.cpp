/*
 * Plays one stage through the harness and cuts the run into attempts. RecordPlay turns the spec
 * into a run script, and its per-frame callback does the bookkeeping: a fall of the frame number
 * closes an attempt and saves its replay, and each new frame of play is stored as a
 * CurrentPlayFrame. The frames are read from the global scene, player, item and score state, so
 * they describe whatever stage is running at the time of the call. Faults come back as text in the
 * result.
 */
#include "tools/soak/soak_play.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "game/headless/run_script.h"
#include "game/headless/stage_harness.h"
#include "game/objects/item.h"
#include "game/objects/play_digest.h"
#include "game/objects/player.h"
#include "game/objects/shot.h"
#include "game/objects/stage_objects.h"
#include "game/records/replay_file.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"
#include "tools/soak/soak_input.h"
#include "tools/soak/soak_probe.h"

namespace soak {

namespace {

// A restart may leave this much more heap in use than the stage's first
// set-up did (the replay records of the attempts before it grow).
const uint64_t kRestartHeapMargin = 2u << 20;

// Fixed width, zeros in front: 0x2a gives 000000000000002a. The 16 digits and the terminator fit
// the 20 bytes.
std::string Hex(uint64_t q) {
  char buf[20];
  std::snprintf(buf, sizeof(buf), "%016" PRIx64, q);
  return buf;
}

// The object counts right after a set-up: every restart must find the
// same.
std::string SetupCounts(const cSceneStage& scene) {
  // Compared as text, so one differing count is enough to tell two set-ups apart, and the fault
  // message can show both.
  return "charas " + std::to_string(g_CharaList.size()) + " items " + std::to_string(g_ItemList.size()) +
         " shots " + std::to_string(scene.m_Shots.size()) + " effects " +
         std::to_string(scene.m_Effects.Size()) + " overlays " + std::to_string(scene.m_Overlays.Size());
}

// The low 16 bits of an object's digest.
std::string ShortDigest(const cObj& obj) {
  // A digest ending in 5678 gives " 5678", the space parting it from the entry before. Equal short
  // digests do not prove equal objects.
  cPlayDigest digest;
  obj.AddToDigest(digest);
  char buf[8];
  std::snprintf(buf, sizeof(buf), " %04x", static_cast<unsigned>(digest.Value() & 0xffff));
  return buf;
}

}  // namespace

// The state goes last because it holds spaces itself.
std::string cPlayFrame::Line() const {
  return std::to_string(nFrameNo) + " " + Hex(qwDigest) + " " + strState;
}

// Without a scene the frame stays all defaults; without a player it has its number and digest but
// an empty state.
cPlayFrame CurrentPlayFrame() {
  cPlayFrame f;
  const cSceneStage* pScene = SceneStage();
  if (pScene == nullptr) return f;
  f.nFrameNo = pScene->m_nFrameNo;
  f.qwDigest = pScene->m_qwFrameDigest;
  if (g_PlayerList.empty()) return f;
  // Where the play stood, and a short digest of each object, so that a
  // mismatch shows which object parted ways.
  const cPlayer& hero = g_PlayerList[0];
  char buf[160];
  std::snprintf(buf, sizeof(buf), "hero %.3f %.3f hp %d dead %d score %d time %d", hero.m_dX, hero.m_dY,
                hero.m_nHP, hero.m_bDead, g_SaveData.m_nScore, pScene->m_nTimeLeft);
  f.strState = buf;
  f.strState += " charas";
  // Objects are written in list order, so a changed order changes the text as well.
  for (const auto& list : pScene->m_FactionCharas) {
    for (const cCharaBase* pChara : list) f.strState += ShortDigest(*pChara);
  }
  f.strState += " shots";
  for (const cShot* pShot : pScene->m_Shots) f.strState += ShortDigest(*pShot);
  f.strState += " items";
  for (const cItem* pItem : g_ItemList) f.strState += ShortDigest(*pItem);
  f.strState += " effects " + std::to_string(pScene->m_Effects.Size()) + " overlays " +
                std::to_string(pScene->m_Overlays.Size()) + " pictures " +
                std::to_string(pScene->m_Pictures.Size());
  return f;
}

void KeepScrEffect(int nEntry) {
  cSceneStage* pScene = SceneStage();
  if (nEntry > 0 && pScene != nullptr) pScene->StartScrEffect(nEntry, 0, 1);
}

cPlayResult RecordPlay(const cPlaySpec& spec) {
  cPlayResult res;
  cRunScript script;
  std::string strError;
  // With nFrames 3000 the script ends in "stop frame 2999".
  const std::string strText = "seed " + std::to_string(spec.dwSeed) + "\nstage " + spec.strStage +
                              "\nstop stage-end\nstop frame " + std::to_string(spec.nFrames - 1) + "\n";
  if (!ParseRunScript(strText, script, strError)) {
    res.strFault = "bad run script: " + strError;
    return res;
  }
  // Random input comes in whole runs of steps, so it may reach past the last frame but does not
  // fall short of it.
  if (spec.pInput != nullptr)
    script.input.Assign(*spec.pInput);
  else
    RandomInput(spec.dwSeed, spec.nFrames, script.input);
  // The number of attempts is known only after the run, so the last replay gets a provisional name
  // and is renamed below.
  const std::string strLast = spec.strReplayBase + "_last.welm_896";
  script.strSaveReplay = strLast;

  auto replayName = [&](size_t i) { return spec.strReplayBase + "_" + std::to_string(i) + ".welm_896"; };
  res.vAttempt.emplace_back();
  int32_t nLastFrameNo = 0;
  bool bSetupSeen = false;
  bool bWasDead = false;
  std::string strFirstCounts;
  uint64_t qwFirstHeap = 0;
  // Each frame's time runs from one callback's start to the next, so it includes the rest of the
  // callback before.
  double dLastCpu = ThreadMs();
  auto lastWall = std::chrono::steady_clock::now();
  cHarnessOptions options;
  options.bDigest = false;
  options.onFrame = [&](int64_t) {
    ++res.nFrames;
    const double dCpu = ThreadMs();
    const auto wall = std::chrono::steady_clock::now();
    const double dFrameCpu = dCpu - dLastCpu;
    const double dFrameWall = std::chrono::duration<double, std::milli>(wall - lastWall).count();
    dLastCpu = dCpu;
    lastWall = wall;
    cSceneStage* pScene = SceneStage();
    // The clocks have already moved on, so time without a scene is not charged to a later frame.
    if (pScene == nullptr) return true;
    const int32_t nFrameNo = pScene->m_nFrameNo;
    // Going from 412 to 0 marks a restart; an unchanged number does not.
    if (nFrameNo < nLastFrameNo) {
      // A set-up: the attempt before is now the previous play's record.
      cAttempt& done = res.vAttempt.back();
      done.end = kEndRestart;
      done.strReplay = replayName(res.vAttempt.size() - 1);
      if (!SaveChosenReplay(1, done.strReplay.c_str(), g_StageDoc, g_RunStage)) {
        res.strFault = "cannot write the replay " + done.strReplay;
        return false;
      }
      // This may move the attempts in memory, so the reference done must not be used after it.
      res.vAttempt.emplace_back();
      ++res.nRestarts;
      bSetupSeen = false;
    }
    // Counted once the set-up is done: in the fade-in or the banners.
    const bool bSetUp =
        pScene->m_nPhase == cSceneStage::kPhaseFadeIn || pScene->m_nPhase == cSceneStage::kPhaseBanner;
    if (nFrameNo == 0 && bSetUp && !bSetupSeen) {
      bSetupSeen = true;
      const std::string strCounts = SetupCounts(*pScene);
      const uint64_t qwHeap = HeapInUse();
      // Later set-ups are measured against the first, not the one before, so slow growth adds up
      // until it passes the margin.
      if (strFirstCounts.empty()) {
        strFirstCounts = strCounts;
        qwFirstHeap = qwHeap;
      } else if (strCounts != strFirstCounts) {
        res.strFault = "restart " + std::to_string(res.nRestarts) + " set up " + strCounts + ", the first " +
                       strFirstCounts;
        return false;
      } else if (qwHeap > qwFirstHeap + kRestartHeapMargin) {
        res.strFault = "restart " + std::to_string(res.nRestarts) + " has " + std::to_string(qwHeap) +
                       " bytes of heap in use, the first set-up " + std::to_string(qwFirstHeap);
        return false;
      }
    }
    // Repeated numbers are skipped, so a frame of play is stored and timed once.
    if (nFrameNo != nLastFrameNo && nFrameNo > 0) {
      res.vAttempt.back().vFrame.push_back(CurrentPlayFrame());
      ++res.nPlayFrames;
      res.dWorstFrameMs = std::max(res.dWorstFrameMs, dFrameCpu);
      res.dWorstWallMs = std::max(res.dWorstWallMs, dFrameWall);
      // Frame 1 is stored before the effect starts; a playback has to keep this order to match.
      if (nFrameNo == 1) KeepScrEffect(spec.nScrEffect);
    }
    nLastFrameNo = nFrameNo;
    const bool bDead = !g_PlayerList.empty() && g_PlayerList[0].m_bDead;
    // Counts the change to dead, not each frame the hero stays dead.
    if (bDead && !bWasDead) {
      ++res.nDeaths;
      ++res.vAttempt.back().nDeaths;
    }
    bWasDead = bDead;
    if (pScene->m_nPhase == cSceneStage::kPhaseGameOver) {
      res.vAttempt.back().end = kEndGameOver;
      return false;
    }
    return true;
  };
  const cHarnessRun run = RunStageHarness(script, options);
  res.strEnd = run.strEnd;
  // A fault from the callback takes precedence over the harness's own end.
  if (!res.strFault.empty()) return res;
  if (run.strEnd.rfind("error", 0) == 0) {
    res.strFault = "the harness ended with " + run.strEnd;
    return res;
  }
  cAttempt& last = res.vAttempt.back();
  // Without a clear or a game over the attempt keeps kEndStop, as when the frame limit is reached.
  if (run.strEnd == "stop stage-end") last.end = kEndClear;
  last.strReplay = replayName(res.vAttempt.size() - 1);
  std::error_code ec;
  std::filesystem::rename(strLast, last.strReplay, ec);
  if (ec) res.strFault = "cannot rename the replay " + strLast;
  return res;
}

}  // namespace soak
