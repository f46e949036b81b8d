// Start-up step 8: the run-time tables the game derives from the databases
// once they are loaded, before the game loop starts.
#include "game/objects/effect_state.h"
#include "game/objects/seq_tables.h"
#include "game/shell/game_init.h"

bool BuildDatabaseTables(cStartArgs&) {
  MakeEffectWorkCopies();
  BuildAnimeSeqList(g_AnimeSeqList);
  BuildEffectSeqList(g_EffectSeqList);
  BuildCharaEffectStates(g_CharaEffectFwd, g_CharaEffectRev);
  BuildScrEffectStates(g_ScrEffectFwd, g_ScrEffectRev);
  return true;
}
