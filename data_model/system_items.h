// The element records of the system data's arrays: a status window item, the
// ranking settings of a game mode, a menu entry and a "System.ini" setting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/serial.h"

// An item of the status window.
class cSysParam : public cSerial {
 public:
  SERIAL_RECORD(cSysParam)
  cSysParam();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  uint32_t m_bShow = 0;
  uint32_t m_bShowSymbol = 0;
  std::string m_strText;
  uint32_t m_nDigits = 0;
  uint32_t m_bShowValue = 0;  // the number beside the HP and SP bars (from 204)
  uint32_t m_nBarLimit = 0;   // the bar changes colour at or below this (from 587)
  uint32_t m_nBarUnit = 0;    // 0 the value itself, 1 percent of the maximum (from 587)
};

// The ranking settings of a game mode.
class cSysFlagSet : public cSerial {
 public:
  SERIAL_RECORD(cSysFlagSet)
  // The values a ranking records: score, time left, clear time, HP, SP.
  static const size_t kItemCount = 5;

  cSysFlagSet();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  uint32_t m_bRanking = 0;
  std::vector<uint8_t> m_bbItem;
};

// A menu entry: offered in the game's menu when enabled.
class cCmd : public cSerial {
 public:
  SERIAL_RECORD(cCmd)
  cCmd();
  explicit cCmd(const std::string& strText);
  void Init();
  void Regist(uint32_t dwVersion) override;

  uint32_t m_bEnable = 0;
  std::string m_strText;
};

// A "System.ini" setting: its key and default value.
class cSysOption : public cSerial {
 public:
  SERIAL_RECORD(cSysOption)
  cSysOption();
  void Init();
  void Regist(uint32_t dwVersion) override;

  void SetNumber(const std::string& strKey, uint32_t nValue);
  void SetString(const std::string& strKey, const std::string& strValue);

  uint32_t m_bText = 0;  // 0 a number, 1 a text
  std::string m_strKey;
  uint32_t m_nDefault = 0;
  std::string m_strDefault;
};
