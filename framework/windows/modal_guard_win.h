// What a program does around every message box and modal dialog shown on
// one of its threads. The game sets a guard so that its game threads stop
// at a safe point while the main thread shows one, and go on afterwards;
// the editor sets none.
#pragma once

struct cModalGuard {
  void (*pfnEnter)();
  void (*pfnLeave)();
};

void SetModalGuard(const cModalGuard* pGuard);

// Runs the guard's Enter now and its Leave when it goes out of scope.
class cModalScope {
 public:
  cModalScope();
  ~cModalScope();
  cModalScope(const cModalScope&) = delete;
  cModalScope& operator=(const cModalScope&) = delete;

 private:
  const cModalGuard* m_pGuard;
};
