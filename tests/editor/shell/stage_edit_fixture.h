// What the tests of the stage edit state share: a fresh project folder with
// its report, g_Stage and g_StageEdit as the editor starts them, a free
// memory figure the test sets, and a recorder of what the stage editor
// window is told.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/serial.h"
#include "editor/shell/free_memory.h"
#include "editor/shell/stage_edit.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

// The figure FreeMemoryBytes gives while a StageEditTest runs.
inline uint64_t g_nTestFreeMemory = 0;
inline uint64_t TestFreeMemory() {
  return g_nTestFreeMemory;
}

class cPltKindRecorder : public cPltKindView {
 public:
  void ShowPltKind(int nKind) override { m_vCall.push_back("show " + std::to_string(nKind)); }
  void SyncPenButtons(int nKind) override { m_vCall.push_back("pen " + std::to_string(nKind)); }
  void SyncClickButtons(int nKind) override { m_vCall.push_back("click " + std::to_string(nKind)); }
  std::vector<std::string> m_vCall;
};

class StageEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    ErrLogSet(0, "EC_Editor.txt");
    g_Stage.Init();
    g_StageEdit.ClearHistory();
    g_StageEdit.m_vUndoMask.clear();
    g_StageEdit.m_vRedoMask.clear();
    g_StageEdit.Init();
    g_StageEdit.ClearUndoNotice();
    for (PltSelection& sel : g_StageEdit.m_SavedSel) sel = PltSelection();
    g_StageEdit.SetPltKindView(&recorder_);
    g_bTestPlay = false;
    g_nFailSnapshotCopies = 0;
    g_nTestFreeMemory = uint64_t(1) << 40;
    SetFreeMemorySource(TestFreeMemory);
    TakeShownBoxes();
    TakeCloseRequests();
  }
  void TearDown() override {
    g_StageEdit.SetPltKindView(nullptr);
    g_StageEdit.ClearHistory();
    SetFreeMemorySource(nullptr);
    g_bTestPlay = false;
    g_Stage.Init();
  }

  // A stage of nWidth × nHeight cells with the history sized for nLimit.
  void OpenStage(int nWidth, int nHeight, int nLimit) {
    g_Stage.SetSize(nWidth, nHeight, 0, 0);
    g_Stage.m_nUndoSteps = nLimit;
    g_StageEdit.ResizeHistory(nLimit, g_Stage.m_nPitch, g_Stage.m_nHeight);
  }

  // The report's text so far.
  std::string ReportText() const { return ReadTextFile(dir_.path() / "report.txt"); }

  TempDir dir_;
  cPltKindRecorder recorder_;
};

}  // namespace qvtest
