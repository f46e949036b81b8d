#include "framework/windows/modal_guard_win.h"

#include <atomic>

namespace {
std::atomic<const cModalGuard*> g_pModalGuard{nullptr};
}  // namespace

void SetModalGuard(const cModalGuard* pGuard) {
  g_pModalGuard.store(pGuard);
}

cModalScope::cModalScope() : m_pGuard(g_pModalGuard.load()) {
  if (m_pGuard != nullptr) m_pGuard->pfnEnter();
}

cModalScope::~cModalScope() {
  // The guard that entered is the one that leaves.
  if (m_pGuard != nullptr) m_pGuard->pfnLeave();
}
