// Flows: the behaviours of characters and items. A flow runs its commands
// when its trigger occurs and its basic conditions and key conditions hold.
// Flows live in the character and item entries and in commands of the item
// kind "フローの変更", whose commands may carry flows again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/cond.h"
#include "data_model/ed_cmd.h"
#include "data_model/label_table.h"
#include "data_model/serial.h"

// Which keys must be pressed or released for a flow to run.
class cEdKeyCond : public cSerial {
 public:
  SERIAL_RECORD(cEdKeyCond)
  static const int kKeyNum = 19;

  cEdKeyCond();
  // Clear, then 19 keys, none tested.
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  bool operator==(const cEdKeyCond& other) const;
  bool operator!=(const cEdKeyCond& other) const { return !(*this == other); }

  uint8_t m_bDirFront = 0;  // arrow keys relative to the facing
  uint16_t m_wTimeMin = 0;  // press time of the "押" keys, 1/60 s
  uint16_t m_wTimeMax = 0;
  uint8_t m_bTimeOpen = 0;       // no upper limit
  uint8_t m_byJudge = 0;         // g_strKeyJudge
  std::vector<uint8_t> m_byKey;  // g_strKeyState per key (g_strKeyName)
};

class cEdFlow : public cSerial {
 public:
  SERIAL_RECORD(cEdFlow)
  cEdFlow();
  cEdFlow(const cEdFlow&) = default;
  cEdFlow(cEdFlow&&) = default;
  // A copy keeps the flow's arrays and the commands in them (AssignKeeping),
  // which then reuse what they hold.
  cEdFlow& operator=(const cEdFlow& other);
  cEdFlow& operator=(cEdFlow&&) = default;
  // Clear, then the key ease 3; the arrays stay.
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;
  // Every command's Validate.
  void Validate();
  // Every command's ValidateSub.
  void ValidateSub(const cPltSizes& common, const cPltSizes& stage);

  bool operator==(const cEdFlow& other) const;
  bool operator!=(const cEdFlow& other) const { return !(*this == other); }

  // How the game reads flows (both 0 in the editor): the game empties the
  // memos and drops the flows marked "テストプレイ専用", unless it keeps
  // them for a test play started by the editor.
  static uint32_t m_bGameReader;
  static uint32_t m_bKeepTestFlows;

  std::string m_strMemo;
  uint8_t m_byId = 0;     // g_strFlowId
  uint8_t m_byGroup = 0;  // g_strFlowGroup
  uint8_t m_bTestOnly = 0;
  uint8_t m_byCondMode = 0;  // g_strCondMode
  uint8_t m_bCondOnce = 0;
  int8_t m_cTrigger = 0;  // g_strFlowTrigger
  uint8_t m_bTargetInvolved = 0;
  uint8_t m_byTargetNo = 0;  // g_strTargetNo
  uint8_t m_byKeyEase = 3;
  uint8_t m_bKeyRepeat = 0;

  std::vector<cCond> m_vCond;
  std::vector<cEdKeyCond> m_vKeyCond;
  std::vector<cEdCmd> m_vCmd;

 private:
  void Upgrade(uint32_t dwFileVersion);
  // A trigger outside the table becomes the nearest one in it.
  void FitTrigger();
};

// Called right after a flow array was read: when the game reads without
// keeping them, removes the flows marked "テストプレイ専用"; otherwise
// (always in the editor) leaves the array alone.
void RemoveTestFlows(std::vector<cEdFlow>& vFlow);

extern const cLabelTable g_strFlowTrigger;
extern const cLabelTable g_strFlowId;     // "-", "A" .. "Z"
extern const cLabelTable g_strFlowIdAll;  // "全て", "A" .. "Z"
extern const cLabelTable g_strFlowGroup;  // "-", "a" .. "z"
extern const cLabelTable g_strKeyJudge;
extern const cLabelTable g_strKeyState;
extern const cLabelTable g_strKeyName;  // the 19 keys of a key condition
