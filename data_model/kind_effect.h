// Character effects and screen effects of the database: a transformation of
// a character's picture or of the whole screen, chosen by kind (a row of the
// kind tables in effect_kind.h) with up to five parameters.
#pragma once

#include <cstdint>
#include <string>

#include "data_model/effect_kind.h"
#include "data_model/serial.h"

class cCharaEffect : public cSerial {
 public:
  SERIAL_RECORD(cCharaEffect)
  cCharaEffect();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  // A kind outside the kind table becomes 0, "none": the game draws through
  // a table indexed by the kind.
  void Validate();

  uint32_t m_nKind = 1;                                   // 0 none, else a row of g_CharaEffectParam
  int32_t m_nParam[kEffectParamCount] = {0, 0, 0, 0, 0};  // signed; meaning by kind
  std::string m_strName;
};

class cScrEffect : public cSerial {
 public:
  SERIAL_RECORD(cScrEffect)
  cScrEffect();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  // A kind outside the kind table becomes 0, "none".
  void Validate();

  uint32_t m_nKind = 1;                                   // 0 none, else a row of g_ScrEffectParam
  int32_t m_nParam[kEffectParamCount] = {0, 0, 0, 0, 0};  // signed; meaning by kind
  std::string m_strName;
};
