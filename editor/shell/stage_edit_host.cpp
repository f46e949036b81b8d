/*
 * Keeps the one host pointer behind which the stage editor window is reached; while it is null,
 * calls land on a shared object that ignores them.
 */
#include "editor/shell/stage_edit_host.h"

namespace {

class cNoHost : public iStageEditHost {
 public:
  void PushUndo(int) override {}
  void ApplyBlockData() override {}
  void ApplyCharaData() override {}
  void ApplyItemData() override {}
  void OnDatabaseChanged() override {}
  void Repaint() override {}
  void ForwardCommand(uint16_t) override {}
  void OnSpaceKey() override {}
};

iStageEditHost* g_pHost = nullptr;

}  // namespace

iStageEditHost& StageEditHost() {
  static cNoHost none;
  return g_pHost != nullptr ? *g_pHost : none;
}

iStageEditHost* SetStageEditHost(iStageEditHost* pHost) {
  iStageEditHost* pOld = g_pHost;
  // Only the pointer is kept; no host is deleted here.
  g_pHost = pHost;
  return pOld;
}
