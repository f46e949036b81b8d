/*
 * Runs a scene's phases one per frame and turns a text thrown during set-up into a logged close.
 * It also fills input record 0, which the frame step writes before the scene's update reads it.
 */
#include "game/shell/scene.h"

#include "base/guarded_access.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/objects/key_config.h"

namespace {
const uint16_t kOneShotButtons = 3;  // buttons 1 and 2
}  // namespace

void cScene::RunPhase(bool bMenuInput) {
  if (bMenuInput) {
    cInput& input = PlayerInput(g_vInput);
    input.ApplyKeyRepeat();
    input.LatchButtons(kOneShotButtons);
  }
  if (m_nPhase == -1) {
    RunCatchingText([this] { Enter(); });
    // Set even when Enter threw, so set-up is not tried again while the close is under way; a
    // phase chosen inside Enter is overwritten.
    m_nPhase = 0;
  }
  if (m_nPhase < 0 || static_cast<size_t>(m_nPhase) >= m_vPhases.size()) return;
  (this->*m_vPhases[static_cast<size_t>(m_nPhase)])();
}

void CatchToClose(const char* pText) {
  if (ErrLogIsOn()) ErrLog(pText);
  PlatformCloseMainWindow(true);
}

cInput& PlayerInput(std::vector<cInput>& vInputs) {
  if (vInputs.empty()) {
    GuardedAccessFailed('V', 0, 0, static_cast<int>(sizeof(cInput)), eCloseHow::Post);
    // The caller gets a reference, so a record must exist even while the game is closing.
    vInputs.emplace_back();
  }
  return vInputs[0];
}

void GetInput(std::vector<cInput>& vInputs) {
  cInput& input = PlayerInput(vInputs);
  if (g_KeyConfig.m_bInUse)
    input.ReadConfiguredKeys(InputDevices(), 1, 60);
  else
    input.ReadDefaultKeys(InputDevices(), 0, 3, 60);
}
