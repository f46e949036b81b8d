/*
 * Defines the scenes' shared choices, starting as story mode at the title scene.
 */
#include "game/shell/scene_state.h"

int32_t g_nGameMode = kModeStory;
int32_t g_nTitleChoice = 0;
int32_t g_bRankingOn = 0;
int32_t g_nSceneCurrent = kSceneTitle;
int32_t g_nScenePrevious = kSceneTitle;
