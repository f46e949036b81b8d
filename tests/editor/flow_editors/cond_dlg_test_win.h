// The fixture of the condition dialogs' tests: a fresh copy of the sample
// project, a list page that opens the condition kind chooser as a data
// sheet's condition list does, and a character data sheet standing open.
#pragma once

#include <gtest/gtest.h>

#include "base/safe_delete.h"
#include "data_model/cond.h"
#include "editor/flow_editors/cond_kind_dlg_win.h"
#include "editor/shell/stage_edit.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/platform_host.h"

namespace qvtest {

class CondDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(project_.Loaded());
    ASSERT_EQ(opener_.Create(0, 1), 1);
    opener_.Move(100, 100);
    // The kinds' dialogs run inside a data sheet.
    g_StageEdit.m_pCharaSheet = reinterpret_cast<cCharaDataSheet*>(&nSheet_);
    g_StageEdit.m_nPltKind = 1;
    TakeShownBoxes();
  }
  void TearDown() override {
    g_StageEdit.m_pCharaSheet = nullptr;
    g_StageEdit.m_nPltKind = 0;
    opener_.Destroy();
    EXPECT_TRUE(TakeShownBoxes().empty());
  }
  // Runs the chooser on a condition as a list does.
  int Run(cCond& cond, int bNew, int nDistMode = kCondForFlow) {
    CondEditCtx ctx;
    ctx.m_pCond = &cond;
    ctx.m_bNew = bNew;
    ctx.m_nDistMode = nDistMode;
    cCondKindDlg* p =
        new cCondKindDlg(170, &opener_, kWndDialog, &ctx, &opener_.m_WndList, opener_.List(), bNew ? 0 : 1);
    const int r = static_cast<int>(p->DoModal(0));
    SafeDelete(p);
    return r;
  }
  int Count(int nTemplate, bool bShownOnly) const { return harness_.Count(nTemplate, bShownOnly); }
  static cCond Cond(int nKind, int nVar = 0, int nValue = 0, int nCompare = 0) {
    cCond c;
    c.m_byKind = static_cast<uint8_t>(nKind);
    c.m_sVar = static_cast<int16_t>(nVar);
    c.m_nValue = nValue;
    c.m_byCompare = static_cast<uint8_t>(nCompare);
    return c;
  }

  EditorProject project_{QV_SAMPLE_PROJECT};
  OpenerDlg opener_;
  DlgHarness harness_;
  int nSheet_ = 0;
};

}  // namespace qvtest
