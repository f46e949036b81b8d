// What the title menu and the start-up choose for the scenes: the game
// mode, the title entry, the ranking switch, and the scene the scene
// manager starts with and the one it came from.
#pragma once

#include <cstdint>

// Game modes.
enum : int32_t { kModeStory = 0, kModeChallenge = 1, kModeFree = 2, kModeReplay = 3 };
// Scene types the start-up names.
enum : int32_t { kSceneTitle = 0, kSceneStage = 4 };
// The title entry of a free play.
const int32_t kTitleChoiceFree = 3;

extern int32_t g_nGameMode;
extern int32_t g_nTitleChoice;
// Ranking switch of the current game mode.
extern int32_t g_bRankingOn;
// The scene manager's current and previous scene (0 the title menu).
extern int32_t g_nSceneCurrent;
extern int32_t g_nScenePrevious;
