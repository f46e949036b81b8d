/*
 * Routes device reads through one replaceable pointer, never deleted here, so a source must
 * outlive its use.
 */
#include "game/objects/input_source.h"

namespace {

IInputSource* g_pInputSource = nullptr;

}  // namespace

IInputSource& InputDevices() {
  return g_pInputSource ? *g_pInputSource : PlatformInputSource();
}

void SetInputSource(IInputSource* pSource) {
  g_pInputSource = pSource;
}
