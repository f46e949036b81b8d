/*
 * Defines the label tables and the reset and storage of map chips, events and event pages. An
 * event writes its own fields first and its pages after them as a list, and reading follows the
 * same order. The field lists fix the file layout, with later additions registered only from the
 * version that brought them.
 */
#include "data_model/world_event.h"

namespace {
const char* const kWorldEntryType[] = {"ワールド", "道", "壁", ""};
const char* const kWorldGameClear[] = {"しない", "2周目へ突入", "タイトルへ戻る", ""};
}  // namespace

const cLabelTable g_strWorldEntryType(kWorldEntryType);
const cLabelTable g_strWorldGameClear(kWorldGameClear);

cWorldChip::cWorldChip() {
  Init();
}

void cWorldChip::Init() {
  Clear();
}

void cWorldChip::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nReserved);
  RegistInt(&m_bBlock);
  RegistInt(&m_nGraphic);
  RegistStr(&m_strName);
  RegistStr(&m_strReserved);
}

cEdWorldEntry::cEdWorldEntry() {
  Init();
}

void cEdWorldEntry::Init() {
  Clear();
  // Comes after Clear() so that the reset cannot undo it.
  m_nVarVar = 1;
}

void cEdWorldEntry::Regist(uint32_t dwVersion) {
  ResetRegist();
  RegistInt(&m_nType);
  RegistInt(&m_nGraphic);
  RegistInt(&m_nWorldNo);
  RegistInt(&m_bPassable);
  RegistInt(&m_bReplayable);
  RegistInt(&m_nGameClear);
  RegistInt(&m_nCondWorld);
  RegistInt(&m_nCondVar);
  RegistInt(&m_nCondValue);
  RegistInt(&m_nCondOp);
  if (dwVersion >= 209) RegistInt(&m_nCondScore);
  if (dwVersion >= 758) {
    RegistInt(&m_bVariation);
    RegistInt(&m_nVarVar);
    RegistInt(&m_nVarValue);
  }
  RegistStr(&m_strWorldName);
  RegistStr(&m_strStartStage);
}

void cEdWorldEntry::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  // Such a file stores no score, so a value left in a reused object is dropped.
  if (cSerial::m_dwReadVersion < 209) m_nCondScore = 0;
}

void cEdWorldEntry::Write(cSerialFile* fp) {
  cSerial::Write(fp);
}

cEdWorldEvent::cEdWorldEvent() {
  Init();
}

void cEdWorldEvent::Init() {
  Clear();
  m_vEntry.assign(1, cEdWorldEntry());
}

void cEdWorldEvent::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nX);
  RegistInt(&m_nY);
  RegistStr(&m_strName);
}

void cEdWorldEvent::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  // The pages come after the fields in the file, so they are not read once the fields have failed;
  // the old pages stay.
  if (fp->IsBad()) return;
  ReadVector(m_vEntry, fp);
}

void cEdWorldEvent::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  WriteVector(m_vEntry, fp);
}
