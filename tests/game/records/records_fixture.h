// What the record tests share: a fresh project folder with the player's
// folders and a report, every global the records read at its defaults, and
// record bytes in memory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "game/records/save_data.h"
#include "game/records/save_slot.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(cSerial::kVersion, 0);
    ReportCreate("report.txt");
    CreateFolders(g_strProjectFolder);
    ResetGlobals();
  }
  void TearDown() override { ResetGlobals(); }
  static void ResetGlobals() {
    g_SystemData = cSystemData();
    g_WorldMap = cEdWorldMap();
    g_SaveData = cSaveData();
    g_vSlotList.assign(cSaveData::kSlotCount, cSlotEntry());
  }
  TempDir dir_;
};

// The bytes a record writes.
inline std::string Written(cSerial& r) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  r.Write(fp.get());
  return fp->Bytes();
}

// Reads a record from the bytes after a file's header, as a file of that
// version; true when they were read whole without fault.
inline bool ReadAs(cSerial& r, const std::string& body, uint32_t dwVersion) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(body.data(), body.size()));
  cSerial::m_dwReadVersion = dwVersion;
  r.Read(fp.get());
  return !fp->IsBad() && fp->BytesLeft() == 0;
}

}  // namespace qvtest
