#include "game/records/replay_file.h"

#include <memory>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/report.h"
#include "data_model/ed_stage.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"

namespace {

const char kReplayFolder[] = "user_data\\welm\\";
// Files of this version and older hold no progress snapshot.
const uint32_t kLastVersionWithoutSnapshot = 172;

// A replay read apart from the records it is for, taken over only once the
// whole file was read.
struct cReplayParts {
  cEdStage stage;
  cReplayInput rec;
  cSaveData save;
};

// Reads the file after its header (its version in m_dwReadVersion) and
// closes it; on success the records take what was read.
int ReadReplay(cSerialFile* fp, cEdStage& doc, cEdStage& run, cReplayInput& rec, cSaveData& live) {
  if (fp == nullptr) return 0;
  const bool bSnapshot = cSerial::m_dwReadVersion > kLastVersionWithoutSnapshot;
  std::unique_ptr<cReplayParts> pRead(new cReplayParts());
  pRead->stage.Read(fp);
  if (!fp->IsBad()) pRead->rec.Read(fp);
  if (bSnapshot && !fp->IsBad()) pRead->save.Read(fp);
  if (!cSerial::Close(fp)) return 0;
  doc.TakeOver(pRead->stage);
  CopyRunStage(run, doc);
  rec.TakeOver(pRead->rec);
  if (bSnapshot) live.TakeOver(pRead->save);
  return 1;
}

}  // namespace

std::string ReplayExt() {
  std::string str;
  return StrFormat(str, "welm_%u", cSerial::kVersion);
}

int ReplaySave(const char* pPath, cEdStage& doc, cEdStage& run, cReplayInput& rec, cSaveData& snapshot) {
  // Each replay has a name of its own: what killed saves left beside it
  // goes first, as the stage saver does with its own.
  std::string strFolder = pPath != nullptr ? pPath : "";
  CutFileName(strFolder);
  cSerialFile::RemoveLeftovers(strFolder.c_str());
  cSerialFile* fp = cSerial::OpenWrite(pPath);
  if (fp == nullptr) return 0;
  doc.WriteDense(fp, run);
  rec.Write(fp);
  snapshot.Write(fp);
  return cSerial::Close(fp);
}

int ReplayLoad(const char* pPath, cEdStage& doc, cEdStage& run, cReplayInput& rec, cSaveData& live) {
  return ReadReplay(cSerial::OpenRead(pPath), doc, run, rec, live);
}

int ReplayLoadMemory(const void* pData, size_t nSize, cEdStage& doc, cEdStage& run, cReplayInput& rec,
                     cSaveData& live) {
  cSerialFile* fp = cSerialFile::FromMemory(pData, nSize);
  // The header as a file's is taken: a short or newer one is refused.
  uint32_t dwVersion = 0;
  const uint32_t dwOwn = cSerial::m_dwVersion != 0 ? cSerial::m_dwVersion : cSerial::kVersion;
  if (!fp->ReadU32(dwVersion) || dwVersion > dwOwn) {
    delete fp;
    return 0;
  }
  cSerial::m_dwReadVersion = dwVersion;
  return ReadReplay(fp, doc, run, rec, live);
}

int SaveChosenReplay(int nWhich, const char* pPath, cEdStage& doc, cEdStage& run) {
  if (nWhich == 0) return ReplaySave(pPath, doc, run, g_ReplayCur, g_SaveDataCur);
  if (nWhich == 1) return ReplaySave(pPath, doc, run, g_ReplayPrev, g_SaveDataPrev);
  return 0;
}

int MakeReplayName(std::string& strOut, const std::string& strStageName) {
  strOut.clear();
  if (strStageName.empty()) return 0;
  std::string strName = strStageName;
  GetFileName(strName);
  const cSaveData& r = g_SaveData;
  StageNameParts(strName, r.m_nGameType, r.m_nWorldPart, r.m_nStagePart);
  std::string strBase = kReplayFolder + strName;
  RemoveExt(strBase);
  cSysTime t;
  PlatformLocalTime(t);
  std::string strTime;
  StrFormat(strTime, "__%04d__%02d_%02d__%02d_%02d.", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute);
  strBase += strTime + ReplayExt();
  strOut = strBase;
  for (int i = 2; i <= 999 && PlatformExists(strOut.c_str()); ++i) {
    if (!NumberedName(strOut, strBase, i)) break;
  }
  PathToAbsolute(strOut);
  return 1;
}

void CopyStageSettings(cEdStage& to, cEdStage& from) {
  to.Copy(from);
  to.m_vBack = from.m_vBack;
  to.m_vValInfo = from.m_vValInfo;
  for (int i = 0; i < cEdStage::kSubRecords; ++i) to.m_Sub[i] = from.m_Sub[i];
  to.m_vRanking = from.m_vRanking;
}

void CopyRunStage(cEdStage& run, cEdStage& doc) {
  CopyStageSettings(run, doc);
  cStageGrid<cEdBlock>().swap(run.m_vMapBlock);
  cStageGrid<cEdChara>().swap(run.m_vMapChara);
  cStageGrid<cEdItem>().swap(run.m_vMapItem);
  std::vector<cEdBlock>().swap(run.m_vBlock);
  std::vector<cEdChara>().swap(run.m_vChara);
  std::vector<cEdItem>().swap(run.m_vItem);
}
