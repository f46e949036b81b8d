#include "framework/sound/sound_preview.h"

namespace {

iSoundPreview* g_pPreview = nullptr;

}  // namespace

// The program's own players (sound_preview_win.cpp; natively silent ones).
iSoundPreview& ProgramSoundPreview();

iSoundPreview& SoundPreview() {
  return g_pPreview != nullptr ? *g_pPreview : ProgramSoundPreview();
}

iSoundPreview* SetSoundPreview(iSoundPreview* pPreview) {
  iSoundPreview* pOld = g_pPreview;
  g_pPreview = pPreview;
  return pOld;
}
