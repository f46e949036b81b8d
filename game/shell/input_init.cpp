// The start-up steps of the input records and of the player's files read
// with them: the key configuration and the options.
#include "data_model/data_path.h"
#include "game/objects/input.h"
#include "game/objects/key_config.h"
#include "game/records/game_option.h"
#include "game/shell/game_init.h"

bool InitInputRepeat(cStartArgs&) {
  for (cInput& input : g_vInput) input.SetRepeat(18, 6);
  return true;
}

bool ResetInputRecords(cStartArgs&) {
  for (cInput& input : g_vInput) input.InitPadBits();
  return true;
}

// The player's file, or the defaults when there is none.
bool LoadKeyConfiguration(cStartArgs&) {
  if (!LoadKeyConfig(g_DataPath[kPathKeyConfig], g_KeyConfig)) KeyConfigDefault(g_KeyConfig);
  return true;
}

// The player's options; without a readable file the defaults stay.
bool LoadPlayerOptions(cStartArgs&) {
  g_GameOption.Load(g_DataPath[kPathOption]);
  return true;
}
