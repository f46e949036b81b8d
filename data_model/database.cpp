/*
 * Loads, saves and resets the ten resource lists, each through its own file, whose number is its
 * place in the list order. Load and Save hand list and number to small templates that find the
 * path and report a failure. Validate runs after a complete load and before every save, so the
 * character and screen effect lists have their entry 0 either way.
 */
#include "data_model/database.h"

#include "base/guarded_access.h"
#include "base/report.h"
#include "data_model/data_path.h"

namespace {

// Ten files, two rows apart: 16 + 2 * 9 = 34 must be the last one's row. FilePath counts on this
// spacing.
static_assert(kPathBgm == kPathAnimeSet + 2 * (cDatabase::kFileCount - 1),
              "database files in the path table");

// Sword type files from this version on may hold more than the editor's limit.
const uint32_t kSwordTypeCutVersion = 828;

template <class T>
int LoadList(std::vector<T>& v, int nFile) {
  const char* pPath = cDatabase::FilePath(nFile);
  if (LoadVector(v, pPath)) return 1;
  cSerial::LoadErrMsg(pPath);
  return 0;
}

template <class T>
int SaveList(std::vector<T>& v, int nFile, uint32_t bOnlyOld) {
  const char* pPath = cDatabase::FilePath(nFile);
  if (bOnlyOld && !cSerial::IsOldVersionFile(pPath, cSerial::kVersion)) return 1;
  if (SaveVector(v, pPath)) return 1;
  ReportErr("%s の保存に失敗しました！", pPath);
  return 0;
}

template <class T>
void ResetList(std::vector<T>& v, size_t nCount) {
  // Clearing first makes resize build every entry anew; resize alone would keep the old contents
  // of those that remain.
  v.clear();
  v.resize(nCount);
}

// Entry 0 of an effect list stands for "none".
template <class T>
void ValidateEffectList(std::vector<T>& v) {
  // The last line writes to entry 0 unconditionally, so an empty list gets one here.
  if (v.empty()) v.resize(1);
  for (T& e : v) e.Validate();
  VecAt(v, 0).m_nKind = 0;
}

}  // namespace

cDatabase::cDatabase() {
  Init();
}

void cDatabase::Regist(uint32_t) {
  ResetRegist();
}

const char* cDatabase::FilePath(int nFile) {
  // In the path table each database file is followed by its template.
  return nFile >= 0 && nFile < kFileCount ? g_DataPath.At(kPathAnimeSet + 2 * nFile) : "";
}

void cDatabase::Init() {
  Clear();
  ResetList(m_vAnimeSet, 1);
  ResetList(m_vAnime, 2);
  m_vAnime[0].m_strName = "なし";
  m_vAnime[1].m_strName = "アクションA";
  ResetList(m_vBmp_CharaExc, 2);
  ResetList(m_vSwordType, 1);
  ResetList(m_vEffect, 2);
  ResetList(m_vCharaEffect, 2);
  ResetList(m_vScrEffect, 2);
  ResetList(m_vPicture, 2);
  ResetList(m_vSound, 2);
  ResetList(m_vBgm, 2);
}

int cDatabase::Load() {
  if (!LoadList(m_vAnimeSet, 0) || !LoadList(m_vAnime, 1) || !LoadList(m_vBmp_CharaExc, 2) ||
      !LoadList(m_vSwordType, 3)) {
    return 0;
  }
  // m_dwReadVersion still holds the sword type file's header here.
  if (m_dwReadVersion < kSwordTypeCutVersion && m_vSwordType.size() > static_cast<size_t>(kMaxSwordType)) {
    // A file older than 828 with 200 types keeps the first 128; a newer one keeps all 200. The cut
    // must stay between these loads, as the next file read replaces the version.
    m_vSwordType.resize(kMaxSwordType);
  }
  if (!LoadList(m_vEffect, 4) || !LoadList(m_vCharaEffect, 5) || !LoadList(m_vScrEffect, 6) ||
      !LoadList(m_vPicture, 7) || !LoadList(m_vSound, 8) || !LoadList(m_vBgm, 9)) {
    return 0;
  }
  Validate();
  return 1;
}

int cDatabase::Save(uint32_t bOnlyOld, std::vector<int>* pvFailed) {
  Validate();
  // Every file is tried, whatever became of the ones before it.
  int nOk = 1;
  const auto SaveList = [&](auto& v, int nFile, uint32_t bOld) {
    // The leading :: reaches the template; the plain name would mean this lambda.
    const int bOk = ::SaveList(v, nFile, bOld);
    if (!bOk && pvFailed != nullptr) pvFailed->push_back(nFile);
    return bOk;
  };
  // The bitwise form keeps an earlier 0 and still runs each call, where && would skip the rest.
  nOk &= SaveList(m_vAnimeSet, 0, bOnlyOld);
  nOk &= SaveList(m_vAnime, 1, bOnlyOld);
  nOk &= SaveList(m_vBmp_CharaExc, 2, bOnlyOld);
  nOk &= SaveList(m_vSwordType, 3, bOnlyOld);
  nOk &= SaveList(m_vEffect, 4, bOnlyOld);
  nOk &= SaveList(m_vCharaEffect, 5, bOnlyOld);
  nOk &= SaveList(m_vScrEffect, 6, bOnlyOld);
  nOk &= SaveList(m_vPicture, 7, bOnlyOld);
  nOk &= SaveList(m_vSound, 8, bOnlyOld);
  nOk &= SaveList(m_vBgm, 9, bOnlyOld);
  return nOk;
}

void cDatabase::Validate() {
  ValidateEffectList(m_vCharaEffect);
  ValidateEffectList(m_vScrEffect);
}
