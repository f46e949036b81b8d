// The editor's own settings ("e_data\\EditConfig.dat"): the last stage, the
// placement of its windows, the choices of the new-stage dialog and the
// settings of several editors and tools.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data_model/label_table.h"
#include "data_model/serial.h"
#include "data_model/window_pos.h"

// The windows whose placement is kept, in file order.
enum : int {
  kWndStageEdit = 0,
  kWndCommonBlock,
  kWndStageBlock,
  kWndCommonChara,
  kWndStageChara,
  kWndCommonItem,
  kWndStageItem,
  kWndCharaGroup,
  kWndWorldMap,
  kWndWorldChip,
  kWndWorldEvent,
  kWndPosCount
};

// The palette choices of the new-stage dialog, the values of m_nPltSource.
extern const cLabelTable g_strPltSource;

class cEditConfig : public cSerial {
 public:
  SERIAL_RECORD(cEditConfig)
  cEditConfig() { Defaults(); }
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;
  void Init();

  std::string m_strLastStage;  // the stage open at the last shut-down
  std::string m_strNewStage;   // template of the new-stage dialog
  int32_t m_nPltSource = 0;    // g_strPltSource
  std::string m_strPltFile;    // stage palette file of choice 3
  int32_t m_nBlockPage = 0;    // last page of the block data editor
  int32_t m_nCharaPage = 0;
  int32_t m_nItemPage = 0;
  int32_t m_nExpandWidth = 0;      // 0 right, 1 left
  int32_t m_nExpandHeight = 0;     // 0 down, 1 up
  int32_t m_bEditPlacedEvent = 0;  // world map event palette
  int32_t m_bEditBeforePlace = 0;
  int32_t m_bNumberWorlds = 0;
  int32_t m_bConvTrans = 0;       // bitmap converter
  int32_t m_nConvTransColor = 0;  // 0 to 255
  int32_t m_bConvReplaceLine = 0;
  int32_t m_nConvLineIn = 0;
  int32_t m_nConvLineOut = 0;    // 10 to 15 are the line colours
  int32_t m_bConvOverwrite = 0;  // write over the input file
  std::string m_strConvFolder;
  std::array<cWindowPos, kWndPosCount> m_vWndPos;

 private:
  void Defaults();
  // The palette windows of one kind open and close together: the common
  // ones follow the common block palette, the stage ones the stage block
  // palette.
  void ShareShowFlags();
};
