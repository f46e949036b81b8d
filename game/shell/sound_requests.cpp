#include "game/shell/sound_requests.h"

#include "data_model/system_items.h"
#include "game/graphics/sound_table.h"

int PlaySE(int nSound) {
  return g_pSoundSink != nullptr ? g_pSoundSink->PlaySE(nSound) : 0;
}

void PlayDbSE(int nEntry) {
  const int16_t nDb = static_cast<int16_t>(nEntry);
  // Entry 0 is "no sound"; a negative one would reach the built-in sounds.
  if (nDb <= 0) return;
  PlaySE(nDb + kDbSoundBase);
}

int CountEnabledCmds(const std::vector<cCmd>& vCmd) {
  int n = 0;
  for (const cCmd& cmd : vCmd) n += cmd.m_bEnable != 0 ? 1 : 0;
  return n;
}
