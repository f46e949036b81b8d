/*
 * Gives animation frames, animations and animation sets their defaults and their stored fields by
 * file version. Regist lists a record's plain members; the Read and Write overrides handle the
 * child records after them, so both must keep that order. An animation set also has its flying
 * slots brought up to date after an old file is read.
 */
#include "data_model/anime.h"

namespace {

const char* const kSlotName[kAnimeSlotCount] = {"立ち", "立ち移動", "飛行", "飛行移動"};

}  // namespace

cAnimeFrame::cAnimeFrame() {
  Init();
}

void cAnimeFrame::Init() {
  Clear();
  m_nCell = 0;
  m_nTime = 1;
  m_bRunCmd = 0;
}

void cAnimeFrame::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nCell);
  RegistInt(&m_nTime);
  RegistInt(&m_bRunCmd);
}

cAnime::cAnime() {
  Init();
}

void cAnime::Init() {
  Clear();
  m_wSampleNo = 0;
  m_bySampleKind = 1;
  m_wSampleCell = 0;
  m_strName.clear();
  // A new animation holds one default frame rather than none.
  m_vFrame.assign(1, cAnimeFrame());
}

void cAnime::Regist(uint32_t dwVersion) {
  ResetRegist();
  if (dwVersion >= 55) {
    RegistShort(&m_wSampleNo);
    RegistByte(&m_bySampleKind);
    RegistShort(&m_wSampleCell);
  }
  RegistStr(&m_strName);
}

void cAnime::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  ReadVector(m_vFrame, fp);
}

void cAnime::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  WriteVector(m_vFrame, fp);
}

cAnimeSet::cAnimeSet() {
  Init();
}

void cAnimeSet::Init() {
  Clear();
  m_nInvincibleShift = 4;
  m_nBlockShift = 8;
  m_nFlyShift = 0;
  m_strName.clear();
  m_vAnime.assign(kAnimeSlotCount, cAnime());
  for (int i = 0; i < kAnimeSlotCount; ++i) m_vAnime[i].m_strName = kSlotName[i];
}

void cAnimeSet::Regist(uint32_t dwVersion) {
  ResetRegist();
  RegistInt(&m_nInvincibleShift);
  RegistInt(&m_nBlockShift);
  if (dwVersion >= 119) RegistInt(&m_nFlyShift);
  RegistStr(&m_strName);
}

void cAnimeSet::Read(cSerialFile* fp) {
  // Taken before the base read, so that the checks below use the version this set was read with.
  const uint32_t dwFileVersion = m_dwReadVersion;
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  ReadVector(m_vAnime, fp);
  if (fp->IsBad()) return;
  // Sets before 119 had no flying slots; before 128 those slots carried
  // other names.
  if (dwFileVersion < 119) m_vAnime.resize(kAnimeSlotCount);
  // A version 120 set keeps its flying animations and only has both names replaced; the resize
  // makes sure that the two indexes exist.
  if (dwFileVersion < 128) {
    m_vAnime.resize(kAnimeSlotCount);
    m_vAnime[kAnimeFly].m_strName = kSlotName[kAnimeFly];
    m_vAnime[kAnimeFlyMove].m_strName = kSlotName[kAnimeFlyMove];
  }
}

void cAnimeSet::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  WriteVector(m_vAnime, fp);
}
