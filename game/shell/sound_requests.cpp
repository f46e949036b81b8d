#include "game/shell/sound_requests.h"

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
