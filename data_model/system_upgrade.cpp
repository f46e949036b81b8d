// The steps that bring the system data of an older file up to this version,
// in the order in which the versions made their changes.
#include "data_model/flag_vector.h"
#include "data_model/system_compat.h"
#include "data_model/system_data.h"

namespace {

// Opens a gap at k in an array resized to nSize and puts the value there.
template <class T>
void InsertValue(std::vector<T>& v, size_t nSize, size_t k, const T& value) {
  // Resizing first makes position k exist even when the file stored a shorter array.
  v.resize(nSize);
  if (InsertAt(v, k)) v[k] = value;
}

void InsertTerm(std::vector<std::string>& v, size_t k, const char* pText) {
  InsertValue(v, cSystemData::kTermCount, k, std::string(pText));
}

// Overwrites entry k in place, where InsertIniNumber() moves the later entries up.
void SetIniNumber(std::vector<cSysOption>& v, size_t k, const char* pKey, uint32_t nValue) {
  v.resize(cSystemData::kIniOptionCount);
  v[k].SetNumber(pKey, nValue);
}

void InsertIniNumber(std::vector<cSysOption>& v, size_t k, const char* pKey, uint32_t nValue) {
  v.resize(cSystemData::kIniOptionCount);
  if (InsertAt(v, k)) v[k].SetNumber(pKey, nValue);
}

}  // namespace

// Each step tests the file's own version, which stays the same throughout, so a file of version
// 190 skips the steps up to 188 and runs those from 191 on. The positions in a step are those of
// the array as the earlier steps left it, so the order must not change.
void cSystemData::Upgrade(uint32_t v) {
  if (v < 113) m_bTestFlowAlways = 0;
  if (v < 157) m_bTitleImage = 0;
  if (v < 167) m_bStoryHiScore = m_bStoryTotal = m_bChalHiScore = m_bChalTotal = 1;
  if (v < 168) InsertValue<uint8_t>(m_bbStock, kStockCount, 16, 1);
  if (v < 169) {
    m_vMapMenu.resize(kMapMenuCount);
    if (InsertAt(m_vMapMenu, 1)) m_vMapMenu[1] = cCmd("オートセーブ");
    // Inserted at 12 in reverse, so that the texts end up as ON at 12, OFF at 13 and the message
    // at 14; the two insertions for version 181 then move them to 14, 15 and 16.
    InsertTerm(m_strTerm, 12, "保存先が不明です！一度は「セーブ」して下さい！");
    InsertTerm(m_strTerm, 12, "オートセーブＯＦＦ");
    InsertTerm(m_strTerm, 12, "オートセーブＯＮ");
  }
  if (v < 170) m_bUniformPitch = 0;
  if (v < 181) {
    for (cSysFlagSet& ranking : m_vRanking) {
      ranking.m_bbItem.resize(cSysFlagSet::kItemCount);
      ranking.m_bbItem[3] = 0;
      ranking.m_bbItem[4] = 0;
    }
    InsertTerm(m_strTerm, 8, "残りHP");
    InsertTerm(m_strTerm, 9, "残りSP");
  }
  if (v < 184) m_bReplayKey = 1;
  if (v < 185) m_b1UpClear = 1;
  if (v < 187) {
    m_nBmpFormat = 0;
    m_byKeyRed = 0;
    m_byKeyGreen = 177;
    m_byKeyBlue = 0;
  }
  if (v < 188) m_bStoryResetVar = m_bChalResetVar = m_bFreeResetVar = 1;
  if (v < 191) {
    m_nnLivesInfinite = {0, 0, 0, 1};
    m_bDeathToMap = 0;
    m_bMapShowLives = 0;
  }
  if (v < 192) m_bTestResetVar = 1;
  if (v < 193) {
    InsertTerm(m_strTerm, 22, "リトライ");
    InsertTerm(m_strTerm, 23, "マップへ戻る");
  }
  if (v < 201) InsertValue<uint8_t>(m_bbStock, kStockCount, 14, 0);
  if (v < 202) m_bbBgmLoop.assign(kBgmCount, 1);
  if (v < 205) m_nFont = 60;
  if (v < 210) InsertValue<uint8_t>(m_bbStock, kStockCount, 9, 0);
  if (v < 214) m_bOld212 = 1;
  if (v < 224) m_bStoryRetry = m_bChalRetry = 0;
  if (v < 261) m_bOld260 = 1;
  if (v < 272) m_bDeathEffectByCmd = 0;
  if (v < 286) {
    // The new first entry moves VSync from 2 to 3, where the next test looks for it.
    InsertIniNumber(m_vIniOption, 0, "Direct3D", 1);
    // VSync 3 and more meant nothing any longer.
    if (static_cast<int32_t>(m_vIniOption[3].m_nDefault) >= 3) m_vIniOption[3].m_nDefault = 2;
  }
  if (v < 287) m_bInvincibleEffect = 0;
  // Needs the step for 187 done: a file older than that has just had its format set to 0 and so
  // gets 1 here.
  if (v < 289) m_bColorAnim = m_nBmpFormat == 0 ? 1 : 0;
  if (v < 501) m_bbStockReset.assign(kStockCount, 0);
  if (v < 515) m_nInvincibleSpeed = 16;
  if (v < 567) InsertIniNumber(m_vIniOption, 4, "DD_VideoStretch", 0);
  if (v < 568) {
    // These two go in front of DD_VideoStretch, which moves from 4 to 6.
    InsertIniNumber(m_vIniOption, 4, "D3D_FontCache", 0);
    InsertIniNumber(m_vIniOption, 5, "DD_FontCache", 1);
  }
  if (v < 587) {
    m_vStatus.resize(kStatusCount);
    for (size_t i : {2, 3}) {
      m_vStatus[i].m_nBarLimit = 33;
      m_vStatus[i].m_nBarUnit = 1;  // percent
    }
  }
  if (v < 670) {
    m_nBpp0D3D = 0;
    m_nBpp0DD = 2;
  }
  if (v < 672) SetIniNumber(m_vIniOption, 9, "English", 0);
  if (v < 756) InsertTerm(m_strTerm, 22, "マップへ戻る");
  if (v < 757) m_bStoryToMap = 0;
  if (v < 821) m_bNewGameSelect = 0;
  if (v < 838) m_bSpacePause = 1;
  if (v < 842) SetIniNumber(m_vIniOption, 10, "Midi_DirectMusic", 1);
  if (v < 855) m_nCharaDrawType = 1;
  for (const cCompatSwitch& sw : kCompatSwitch) {
    // A switch is touched only for files older than its dwFrom; it becomes 1 for versions from
    // dwOnFrom to dwOnTo, both included, and 0 otherwise. If these were 800, 600 and 700, version
    // 650 would give 1, 750 would give 0 and 800 would keep the stored value.
    if (v < sw.dwFrom) this->*sw.pMember = v >= sw.dwOnFrom && v <= sw.dwOnTo ? 1 : 0;
  }
}
