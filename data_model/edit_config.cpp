/*
 * Loads and saves the editor's settings. Regist lists the plain members in file order for a given
 * version, and the window placements follow them as a separate array. Read and Write both level
 * the show flags of the palette windows, so a following window's own flag is not kept.
 */
#include "data_model/edit_config.h"

#include "data_model/data_path.h"

namespace {

// The position is the value of m_nPltSource, which is stored in the file, so the order must stay;
// the default 1 picks "データなし".
const char* const kPltSource[] = {"上記ステージのパレットをそのまま使用", "データなし",
                                  "コモンパレットをコピー", "ステージパレットファイルからコピー", ""};

}  // namespace

const cLabelTable g_strPltSource(kPltSource);

// Fields that the class does not keep are registered to shared dummies so that the fields after
// them still line up: version 130 has one extra string, version 129 none.
void cEditConfig::Regist(uint32_t dwVersion) {
  ResetRegist();
  if (dwVersion < 129) RegistStr(&g_strSerialDummy);
  if (dwVersion >= 73) RegistStr(&m_strLastStage);
  if (dwVersion >= 288 && dwVersion <= 783) {
    RegistInt(&g_dwSerialDummy);
    RegistInt(&g_dwSerialDummy);
  }
  if (dwVersion >= 130) {
    RegistStr(&m_strNewStage);
    RegistInt(&m_nPltSource);
    RegistStr(&m_strPltFile);
  }
  if (dwVersion >= 95) {
    RegistInt(&m_nBlockPage);
    RegistInt(&m_nCharaPage);
    RegistInt(&m_nItemPage);
  }
  if (dwVersion >= 198) {
    RegistInt(&m_nExpandWidth);
    RegistInt(&m_nExpandHeight);
  }
  if (dwVersion == 130) RegistStr(&g_strSerialDummy);
  RegistInt(&m_bEditPlacedEvent);
  RegistInt(&m_bEditBeforePlace);
  RegistInt(&m_bNumberWorlds);
  RegistInt(&m_bConvTrans);
  RegistInt(&m_nConvTransColor);
  if (dwVersion >= 87) {
    RegistInt(&m_bConvReplaceLine);
    RegistInt(&m_nConvLineIn);
    RegistInt(&m_nConvLineOut);
  }
  RegistInt(&m_bConvOverwrite);
  RegistStr(&m_strConvFolder);
}

void cEditConfig::Defaults() {
  m_strNewStage = g_DataPath[kPathDefaultStage];
  m_nPltSource = 1;
  m_bEditBeforePlace = 1;
  m_bNumberWorlds = 1;
  m_bConvTrans = 1;
  m_nConvLineIn = 1;
  m_nConvLineOut = 15;
  m_strConvFolder = "bmp\\convert";
}

void cEditConfig::Init() {
  // Clear must come first, as Defaults leaves the members it does not name untouched.
  Clear();
  Defaults();
  for (cWindowPos& pos : m_vWndPos) pos.Init();
}

// The order matters: each item flag is copied from the character flag, which must already hold the
// block's.
void cEditConfig::ShareShowFlags() {
  m_vWndPos[kWndCommonChara].m_bShow = m_vWndPos[kWndCommonBlock].m_bShow;
  m_vWndPos[kWndCommonItem].m_bShow = m_vWndPos[kWndCommonChara].m_bShow;
  m_vWndPos[kWndStageChara].m_bShow = m_vWndPos[kWndStageBlock].m_bShow;
  m_vWndPos[kWndStageItem].m_bShow = m_vWndPos[kWndStageChara].m_bShow;
}

void cEditConfig::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  if (m_dwReadVersion >= 130) {
    for (cWindowPos& pos : m_vWndPos) {
      pos.Read(fp);
      if (fp->IsBad()) return;
    }
  }
  // Regist lists these two only from 198 on, so an older file cannot supply them.
  if (m_dwReadVersion < 198) {
    m_nExpandWidth = 0;
    m_nExpandHeight = 0;
  }
  ShareShowFlags();
}

void cEditConfig::Write(cSerialFile* fp) {
  ShareShowFlags();
  cSerial::Write(fp);
  for (cWindowPos& pos : m_vWndPos) pos.Write(fp);
}
