/*
 * Maps kind numbers to button ids and dialog templates, and builds from them the slot tables the
 * choosers work with. Character and item choosers share one builder and differ only in the number
 * of kinds used and the template lookup passed in. Item kinds after the first borrow the template
 * of a character kind.
 */
#include "editor/flow_editors/cmd_kind_buttons.h"

#include "data_model/cmd_kind.h"
#include "data_model/ed_cmd.h"
#include "resources/editor_ids.h"

namespace {

const uint16_t kFirstButton = 1267;
const uint16_t kMissingButton = 1299;

// By kind, from kind 1.
const uint16_t kDlgIds[kCmdKindsUsed] = {
    207, 208, 259, 260, 261, 214, 262, 273, 263, 243,  // wait .. jump
    209, 224, 258, 256, 257, 225, 245, 244, 239, 264,  // shot .. warp
    265, 215, 266, 281, 268, 232, 230, 227, 234, 213,  // target .. chara effect
    231, 233, 238, 240, 228, 229, 252, 279, 280,       // screen effect .. loop
};

}  // namespace

uint16_t CmdKindButtonId(int nButton) {
  if (nButton < 0 || nButton >= kCmdKindButtons) return 0;
  const uint16_t wId = static_cast<uint16_t>(kFirstButton + nButton);
  // Skips the id that does not exist: button 31 gives 1298, button 32 would give 1299 and gets
  // 1300, button 44 gets 1312.
  return wId >= kMissingButton ? static_cast<uint16_t>(wId + 1) : wId;
}

uint16_t CmdKindDlgId(int nKind) {
  return nKind >= 1 && nKind <= kCmdKindsUsed ? kDlgIds[nKind - 1] : 0;
}

// Item kind 2 stands for character kind 17 and so gets template 245; item kind 24 stands for 39
// and gets 280.
uint16_t ItemCmdKindDlgId(int nKind) {
  if (nKind == kItemCmdFlowChange) return IDD_CMD_FLOW_CHANGE;
  return nKind > kItemCmdFlowChange && nKind <= kItemCmdKindsUsed
             ? CmdKindDlgId(CharaKindOf(kCmdSetItem, nKind))
             : 0;
}

namespace {

// Kinds 1..nUsed on the first buttons with their dialogs, the rest
// without.
std::vector<CmdKindButton> MakeButtons(cCmdParamDlg** ppSlots, int nUsed, uint16_t (*pfnDlgId)(int)) {
  std::vector<CmdKindButton> v(kCmdKindSlots);
  for (int k = 1; k < kCmdKindSlots; ++k) {
    CmdKindButton& b = v[static_cast<size_t>(k)];
    b.m_wButtonId = CmdKindButtonId(k - 1);
    // An unused slot keeps its button id, so that the chooser can still create the button and hide
    // it.
    if (k > nUsed) continue;
    b.m_wDlgId = pfnDlgId(k);
    b.m_ppSlot = ppSlots != nullptr ? &ppSlots[k] : nullptr;
    b.m_bEnabled = 1;
  }
  return v;
}

}  // namespace

std::vector<CmdKindButton> MakeCmdKindButtons(cCmdParamDlg** ppSlots) {
  return MakeButtons(ppSlots, kCmdKindsUsed, &CmdKindDlgId);
}

std::vector<CmdKindButton> MakeItemCmdKindButtons(cCmdParamDlg** ppSlots) {
  return MakeButtons(ppSlots, kItemCmdKindsUsed, &ItemCmdKindDlgId);
}

bool FitCmdParams(cEdCmd& cmd) {
  const cCmdKind* pKind = cmd.Kind();
  if (pKind == nullptr) return false;
  // Resizing can move the storage, so call this before any control is bound to an element.
  cmd.m_nnParam.resize(pKind->m_nParamNum);
  return true;
}
