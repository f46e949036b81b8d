// Statements of the code command as typed by an author: the first byte
// picks the compatibility switches and the lives, the rest is the text,
// run on the hero of a small stage with an enemy in its first target slot.
// Whatever the text, the statement must end (its length and nesting are
// limited), stay inside the stage's values and keep them in their ranges.
// A variable number outside its list goes through the guarded access,
// which the fuzz platform treats as handled.
#include <cstdint>
#include <string>

#include "data_model/system_data.h"
#include "game/objects/code_exec.h"
#include "game/objects/target_link.h"
#include "game/records/save_data.h"
#include "tests/support/fake_stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 1) return 0;
  g_SystemData = cSystemData();
  g_SystemData.m_bOld751 = pData[0] & 1;
  g_SystemData.m_bOld818 = (pData[0] >> 1) & 1;
  g_SystemData.m_bOld890Code = (pData[0] >> 2) & 1;
  g_SaveData = cSaveData();
  g_SaveData.m_vCommonVar.assign(cSaveData::kCommonVars, 0);
  g_SaveData.m_nLives = (pData[0] >> 3) & 1 ? kLivesInfinite : 3;

  qvtest::cFakeStage stage({
      "..........",
      ".P...E....",
      "##########",
  });
  cCharaBase& hero = *stage.m_pHero;
  cCharaBase& enemy = *stage.Charas()[1];
  hero.m_Entry.m_nHP = 50;
  hero.m_nHP = 20;
  SetTarget(hero, 0, &enemy, 0);

  const std::string strText(reinterpret_cast<const char*>(pData + 1), nSize - 1);
  ExecCode(strText, hero);
  ExecCode(strText, enemy);

  for (const cCharaBase* p : {&hero, &enemy}) {
    if (p->m_nHP < 0 || p->m_nHP > p->m_Entry.m_nHP) __builtin_trap();
    if (p->m_Entry.m_nHP < 0 || p->m_Entry.m_nHP > 999999 || p->m_Entry.m_byZ > 7) __builtin_trap();
    for (int32_t v : p->m_vVar) {
      if (v < -999999 || v > 999999) __builtin_trap();
    }
  }
  if (g_SaveData.m_nScore < 0 || g_SaveData.m_nScore > 999999) __builtin_trap();
  if (stage.m_nTimeLeft < 0 || stage.m_nTimeLeft > 999) __builtin_trap();
  if (g_SaveData.m_nLives != kLivesInfinite && (g_SaveData.m_nLives < 0 || g_SaveData.m_nLives > 99)) {
    __builtin_trap();
  }
  return 0;
}
