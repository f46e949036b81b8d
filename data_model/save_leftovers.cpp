/*
 * Decides, for each file with a temporary file beside it, which of the two survives, by running
 * the file's own reader on them. The two project-wide functions pair paths with readers in tables,
 * and a folder search covers files whose names are not fixed; all of them end in
 * SettleSaveLeftover. The readers fill throwaway objects, so the loaded project is not touched.
 * Settling has to come before the real load, which can only gain from a replacement already made.
 */
#include "data_model/save_leftovers.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"
#include "data_model/sheet_size.h"
#include "data_model/stage_palette.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "data_model/world_map.h"

namespace {

// A database file, read into the list of a fresh database.
template <class T, std::vector<T> cDatabase::*pList>
int ListReadsWhole(const char* pPath) {
  // A whole database is made just to lend its one list, and it goes again on return.
  std::unique_ptr<cDatabase> sp(new cDatabase());
  return LoadVector((*sp).*pList, pPath);
}

int NamesReadWhole(const char* pPath) {
  std::vector<cValInfo> v;
  return LoadGValInfo(v, pPath);
}

int StagePaletteReadsWhole(const char* pPath) {
  cPltArrays plt;
  return LoadStagePalette(plt, pPath, 0);
}

// The reader's verdict, and whether it refused a file newer than this
// program.
struct cReadResult {
  explicit cReadResult(const char* pPath, ReadsWholeFn pfn)
      : bWhole(pfn(pPath) != 0), bNewer(!bWhole && cSerial::m_bNewerFile != 0) {}
  // bWhole must stay declared before bNewer: members are initialized in this order, and the
  // newer-file flag means something only once the reader has run. The flag is shared by all reads,
  // so it is kept here before the next read overwrites it.
  bool bWhole, bNewer;
};

}  // namespace

void SettleSaveLeftover(const char* pPath, ReadsWholeFn pfnReadsWhole) {
  const std::string strTmp = cSerialFile::TempPathFor(pPath);
  // A file's own temporary path begins with its full path. One that does not is the folder's
  // shared one, which could belong to another file's save.
  if (strTmp.compare(0, std::strlen(pPath), pPath) != 0 || !PlatformExists(strTmp.c_str()) ||
      PlatformIsFolder(strTmp.c_str()))
    return;
  const cReadResult file(pPath, pfnReadsWhole);
  if (file.bWhole) {
    PlatformRemoveFile(strTmp.c_str());
    return;
  }
  // A file refused as newer may be perfectly good, so it must not be taken for a damaged one and
  // replaced.
  if (file.bNewer) return;
  const cReadResult tmp(strTmp.c_str(), pfnReadsWhole);
  if (tmp.bNewer) return;
  // Neither of the two reads whole here, so the temporary file has nothing to offer.
  if (!tmp.bWhole) {
    PlatformRemoveFile(strTmp.c_str());
    return;
  }
  if (PlatformReplaceFile(strTmp.c_str(), pPath))
    Report("%s : 中断された保存の一時ファイルで置き換えました", pPath);
  else
    ReportErr("%s : 中断された保存の一時ファイルで置き換えられません", pPath);
}

void SettleSaveLeftovers(const cSavedFile* pFiles, size_t nCount) {
  // Each file is settled by itself; a replacement that fails is reported and the rest still
  // follow.
  for (size_t i = 0; i < nCount; ++i) SettleSaveLeftover(pFiles[i].pPath, pFiles[i].pfnReadsWhole);
}

void SettleSaveLeftoversIn(const char* pFolder, const char* pExt, ReadsWholeFn pfnReadsWhole) {
  std::string strFolder = pFolder;
  if (!strFolder.empty() && strFolder.back() == '\\') strFolder.pop_back();
  std::vector<std::string> vNames;
  PlatformFindFiles(strFolder.c_str(), (std::string(pExt) + "." + cSerialFile::kTempExt).c_str(), vNames);
  for (const std::string& strName : vNames) {
    // The system's search may match more than the extension itself.
    const std::string strTarget = cSerialFile::TargetOfTemp(strName);
    // The joined path is a temporary string that lives until the call returns, long enough for the
    // pointer passed on.
    if (HasExt(strTarget, pExt)) SettleSaveLeftover(JoinPath(strFolder, strTarget).c_str(), pfnReadsWhole);
  }
}

void SettleProjectSaves() {
  const cSavedFile files[] = {
      {g_DataPath[kPathGValInfo], NamesReadWhole},
      {cDatabase::FilePath(0), ListReadsWhole<cAnimeSet, &cDatabase::m_vAnimeSet>},
      {cDatabase::FilePath(1), ListReadsWhole<cAnime, &cDatabase::m_vAnime>},
      {cDatabase::FilePath(2), ListReadsWhole<cBmp_CharaExc, &cDatabase::m_vBmp_CharaExc>},
      {cDatabase::FilePath(3), ListReadsWhole<cSwordType, &cDatabase::m_vSwordType>},
      {cDatabase::FilePath(4), ListReadsWhole<cEffect, &cDatabase::m_vEffect>},
      {cDatabase::FilePath(5), ListReadsWhole<cCharaEffect, &cDatabase::m_vCharaEffect>},
      {cDatabase::FilePath(6), ListReadsWhole<cScrEffect, &cDatabase::m_vScrEffect>},
      {cDatabase::FilePath(7), ListReadsWhole<cPicture, &cDatabase::m_vPicture>},
      {cDatabase::FilePath(8), ListReadsWhole<cSound, &cDatabase::m_vSound>},
      {cDatabase::FilePath(9), ListReadsWhole<cBgm, &cDatabase::m_vBgm>},
      {g_DataPath[kPathSystem], RecordReadsWhole<cSystemData>},
      {g_DataPath[kPathCommonPlt], RecordReadsWhole<cEdPalette>},
      {g_DataPath[kPathPrjOption], RecordReadsWhole<cPrjOption>},
      {g_DataPath[kPathWorldMap], RecordReadsWhole<cEdWorldMap>},
  };
  // Stops the build when the number of database files changes, so that the rows above are brought
  // into line with it.
  static_assert(cDatabase::kFileCount == 10, "every database file");
  SettleSaveLeftovers(files, sizeof(files) / sizeof(files[0]));
}

void SettleEditorSaves() {
  const cSavedFile files[] = {
      {g_DataPath[kPathEditConfig], RecordReadsWhole<cEditConfig>},
      {g_DataPath[kPathSheetSize], RecordReadsWhole<cSheetSize>},
  };
  SettleSaveLeftovers(files, sizeof(files) / sizeof(files[0]));
  SettleSaveLeftoversIn("data\\kavr", g_strFileKind[kFileStagePlt], StagePaletteReadsWhole);
}
