/*
 * Holds the display hook as an atomic pointer, not a copy, so the hook must stay alive while set.
 */
#include "framework/windows/display_hook_win.h"

#include <atomic>

namespace {
std::atomic<const cDisplayHook*> g_pDisplayHook{nullptr};
}  // namespace

const cDisplayHook* GetDisplayHook() {
  return g_pDisplayHook.load();
}

void SetDisplayHook(const cDisplayHook* pHook) {
  g_pDisplayHook.store(pHook);
}

const cDisplayHook* FullScreenDisplay() {
  // Read once, so p cannot become null between the tests.
  const cDisplayHook* p = GetDisplayHook();
  return p != nullptr && p->pfnHasDisplay() && !p->pfnIsWindowMode() ? p : nullptr;
}
