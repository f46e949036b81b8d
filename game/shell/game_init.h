// The game's start-up and shut-down, each an ordered table of named steps
// (game_init_win.cpp). GameInit runs the start-up steps on the main thread
// once the main window exists and stops at the first that fails; GameEnd
// runs every release step, each of which passes over what was never made,
// so it is safe after a start-up that stopped anywhere.
//
// Each step is a function of the file that does its work. This header
// declares them all, in table order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What GameInit was given, shared by its steps.
struct cStartArgs {
  std::string strCmdLine;  // the command tail, empty when there is none
  int nCmdShow = 0;        // the show command; step 20 may change it
  void* hWnd = nullptr;    // the main window (owner of the start-up's boxes)
  // "System.ini" left the back end to the player: the choice of step 11
  // came from "user_data\\Boot.dat" (or its question).
  bool bDrawModeAsked = false;
};

struct cGameInitStep {
  const char* pName;
  bool (*pfnRun)(cStartArgs& args);
};

struct cGameEndStep {
  const char* pName;
  void (*pfnRun)();
};

// Runs the steps in order: true when every one succeeded; stops at the
// first that fails, whose name ends the report (unless the player called
// the start off).
bool RunInitSteps(const cGameInitStep* pSteps, size_t nCount, cStartArgs& args);

// The program's own tables (game_init_win.cpp).
extern const cGameInitStep g_GameInitSteps[];
extern const size_t g_nGameInitSteps;
extern const cGameEndStep g_GameEndSteps[];
extern const size_t g_nGameEndSteps;

// Start-up with the program's table, or with another one (tests).
bool GameInit(const char* pCmdLine, int nCmdShow);
bool GameInit(const char* pCmdLine, int nCmdShow, const cGameInitStep* pSteps, size_t nCount);
void GameEnd();

// --- Start-up flags, read by the rest of the game ---------------------------

// 1 when the editor started the game for a test play (show command SW_SHOW).
extern int g_bFromEditor;
// 1 when a single stage file is played ("FreeStage" or the command line).
extern int g_bFreeStage;
// 1 when that stage is the project's opening: the title menu follows it.
extern int g_bFreeStageBoot;
// 1 window, 0 full screen, as the screen-mode step settles it.
extern int g_bWindowMode;
// The colour depth handed to the display (8, 16 or 32).
extern int g_nScreenBpp;
// DirectDraw: present by copying the back buffer instead of flipping.
extern int g_bNoFlip;
// The player called the start off (the drawing-mode question's Cancel):
// the failed start is no failure of the program.
extern int g_bStartCancelled;
// Set just before the game thread starts; the window paints and keeps its
// placement only from then on.
extern uint8_t g_bLoopStarted;

// --- Start-up steps, in table order -----------------------------------------
// Portable steps live in game_init.cpp, Windows ones in game_init_win.cpp.

bool InitTimerAndRandom(cStartArgs& args);       // 1: 1 ms timer, random seed
bool InitSerializer(cStartArgs& args);           // 2: version, CR stripping, load messages, stage rules
bool InitArrangeParams(cStartArgs& args);        // 3: the arrangeable command parameters
bool InitDataFolder(cStartArgs& args);           // 4: "data" from "default"
bool InitFolders(cStartArgs& args);              // 5: the project's folders
bool InitFrameStamp(cStartArgs& args);           // 6: the frame timer's stamp
bool LoadDatabases(cStartArgs& args);            // 7: the ten databases
bool BuildDatabaseTables(cStartArgs& args);      // 8: run-time tables of the databases
bool LoadSystemData(cStartArgs& args);           // 9: "data\\System.dat"
bool LoadSystemIni(cStartArgs& args);            // 10: "System.ini"
bool ChooseDrawingMode(cStartArgs& args);        // 11: Direct3D or DirectDraw
bool ApplyCommandLineStage(cStartArgs& args);    // 12: the editor's stage path
bool InitSceneConstants(cStartArgs& args);       // 13: frame rate and fade steps
bool InitInputRepeat(cStartArgs& args);          // 14: key repeat of the input records
bool ChooseScreenMode(cStartArgs& args);         // 15: D3DX at hand, window or full screen, depth
bool BindMainWindow(cStartArgs& args);           // 16: common controls, window, title
bool LimitVideoStretch(cStartArgs& args);        // 17: no stretching at 8 bits
bool InitDisplay(cStartArgs& args);              // 18: DDInit with its fall-back
bool InitTextureErrorText(cStartArgs& args);     // 19: texture failure text, mirrors
bool RestoreWindowPlacement(cStartArgs& args);   // 20: "user_data\\Window.dat"
bool ShowMainWindow(cStartArgs& args);           // 21: the window appears
bool ReportDisplay(cStartArgs& args);            // 22: the display report
bool LoadPalette(cStartArgs& args);              // 23: palette and transparent colour
bool ChoosePresentMode(cStartArgs& args);        // 24: flip or copy
bool ShowLoadingPicture(cStartArgs& args);       // 25: "bmp\\Loading.bmp"
bool LoadStartSurfaces(cStartArgs& args);        // 26: the first off-screen pictures
bool CreateGameFonts(cStartArgs& args);          // 27: fonts and digit surfaces
bool ResetInputRecords(cStartArgs& args);        // 28: every input record cleared
bool LoadKeyConfiguration(cStartArgs& args);     // 29: "user_data\\KeyConfig.dat"
bool LoadPlayerOptions(cStartArgs& args);        // 30: "user_data\\Option.dat"
bool LoadStartPaletteVariant(cStartArgs& args);  // 31: palette variant at 8 bits
bool ChooseMidiDevice(cStartArgs& args);         // 32: no DirectMusic in full screen
bool StartMusic(cStartArgs& args);               // 33: the music manager
bool BuildSoundTable(cStartArgs& args);          // 34: the sound-effect table
bool InitSoundEffects(cStartArgs& args);         // 35: DirectSound and the effects
bool LoadWorldMapAndPalette(cStartArgs& args);   // 36: world map, common palette
bool ResetProgressAtStart(cStartArgs& args);     // 37: a new game's progress
bool StartFreeStage(cStartArgs& args);           // 38: the single stage to play
bool FinishStart(cStartArgs& args);              // 39: the game can run

// Step 38 in two: LocateFreeStage settles "FreeStage" on the newest version
// of its file and sets the free-stage flags: true when there is a stage to
// play (a missing one is reported and cleared). OpenFreeStage then opens it
// and makes its play the first scene.
bool LocateFreeStage();
bool OpenFreeStage(cStartArgs& args);

// --- Release steps, in table order ------------------------------------------

void ReportFontCaches();      // 1: glyph counts of the font caches
void EndTimerPeriod();        // 2: the 1 ms timer
void ReleaseSoundEffects();   // 3: DirectSound
void EndMusic();              // 4: the music manager
void ReleaseScenes();         // 5: every scene object
void ReleaseFonts();          // 6: the three fonts
void ReleaseDigitSurfaces();  // 7: the three digit surfaces
void ReleaseDisplay();        // 8: the display
void RemoveHookAndIcon();     // 9: keyboard hook, program icon
