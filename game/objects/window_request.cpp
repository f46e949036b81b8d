/*
 * Hands out the current receiver of window requests through an atomic pointer, falling back to a
 * do-nothing object, so callers need no null check.
 */
#include "game/objects/window_request.h"

#include <atomic>

namespace {

class cNoWindow : public IGameRequests {
 public:
  void SaveReplay(int) override {}
  int LoadReplay() override { return 0; }
  void PlaySoundEffect(int) override {}
};

cNoWindow g_NoWindow;
std::atomic<IGameRequests*> g_pRequests{nullptr};

}  // namespace

IGameRequests& GameRequests() {
  IGameRequests* p = g_pRequests.load();
  return p != nullptr ? *p : g_NoWindow;
}

void SetGameRequests(IGameRequests* pRequests) {
  g_pRequests = pRequests;
}
