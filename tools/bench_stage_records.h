// The placed records the stage benches fill their stages with.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/ed_cmd.h"
#include "data_model/ed_stage.h"

namespace bench {

// A command of the character set with the kind's parameters and parts.
inline cEdCmd Command(int nKind) {
  cEdCmd cmd;
  cmd.m_bySet = kCmdSetChara;
  cmd.m_cKind = static_cast<int8_t>(nKind);
  cmd.m_wTime = 10;
  cmd.Validate();
  return cmd;
}

inline cEdFlow Flow(std::vector<int> vKinds) {
  cEdFlow flow;
  flow.m_cTrigger = 1;
  for (int nKind : vKinds) flow.m_vCmd.push_back(Command(nKind));
  return flow;
}

inline cEdBlock Block() {
  cEdBlock e;
  e.m_wGraphicNo = 3;
  return e;
}

// An enemy that walks and waits by turns.
inline cEdChara Enemy() {
  cEdChara e;
  e.m_wGraphicNo = 5;
  e.m_byControl = 1;
  e.m_nHP = 30;
  e.m_vFlow.push_back(Flow({kCmdMoveLine, kCmdWait}));
  return e;
}

inline cEdItem Item() {
  cEdItem e;
  e.m_wGraphicNo = 2;
  return e;
}

// Every nth cell in scan order gets the record.
template <class T>
void Place(cEdStage& stage, T& (cEdStage::*pAt)(int, int), const T& record, int nEvery) {
  int n = 0;
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      if (n++ % nEvery == 0) (stage.*pAt)(x, y) = record;
    }
  }
}

}  // namespace bench
