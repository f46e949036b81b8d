// A command: one step of a flow (wait, move, shoot, show a message, change
// a status ...). The set and kind stored in it pick its row of the kind
// tables; most kinds keep their settings in the integer parameters, the
// movement kinds in a movement part, the shot, sword and summon kinds in a
// shot part, and "フローの操作" in an optional condition list. Item kind 1
// "フローの変更" carries flows of its own.
//
// A part is owned by its command alone: copying a command copies the parts,
// never the pointers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/cond.h"
#include "data_model/ed_move.h"
#include "data_model/ed_shot.h"
#include "data_model/plt_sizes.h"
#include "data_model/serial.h"

class cEdFlow;

class cEdCmd : public cSerial {
 public:
  SERIAL_RECORD(cEdCmd)
  cEdCmd();
  cEdCmd(const cEdCmd& other);
  cEdCmd& operator=(const cEdCmd& other);
  // A moved command takes its parts along.
  cEdCmd(cEdCmd&& other) noexcept;
  cEdCmd& operator=(cEdCmd&& other) noexcept;
  ~cEdCmd() override;

  // Clear, no parts, the sound flag on; parameters and flows stay.
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  // Normalises the command: a set or kind outside the tables becomes kind 0
  // (with a report line), the parameters get the kind's count, a kind that
  // needs a movement or shot part gets a default one, database references
  // outside their lists are reset; then the command's own flows.
  void Validate();
  // Resets references into the block, character and item palettes that lie
  // outside the common (palette choice "common") or stage palette; then the
  // command's own flows.
  void ValidateSub(const cPltSizes& common, const cPltSizes& stage);

  // Each replaces the part by a new one with its defaults.
  void NewEdMove();
  void NewEdShot();
  void NewCondList();
  // The held part, or null; they never create one.
  cEdMove* GetMove() { return m_spMove.get(); }
  const cEdMove* GetMove() const { return m_spMove.get(); }
  cEdShot* GetShot() { return m_spShot.get(); }
  const cEdShot* GetShot() const { return m_spShot.get(); }
  cCondList* GetCondList() { return m_spCondList.get(); }
  const cCondList* GetCondList() const { return m_spCondList.get(); }

  // The kind's row, or null for a set or kind outside the tables.
  const cCmdKind* Kind() const { return CmdKindAt(m_bySet, m_cKind); }
  // The character kind this command behaves as (-1: none, see CharaKindOf).
  int CharaKind() const { return CharaKindOf(m_bySet, m_cKind); }
  // Parameter i, or 0 when the command has fewer parameters.
  int32_t Param(int nIndex) const;

  bool operator==(const cEdCmd& other) const;
  bool operator!=(const cEdCmd& other) const { return !(*this == other); }

  // The numbers lie together, before the text, so that a command, of which
  // a stage holds very many, has no gaps.
  uint8_t m_bySet = 0;  // eCmdSet
  int8_t m_cKind = 0;
  uint16_t m_wTime = 0;  // 1/10 s
  int16_t m_sTimeClone = 0;
  uint8_t m_bParallel = 0;
  uint16_t m_wSound = 0;  // Sound index, 0 none
  uint8_t m_bSoundInScreen = 1;
  uint16_t m_wAnime = 0;  // Anime index, 0 keeps the current one
  std::string m_strText;  // message, stage path or program text

  std::vector<int32_t> m_nnParam;
  std::shared_ptr<cEdMove> m_spMove;
  std::shared_ptr<cEdShot> m_spShot;
  std::shared_ptr<cCondList> m_spCondList;
  std::vector<cEdFlow> m_vFlow;

 private:
  void Swap(cEdCmd& other) noexcept;
  bool IsCharaKind(int nCharaKind) const;
  void SetParam(int nIndex, int32_t nValue);
  void AddParam(int nIndex, int32_t nAdd);
  void ResizeParam(int nCount) { m_nnParam.resize(static_cast<size_t>(nCount)); }
  void OpenParamSlot(int nIndex);
  void Upgrade(uint32_t dwFileVersion);
  void UpgradeStatusIndexes(int32_t nFrom, int32_t nOtherList, int32_t nStep);
  void ValidateKind();
  void ValidateDatabaseRefs(int nCharaKind);
};

// The total time of a sword type's swing in 1/10 s, capped at 9999; 0 for an
// index outside the SwordType database.
uint16_t SwordTime(int nSwordType);
