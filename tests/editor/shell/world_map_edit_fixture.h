// What the tests of the world map edit state share: a fresh project folder,
// g_WorldMap, g_ChipUndo and the map cursor as the editor opens the world
// map editor, a free memory figure the test sets, and a recorder that stands
// for the editor window (its event dialog answers as the test says).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/globals.h"
#include "data_model/serial.h"
#include "data_model/world_map.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/free_memory.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/world_map_edit.h"
#include "framework/windows/menu_cursor.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

inline uint64_t g_nWorldTestFreeMemory = 0;
inline uint64_t WorldTestFreeMemory() {
  return g_nWorldTestFreeMemory;
}

// The window as the edit state and the map commands see it.
class cWorldHostRecorder : public cWorldMapEditHost, public cChipPltKindView {
 public:
  // The event dialog: OK records the undo step as the real one does, then
  // lets the test change the event.
  int RunEventDlg(cEdWorldEvent& event, int bNew) override {
    m_vDialog.push_back({&event, bNew, event.m_strName});
    if (!m_bDialogOk) return 0;
    m_pEdit->PushUndo();
    event.m_strName = m_strDialogName;
    g_StageEdit.g_bWorldMapModified = 1;
    return 1;
  }
  int TrackEventPopup(const cEventPopupItems& items) override {
    m_vPopup.push_back(items);
    if (m_fnDuringPopup) m_fnDuringPopup();
    return m_nPopupCmd;
  }
  void UpdateUndoState() override { ++m_nUndoStates; }
  void RepaintPalette() override { ++m_nRepaints; }
  void SetListClipboard(const cEdWorldEvent& event) override { m_vListClip.push_back(event.m_strName); }
  void ShowPltKind(int nKind) override { m_vKinds.push_back(nKind); }

  struct DialogRun {
    cEdWorldEvent* pEvent;
    int bNew;
    std::string strNameBefore;
  };
  cWorldMapEdit* m_pEdit = nullptr;
  bool m_bDialogOk = true;
  std::string m_strDialogName = "edited";
  std::vector<DialogRun> m_vDialog;
  std::vector<cEventPopupItems> m_vPopup;
  std::function<void()> m_fnDuringPopup;
  int m_nPopupCmd = 0;
  int m_nUndoStates = 0;
  int m_nRepaints = 0;
  std::vector<std::string> m_vListClip;
  std::vector<int> m_vKinds;
};

class WorldMapEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    ErrLogSet(0, "EC_Editor.txt");
    g_nWorldTestFreeMemory = uint64_t(1) << 40;
    SetFreeMemorySource(WorldTestFreeMemory);
    g_WorldMap.Init();
    g_WorldMap.m_vChip.resize(10);
    EditConfig.m_bEditPlacedEvent = 0;
    EditConfig.m_bEditBeforePlace = 1;
    EditConfig.m_bNumberWorlds = 1;
    g_StageEdit.g_bWorldMapModified = 0;
    g_ChipUndo.m_SavedState[0] = cChipPltState();
    g_ChipUndo.m_SavedState[1] = cChipPltState();
    g_ChipUndo.Clear();
    g_ChipUndo.SetPltKindView(&host_);
    host_.m_pEdit = &edit_;
    g_MenuCursor.Reset();
    SetBoxAnswer(QV_IDOK);
    TakeShownBoxes();
    TakeCloseRequests();
  }
  void TearDown() override {
    g_ChipUndo.SetPltKindView(nullptr);
    g_ChipUndo.ClearHistory();
    g_MenuCursor.Reset();
    SetFreeMemorySource(nullptr);
    SetBoxAnswer(QV_IDOK);
    g_WorldMap.Init();
  }

  // The map cursor on a cell (an unscrolled view shows it).
  static void PointAt(int x, int y) {
    cWorldMapEdit::UpdateMapCursor(x * kMapCellSize + 5, y * kMapCellSize + 5, 1 << 20, 1 << 20, 0, 0);
  }
  static uint32_t& Cell(uint32_t x, uint32_t y) {
    return g_WorldMap.m_vCell[(y << g_WorldMap.m_nPitchShift) + x];
  }
  // An event with one world page.
  static cEdWorldEvent Event(const std::string& strName, uint32_t nWorldNo = 0) {
    cEdWorldEvent event;
    event.Init();
    event.m_strName = strName;
    event.m_vEntry[0].m_nWorldNo = nWorldNo;
    return event;
  }
  static void Place(const std::string& strName, uint32_t x, uint32_t y) {
    cEdWorldEvent event = Event(strName);
    g_WorldMap.SetEvent(event, x, y);
  }
  static size_t UndoSteps() { return g_ChipUndo.m_lsUndoCells.size(); }

  TempDir dir_;
  cWorldHostRecorder host_;
  cWorldMapEdit edit_{host_};
};

}  // namespace qvtest
