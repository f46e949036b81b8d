/*
 * Builds the soak's project on disk in one pass and lists its stage files. WriteSoakProject moves
 * the process into the sample folder and leaves it there, because the listed stage paths are
 * relative to it. The database is filled in g_Database, extended by AddScrEffectKinds and only
 * then saved. The hit-range copies come last, since each is read from a stage file that must
 * already exist.
 */
#include "tools/soak/soak_project.h"

#include <filesystem>

#include "data_model/database.h"
#include "data_model/ed_stage.h"
#include "data_model/effect_kind.h"
#include "data_model/serial.h"
#include "data_model/stage_file.h"
#include "tests/support/milestone_stages.h"
#include "tools/sample_project/sample_game.h"
#include "tools/sample_project/sample_project.h"

namespace soak {

namespace {

// One entry of each screen effect kind with its default parameters.
void AddScrEffectKinds() {
  // Kinds start at 1, so kind 0 gets no entry here. Entries go behind those already in the list,
  // so an index equals its kind only when exactly one entry was there before.
  cDatabase& db = g_Database;
  for (int nKind = 1; nKind < kScrEffectKindCount; ++nKind) {
    cScrEffect e;
    e.m_strName = "soak " + std::to_string(nKind);
    e.m_nKind = static_cast<uint32_t>(nKind);
    for (int i = 0; i < kEffectParamCount; ++i) e.m_nParam[i] = g_ScrEffectParam[nKind][i].m_sDefault;
    db.m_vScrEffect.push_back(e);
  }
}

// The stage with every box of the hit-range display shown, outlined and
// filled by turns.
bool WriteHitRangeStage(const std::string& strFrom, const std::string& strTo) {
  cEdStage stage;
  if (!ReadStageRecord(stage, strFrom.c_str())) return false;
  const int kShow[] = {cEdStage::kHitShowBlock, cEdStage::kHitShowChara, cEdStage::kHitShowShot,
                       cEdStage::kHitShowItem};
  const int kColor[] = {cEdStage::kHitColorBlock, cEdStage::kHitColorChara, cEdStage::kHitColorShot,
                        cEdStage::kHitColorItem};
  for (int i = 0; i < 4; ++i) {
    // For i = 0 to 3 the show values are 1, 2, 1, 2 and the colours 0 to 3. Both tables must keep
    // the same order, as i picks the same box in each.
    stage.m_nHit[kShow[i]] = 1 + i % 2;
    stage.m_nHit[kColor[i]] = i;
  }
  return SaveStageFileWithBackup(stage, strTo.c_str()) != 0;
}

}  // namespace

bool WriteSoakProject(const std::string& strFolder, cSoakProject& project, std::string& strFailed) {
  std::error_code ec;
  std::filesystem::create_directories(strFolder, ec);
  std::filesystem::current_path(strFolder, ec);
  // One check serves both calls: current_path resets ec, and a folder that could not be created
  // cannot be entered.
  if (ec) {
    strFailed = strFolder;
    return false;
  }
  if (!WriteSampleProject(".", strFailed)) return false;
  std::filesystem::current_path(kSampleFolder, ec);
  if (ec || !qvtest::WriteMilestoneStages()) {
    strFailed = "the scripted stages";
    return false;
  }
  BuildSampleDatabase();
  AddScrEffectKinds();
  project.nScrEffects = static_cast<int>(g_Database.m_vScrEffect.size());
  if (!g_Database.Save(0)) {
    strFailed = "the database";
    return false;
  }
  std::vector<std::string> vBase;
  for (const std::string& s : SampleStageFiles())
    vBase.push_back(s + "_" + std::to_string(cSerial::kVersion));
  vBase.push_back(qvtest::kMilestoneStageA);
  vBase.push_back(qvtest::kMilestoneStageB);
  vBase.push_back(qvtest::kMilestoneStageC);
  // vBase stays fixed while vStage grows. With 5 base stages the copies are soak_hit0 to
  // soak_hit4, and copy i stands at index 5 + i.
  project.vStage = vBase;
  for (size_t i = 0; i < vBase.size(); ++i) {
    const std::string strTo =
        "data\\lumd\\soak_hit" + std::to_string(i) + ".lumd_" + std::to_string(cSerial::kVersion);
    if (!WriteHitRangeStage(vBase[i], strTo)) {
      strFailed = strTo;
      return false;
    }
    project.vStage.push_back(strTo);
  }
  return true;
}

}  // namespace soak
