// What the tests of the stage map view share: an open stage with its
// history, the map cursor, and a recorder that stands for the stage editor
// window (its undo push is the real one).
#pragma once

#include <string>
#include <vector>

#include "editor/shell/stage_map_edit.h"
#include "framework/windows/menu_cursor.h"
#include "tests/editor/shell/stage_edit_fixture.h"

namespace qvtest {

class cMapHostRecorder : public cStageMapHost {
 public:
  void PushUndo(int nMask) override {
    m_vPush.push_back(nMask);
    g_StageEdit.PushUndo(nMask);
  }
  void RefreshPalettes() override { ++m_nRefresh; }
  void SetWaitCursor(int bWait) override { m_nWait += bWait ? 1 : -1; }
  void OpenDataSheet(int nKind) override { m_vSheet.push_back(nKind); }

  std::vector<int> m_vPush;
  std::vector<int> m_vSheet;
  int m_nRefresh = 0;
  int m_nWait = 0;  // back to 0 after each tool
};

class StageMapTest : public StageEditTest {
 protected:
  void SetUp() override {
    StageEditTest::SetUp();
    g_MenuCursor.Reset();
    OpenStage(20, 15, 3);
    g_StageEdit.g_bStageOpen = 1;
#ifdef QV_TEST_HOOKS
    g_nFailFillAllocs = 0;
#endif
  }

  static void At(int x, int y) {
    g_MenuCursor.m_pTop->nColumn = x;
    g_MenuCursor.m_pTop->nRow = y;
  }
  static cEdBlock Block(int nGraphic) {
    cEdBlock e;
    e.m_wGraphicNo = static_cast<uint16_t>(nGraphic);
    return e;
  }
  static cEdItem Item(int nGraphic) {
    cEdItem e;
    e.m_wGraphicNo = static_cast<uint16_t>(nGraphic);
    return e;
  }
  // An enemy, or the player.
  static cEdChara Chara(int nGraphic, int bPlayer = 0) {
    cEdChara e;
    e.m_wGraphicNo = static_cast<uint16_t>(nGraphic);
    e.m_byControl = bPlayer ? 0 : 1;
    return e;
  }
  static int BlockNo(int x, int y) {
    return cStageMapEdit::Look().BlockAt(x, y).m_wGraphicNo;
  }
  static int CharaNo(int x, int y) {
    return cStageMapEdit::Look().CharaAt(x, y).m_wGraphicNo;
  }
  static int ItemNo(int x, int y) {
    return cStageMapEdit::Look().ItemAt(x, y).m_wGraphicNo;
  }
  // The block layer's graphic numbers of rows y0..y0 + h - 1, columns
  // x0..x0 + w - 1, one string per row.
  static std::vector<std::string> BlockRows(int x0, int y0, int w, int h) {
    std::vector<std::string> v;
    for (int y = y0; y < y0 + h; ++y) {
      std::string s;
      for (int x = x0; x < x0 + w; ++x) s += static_cast<char>('0' + BlockNo(x, y));
      v.push_back(s);
    }
    return v;
  }
  // Block brush of w x h with graphic numbers 1, 2, 3, ... row by row.
  static void NumberedBlockBrush(int w, int h) {
    g_StageEdit.m_nBrushW = w;
    g_StageEdit.m_nBrushH = h;
    g_StageEdit.m_vBrushBlock.clear();
    for (int i = 0; i < w * h; ++i) g_StageEdit.m_vBrushBlock.push_back(Block(i + 1));
  }
  // A message at a cell.
  void Mouse(int nMsg, int x, int y, int bLDown = 0, int bShift = 0) {
    At(x, y);
    edit_.OnMouse(nMsg, bLDown, bShift);
  }
  // A right-drag from one cell to another, released there.
  void RightDrag(int x0, int y0, int x1, int y1, int bShift = 0) {
    Mouse(kStageRButtonDown, x0, y0, 0, bShift);
    Mouse(kStageMouseMove, x1, y1, 0, bShift);
    Mouse(kStageRButtonUp, x1, y1, 0, bShift);
  }

  cMapHostRecorder host_;
  cStageMapEdit edit_{host_};
};

}  // namespace qvtest
