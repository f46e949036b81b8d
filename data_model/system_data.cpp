/*
 * Gives the system data its defaults, reads and writes it in the layout of its file version, and
 * keeps its arrays at the sizes the rest of the program expects. The plain members pass through
 * Regist, and the arrays follow them in one fixed order that Read and Write share. Both end up in
 * Validate, which fits each array to its default list and checks the music indexes against the
 * global database, so the database's music list has to be filled first.
 */
#include "data_model/system_data.h"

#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/flag_vector.h"
#include "data_model/system_compat.h"
#include "data_model/system_defaults.h"

namespace {

// An array of strings: u32 count, then each string in the record string form.
// The strip-CR switch does not apply to them.
void ReadStrVector(std::vector<std::string>& v, cSerialFile* fp) {
  // The count is checked before the list is cleared, so a refused count leaves v as it was. A
  // failure further on leaves the strings read so far, and FitTo later fills up the rest.
  uint32_t nCount = 0;
  if (!fp->ReadU32(nCount) || !fp->CheckCount(nCount, 4, "string array")) return;
  v.clear();
  std::string strBuf;
  bool bForeseen = false;
  for (uint32_t i = 0; i < nCount; ++i) {
    uint32_t nLen = 0;
    if (!fp->ReadU32(nLen)) return;
    if (!AppendToRead(v, nCount, fp, bForeseen, 4)) return;
    std::string& str = v.back();
    // A length of 0 or 1 means an empty string with no bytes after it, which is how WriteStrVector
    // stores one. Reading a byte here would shift everything that follows.
    if (nLen <= 1) continue;
    // The length is checked before the buffer grows, so a damaged file cannot ask for a huge
    // buffer.
    if (!fp->CheckCount(nLen, 1, "string length") || !fp->Spend(nLen)) return;
    strBuf.resize(nLen);
    if (!fp->ReadBytes(&strBuf[0], nLen)) return;
    str.assign(strBuf.c_str());  // up to the first zero byte
  }
}

void WriteStrVector(const std::vector<std::string>& v, cSerialFile* fp) {
  fp->WriteU32(static_cast<uint32_t>(v.size()));
  for (const std::string& str : v) {
    // Counts only up to the first zero byte, as the reader does. "abc" is written as length 4 and
    // four bytes, the last one zero; an empty string as length 1 alone.
    const size_t nLen = std::char_traits<char>::length(str.c_str());
    fp->WriteU32(static_cast<uint32_t>(nLen + 1));
    if (nLen > 0) fp->WriteBytes(str.c_str(), nLen + 1);
  }
}

// Brings an array to the size of its defaults: surplus elements go, missing
// ones come from the defaults at their positions.
template <class T>
void FitTo(std::vector<T>& v, const std::vector<T>& vDefault) {
  // With 3 elements and 5 defaults, defaults 3 and 4 are appended and the first three stay. At
  // equal sizes the inserted range is empty.
  if (v.size() > vDefault.size()) {
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(vDefault.size()), v.end());
  } else {
    v.insert(v.end(), vDefault.begin() + static_cast<std::ptrdiff_t>(v.size()), vDefault.end());
  }
}

}  // namespace

cSystemData::cSystemData() {
  Init();
}

void cSystemData::Init() {
  // Clearing comes first, since the lines below set only the members whose default differs from
  // the cleared state.
  Clear();
  m_n1UpScore = 100;
  m_bPauseHide = 1;
  m_nFont = 60;  // "ＭＳ Ｐゴシック"
  m_bReplayKey = 1;
  m_bTitleImage = 1;
  m_bNewGameSelect = 1;
  m_bShareLives = 1;
  m_bDeathToMap = 1;
  m_bMapShowLives = 1;
  m_nChallengeWorlds = 40;
  m_bAllWorlds = 1;
  m_bStoryHiScore = 1;
  m_bStoryTotal = 1;
  m_bStoryResetVar = 1;
  m_bStoryRetry = 1;
  m_bChalHiScore = 1;
  m_bChalTotal = 1;
  m_bChalResetVar = 1;
  m_bChalRetry = 1;
  m_bFreeResetVar = 1;
  m_nInvincibleSpeed = 16;
  m_bStoryToMap = 1;
  m_nBpp0DD = 2;

  m_bbStock = DefaultStock();
  m_bbStockReset = DefaultStockReset();
  m_vStatus = DefaultStatus();
  m_nnLives = DefaultLives();
  m_nnLivesInfinite = DefaultLivesInfinite();
  m_vRanking = DefaultRanking();
  m_strTerm = DefaultTerms();
  m_strSound = DefaultSounds();
  m_nnBgm = DefaultBgm();
  m_bbBgmLoop = DefaultBgmLoop();
  m_vTitleMenu = DefaultTitleMenu();
  m_vMapMenu = DefaultMapMenu();
  m_vOptionMenu = DefaultOptionMenu();
  m_strRankKind = DefaultRankKinds();
  m_vIniOption = DefaultIniOptions();
}

// The order of these calls is the order in the file. A new member needs its own version test, or
// older files would be read out of step from that point on.
void cSystemData::Regist(uint32_t v) {
  ResetRegist();
  RegistStr(&m_strTitle);
  if (v >= 185) RegistInt(&m_b1UpClear);
  RegistInt(&m_n1UpScore);
  if (v >= 838) RegistInt(&m_bSpacePause);
  RegistInt(&m_bPauseHide);
  RegistInt(&m_bSymbol);
  if (v >= 205) RegistInt(&m_nFont);
  if (v >= 170) RegistInt(&m_bUniformPitch);
  if (v >= 113) RegistInt(&m_bTestFlowAlways);
  if (v >= 855) RegistInt(&m_nCharaDrawType);
  if (v >= 184) RegistInt(&m_bReplayKey);
  if (v >= 157) RegistInt(&m_bTitleImage);
  if (v >= 821) RegistInt(&m_bNewGameSelect);
  RegistInt(&m_bShareLives);
  if (v >= 191) {
    RegistInt(&m_bDeathToMap);
    RegistInt(&m_bMapShowLives);
  }
  RegistInt(&m_nChallengeWorlds);
  RegistInt(&m_bAllWorlds);
  // The inner tests split this group further: a file of 187 holds just the high score and total
  // flags of both modes, while one of 224 holds all eight.
  if (v >= 167) {
    RegistInt(&m_bStoryHiScore);
    RegistInt(&m_bStoryTotal);
    if (v >= 188) RegistInt(&m_bStoryResetVar);
    if (v >= 224) RegistInt(&m_bStoryRetry);
    RegistInt(&m_bChalHiScore);
    RegistInt(&m_bChalTotal);
    if (v >= 188) RegistInt(&m_bChalResetVar);
    if (v >= 224) RegistInt(&m_bChalRetry);
    if (v >= 188) RegistInt(&m_bFreeResetVar);
    if (v >= 192) RegistInt(&m_bTestResetVar);
  }
  if (v >= 187) {
    RegistInt(&m_nBmpFormat);
    RegistByte(&m_byKeyRed);
    RegistByte(&m_byKeyGreen);
    RegistByte(&m_byKeyBlue);
  }
  if (v >= 214) RegistInt(&m_bOld212);
  if (v >= 221 && v <= 259) RegistInt(&g_dwSerialDummy);  // stored by these versions only
  if (v >= 261) RegistInt(&m_bOld260);
  if (v >= 272) RegistInt(&m_bDeathEffectByCmd);
  if (v >= 287) RegistInt(&m_bInvincibleEffect);
  if (v >= 515) RegistInt(&m_nInvincibleSpeed);
  if (v >= 289) RegistInt(&m_bColorAnim);
  if (v >= 757) RegistInt(&m_bStoryToMap);
  // The table's order is file order too. A file of 700 holds the first eight switches, up to the
  // one stored from 697.
  for (const cCompatSwitch& sw : kCompatSwitch) {
    if (v >= sw.dwFrom) RegistInt(&(this->*sw.pMember));
  }
  // These stand after the switches although 670 is lower than many of their versions; position and
  // version are independent.
  if (v >= 670) {
    RegistInt(&m_nBpp0D3D);
    RegistInt(&m_nBpp0DD);
  }
  if (v >= 880) RegistInt(&m_bFreeStageToTitle);
}

void cSystemData::Read(cSerialFile* fp) {
  const uint32_t v = cSerial::m_dwReadVersion;
  cSerial::Read(fp);
  // After a failed read every further one fails at once, so the steps below
  // change nothing more; the arrays are still brought to their sizes.
  ReadFlagVector(m_bbStock, fp);
  // Arrays that a file's version lacks must be skipped here, or the next array would be read from
  // the wrong place.
  if (v >= 501) ReadFlagVector(m_bbStockReset, fp);
  ReadVector(m_vStatus, fp);
  ReadNumVector(m_nnLives, fp);
  if (v >= 191) ReadNumVector(m_nnLivesInfinite, fp);
  if (v >= 186) ReadVector(m_vRanking, fp);
  ReadStrVector(m_strTerm, fp);
  ReadStrVector(m_strSound, fp);
  ReadNumVector(m_nnBgm, fp);
  if (v >= 202) ReadFlagVector(m_bbBgmLoop, fp);
  ReadVector(m_vTitleMenu, fp);
  ReadVector(m_vMapMenu, fp);
  ReadVector(m_vOptionMenu, fp);
  if (v >= 674) ReadStrVector(m_strRankKind, fp);
  ReadVector(m_vIniOption, fp);
  // Only a complete read of an older file is upgraded, and before Validate, so that what the
  // upgrade leaves is checked as well.
  if (!fp->IsBad() && v < cSerial::kVersion) Upgrade(v);
  Validate();
}

void cSystemData::Write(cSerialFile* fp) {
  // Fits the arrays before anything is written. There are no version tests below because the
  // current layout holds every array.
  Validate();
  cSerial::Write(fp);
  WriteFlagVector(m_bbStock, fp);
  WriteFlagVector(m_bbStockReset, fp);
  WriteVector(m_vStatus, fp);
  WriteNumVector(m_nnLives, fp);
  WriteNumVector(m_nnLivesInfinite, fp);
  WriteVector(m_vRanking, fp);
  WriteStrVector(m_strTerm, fp);
  WriteStrVector(m_strSound, fp);
  WriteNumVector(m_nnBgm, fp);
  WriteFlagVector(m_bbBgmLoop, fp);
  WriteVector(m_vTitleMenu, fp);
  WriteVector(m_vMapMenu, fp);
  WriteVector(m_vOptionMenu, fp);
  WriteStrVector(m_strRankKind, fp);
  WriteVector(m_vIniOption, fp);
}

void cSystemData::FitArrays() {
  FitTo(m_bbStock, DefaultStock());
  FitTo(m_bbStockReset, DefaultStockReset());
  FitTo(m_vStatus, DefaultStatus());
  FitTo(m_nnLives, DefaultLives());
  FitTo(m_nnLivesInfinite, DefaultLivesInfinite());
  FitTo(m_vRanking, DefaultRanking());
  // A ranking that lacks an item does not record it.
  for (cSysFlagSet& ranking : m_vRanking) ranking.m_bbItem.resize(cSysFlagSet::kItemCount, 0);
  FitTo(m_strTerm, DefaultTerms());
  FitTo(m_strSound, DefaultSounds());
  FitTo(m_nnBgm, DefaultBgm());
  FitTo(m_bbBgmLoop, DefaultBgmLoop());
  FitTo(m_vTitleMenu, DefaultTitleMenu());
  FitTo(m_vMapMenu, DefaultMapMenu());
  FitTo(m_vOptionMenu, DefaultOptionMenu());
  FitTo(m_strRankKind, DefaultRankKinds());
  FitTo(m_vIniOption, DefaultIniOptions());
}

void cSystemData::Validate() {
  FitArrays();
  // With 12 entries, index 11 stays and 12 becomes 0. While the music list is empty every index
  // becomes 0, so reading or saving at that time loses the chosen music.
  const size_t nMusic = g_Database.m_vBgm.size();
  for (int32_t& nBgm : m_nnBgm) {
    // A negative index is outside the list as well.
    if (nBgm < 0 || static_cast<size_t>(nBgm) >= nMusic) nBgm = 0;
  }
}

int cSystemData::SaveFile(uint32_t bOldOnly) {
  const char* pPath = g_DataPath.At(kPathSystem);
  Validate();
  // Here 0 means that nothing needed writing, so with bOldOnly set a caller cannot take 0 for a
  // failed save.
  if (bOldOnly && !cSerial::IsOldVersionFile(pPath, cSerial::kVersion)) return 0;
  return Save(pPath);
}
