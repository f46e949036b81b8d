/*
 * Stands in for real players on native builds: calls have no effect, and those with a result
 * return 1, so callers carry on as after success.
 */
#include "framework/sound/sound_preview.h"

namespace {

// Native builds have no players.
class cSilentPreview : public iSoundPreview {
 public:
  int SetMusicSlot(int, const char*, uint32_t) override { return 1; }
  int PlayMusic(int, int, uint32_t, uint32_t) override { return 1; }
  void StopMusic() override {}
  int PlayWave(void*, int, const char*, uint32_t) override { return 1; }
};

}  // namespace

iSoundPreview& ProgramSoundPreview() {
  static cSilentPreview preview;
  return preview;
}
