// Native builds have no main window: no request is delivered.
#include "game/objects/window_request.h"

namespace {

class cNoWindow : public IMainWindow {
 public:
  bool Send(uint32_t, uintptr_t, intptr_t) override { return false; }
};

}  // namespace

IMainWindow& PlatformMainWindow() {
  static cNoWindow s_None;
  return s_None;
}
