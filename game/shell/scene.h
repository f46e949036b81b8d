// The scenes of the game: title menu, world map, save menu, stage select,
// stage play and options. One is current at a time; it runs as a small
// state machine of phases, one phase call per frame, from its table of
// member functions: entry 0 FadeIn, then the scene's own, last Leave.
//
// A scene that cannot go on throws a text (const char* or std::string)
// from Enter or from the scene manager's Switch; it is logged and the
// game closes in order (CatchToClose) while the frame goes on.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class cInput;
class cStageWorld;

// Scene types, stored in the manager and in the scenes' phases.
enum eSceneType : int32_t {
  kSceneMenu = 0,
  kSceneWorldMap = 1,
  kSceneSave = 2,
  kSceneSelect = 3,
  kSceneStage = 4,
  kSceneOption = 5,
  kSceneTypes = 6,
};

class cScene {
 public:
  using Phase = void (cScene::*)();

  virtual ~cScene() = default;
  // One frame: the phase runner with the menu input filters.
  virtual void Update() { RunPhase(true); }
  // Set-up, called by the first update.
  virtual void Enter() {}
  // Phase 0 of every scene.
  virtual void FadeIn() {}
  // The last phase: fades out, then hands over (sets the manager's
  // m_nPrevious to its own type and m_nCurrent to m_nNext).
  virtual void Leave() {}

  // The stage play scene's world; null for the others.
  virtual cStageWorld* StageWorld() { return nullptr; }
  // The stage play scene's ranking name field, which the name entry
  // dialog edits; null for the others.
  virtual std::string* RankName() { return nullptr; }

  // The phase runner: with bMenuInput, record 0 of g_vInput first gets the
  // key repeat and buttons 1 and 2 as one one-shot group; on the first
  // call Enter runs (a text it throws goes to CatchToClose) and the phase
  // becomes 0; then the phase table's entry at the phase index runs.
  void RunPhase(bool bMenuInput);

  int32_t m_nPhase = -1;  // -1 until Enter has run
  int32_t m_nValue = 0;   // the scene's own
  std::vector<Phase> m_vPhases;
  // Frames counted in the last full second; the frame step keeps it on
  // the stage play scene, which shows it.
  int32_t m_nFps = 0;

 protected:
  // Fills the table: FadeIn, the scene's own phases, Leave.
  template <class Scene>
  void SetPhases(std::initializer_list<void (Scene::*)()> own) {
    m_vPhases.clear();
    m_vPhases.push_back(&cScene::FadeIn);
    for (auto p : own) m_vPhases.push_back(static_cast<Phase>(p));
    m_vPhases.push_back(&cScene::Leave);
  }
};

// Logs the text (error log, when on) and closes the game without a
// question.
void CatchToClose(const char* pText);

// Runs f; a text it throws goes to CatchToClose. True when nothing was thrown.
template <class F>
bool RunCatchingText(F&& f) {
  try {
    f();
    return true;
  } catch (const char* pText) {
    CatchToClose(pText);
  } catch (const std::string& str) {
    CatchToClose(str.c_str());
  }
  return false;
}

// Reads the player's input of this frame into record 0: through the key
// configuration when it is in use, else the fixed mapping of joystick 0
// and the keyboard.
void GetInput(std::vector<cInput>& vInputs);

// Record 0 of the inputs; an empty array reports the bad access, asks the
// main window to close and gains one default record.
cInput& PlayerInput(std::vector<cInput>& vInputs);
