// What the block data page and the item data sheet's page 1 share: a
// working copy of one record in inheritance groups, its parent palette and
// entry, name, appearance conditions, graphic (sheet, number, frame) and
// mark with their pickers, two pictures of the record as the controls show
// it, and for palette entries the arrows that step through a copy of the
// palette (entries 1 .. count - 1, wrapping). OK and Apply store the copy
// by the editor's origin; Cancel stores nothing.
//
// A command runs the first binding it matches; the bindings that are no
// push buttons are the refresh handlers, run after the values are shown,
// after a step and after an inheritance change. Group i's check is 1024 + i;
// ticking it pulls the parent's values into the copy and locks the group's
// controls.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/guarded_access.h"
#include "data_model/cond.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/inherit.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/chara_page_win.h"
#include "editor/data_editors/chara_store.h"
#include "editor/data_editors/cond_list_win.h"
#include "editor/shell/stage_edit.h"
#include "framework/pictures/mem_dc_win.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/db_pickers.h"
#include "framework/windows/dlg_win.h"

enum : WORD {
  kIdDataName = 1002,
  kIdDataInheritFirst = 1024,  // group i: 1024 + i
  kIdDataGraphicNo = 1036,
  kIdDataGraphicNoSpin = 1037,
  kIdDataFrame = 1038,
  kIdDataFrameSpin = 1039,
  kIdDataMarkSpin = 1047,
  kIdDataCondOnce = 1051,
  kIdDataPicture = 1060,
  kIdDataPicture2 = 1070,
  kIdDataGraphicKind = 1254,
  kIdDataCondMode = 1255,
  kIdDataTransparent = 1258,
  kIdDataMarkShow = 1260,
  kIdDataParentKind = 1268,
  kIdDataParentNo = 1269,
  kIdDataMarkPick = 1445,
  kIdDataGraphicPick = 1446,
  kIdDataMark = 11040,
};

// The graphic of a record: sheet, number, frame, mark display and mark.
struct ShownGraphic {
  int nSheet = 0;
  int nNo = 0;
  int nFrame = 0;
  int nMarkShow = 0;
  int nMark = 0;
};

class cPltDataPage : public cDlg {
 public:
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  cCondListCtrl& Conds() { return m_Conds; }

 protected:
  // vGroups: the controls each inheritance group locks while ticked.
  cPltDataPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, std::vector<std::vector<WORD>> vGroups);

  // The record's part.
  // Every control described from the copy, attached again once created.
  virtual void Bind() = 0;
  virtual void MakeParentNames(int nKind) = 0;
  virtual void ApplyCopyInherit() = 0;
  // Every inheritance flag of the copy, also those other pages show.
  virtual void ClearCopyInherit() = 0;
  // The copy into the palette copy, the entry nDelta away into the copy:
  // 0 without a palette copy.
  virtual int StepCopy(int nDelta) = 0;
  virtual ShownGraphic CopyGraphic() = 0;
  virtual void DrawShown(cMemDC& dc, const ShownGraphic& g) = 0;
  // OK and Apply: the copy stored by the origin.
  virtual void StoreCopy() = 0;

  // The page's part.
  // The page's own control sets created (OnInitDialog).
  virtual void CreateOwnCtrls() {}
  // After a step to another entry.
  virtual void OnStepped() {}
  // 1 while the graphic sheet's ranges must stay as they are.
  virtual int GraphicKindLocked() { return 0; }
  // The sheet's page index kept for the next opening.
  virtual void RememberPage(int nPage) = 0;
  // Leaving the page, the controls taken into the copy.
  virtual void OnLeave() {}
  // The page's window goes.
  virtual void OnPageDestroy() = 0;

  void AddBinding(int nKind, WORD wId, std::function<void()> fnHandler);
  int RunBinding(WPARAM wParam);
  void RunRefreshHandlers(WORD wExcept = 0);
  cCtrl* PageCtrl(WORD wId);
  void EnablePageCtrl(WORD wId, int bOn);
  int IsGroupChecked(int nGroup);
  void UpdateGroup(int nGroup);
  void UpdateGroups();
  void PullInherit();
  void ShowNo();
  // The pictures of the record as the controls show it.
  void DrawPictures();

  int Groups() const { return static_cast<int>(m_vGroupCtrls.size()); }

  std::vector<std::vector<WORD>> m_vGroupCtrls;
  std::vector<CmdBinding> m_vBinding;
  std::vector<std::string> m_vParentNames;

  // The shared controls, described by Bind: checks 1024 + i; combos 1268,
  // 1255, 1254, 1258, 1260 first in m_vCombo8, 1269 first in m_vCombo16;
  // the name; edits 1036, 1038, 11040 first in m_vEditU16; check 1051 first
  // in m_vCheck.
  cCtrlSet<cCtrlCheckVal> m_vInherit;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCombo<uint16_t>> m_vCombo16;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlEditVal<uint16_t>> m_vEditU16;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCheck> m_vButton;
  cCtrlSet<cCtrlStatic> m_vStatic;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
  cCondListCtrl m_Conds;

 private:
  void OnParentKind();
  void OnGraphicKind();
  void OnMarkShow();
  void OnGraphicPick();
  void OnMarkPick();
  void Step(int nDelta);
  void OnApply();
};

// The record's part for a record class T (cEdBlock, cEdItem): the copy,
// the palette copy of origins 1 and 2, the shared fields bound.
template <class T>
class cPltRecordPage : public cPltDataPage {
 public:
  // pmEdit: the editing context's record pointer; pmPlt: the palettes'
  // array; pfnStore: the store by origin.
  using StoreFn = void (*)(const T& record, std::vector<T>* pPltCopy);
  cPltRecordPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, std::vector<std::vector<WORD>> vGroups,
                 T* cStageEdit::*pmEdit, std::vector<T> cPltArrays::*pmPlt, StoreFn pfnStore)
      : cPltDataPage(wTemplateId, pParent, pWndList, std::move(vGroups)),
        m_pmEdit(pmEdit),
        m_pmPlt(pmPlt),
        m_pfnStore(pfnStore) {
    cStageEdit& edit = g_StageEdit;
    if (edit.g_nEditFrom == kEditFromStagePlt) AssignDataList(m_vPlt, g_Stage.*pmPlt);
    if (edit.g_nEditFrom == kEditFromCommonPlt) AssignDataList(m_vPlt, g_CommonPlt.*pmPlt);
    if (edit.*pmEdit != nullptr) m_Copy = *(edit.*pmEdit);
    FitInheritFlags(m_Copy.m_bbInherit, T::kInheritGroups);
    // The list works on its own copy; its DataToCtrl reloads it from here.
    m_Conds.Bind(&m_Copy.m_vCond, kCondForAppear, 1, 1);
  }

  T m_Copy;
  // The palette copy of origins 1 and 2.
  std::vector<T> m_vPlt;

 protected:
  // The shared fields' descriptions (the sets sized by the page).
  void BindShared(const cLabelTable& graphicLabels) {
    T& c = m_Copy;
    FitInheritFlags(c.m_bbInherit, T::kInheritGroups);
    MakeParentNames(c.m_byParentKind);
    for (int i = 0; i < m_vInherit.Size(); ++i)
      SetCtrlDesc(m_vInherit.Desc(i), static_cast<WORD>(kIdDataInheritFirst + i),
                  &c.m_bbInherit[static_cast<size_t>(i)]);
    SetCtrlDesc<uint8_t>(m_vCombo8.Desc(0), kIdDataParentKind, &c.m_byParentKind,
                         ParentLabelsOf(g_StageEdit.g_nEditFrom), 0);
    SetCtrlDesc<uint8_t>(m_vCombo8.Desc(1), kIdDataCondMode, &c.m_byCondMode, g_strCondMode, 0);
    SetCtrlDesc<uint8_t>(m_vCombo8.Desc(2), kIdDataGraphicKind, &c.m_byGraphicKind, graphicLabels, 0);
    SetCtrlDesc<uint8_t>(m_vCombo8.Desc(3), kIdDataTransparent, &c.m_bTransparent, g_strOffOn, 0);
    SetCtrlDesc<uint8_t>(m_vCombo8.Desc(4), kIdDataMarkShow, &c.m_byMarkShow, g_strMarkShow, 0);
    SetCtrlDesc<uint16_t>(m_vCombo16.Desc(0), kIdDataParentNo, &c.m_wParentIndex, &m_vParentNames, 1);
    SetCtrlDesc(m_vText.Desc(0), kIdDataName, &c.m_strName, kNameChars + 1, 0, 1, 1);
    SetCtrlDesc<uint16_t>(m_vEditU16.Desc(0), kIdDataGraphicNo, &c.m_wGraphicNo, 1, 999, kIdDataGraphicNoSpin,
                          1);
    SetCtrlDesc<uint16_t>(m_vEditU16.Desc(1), kIdDataFrame, &c.m_wFrame, 0, 999, kIdDataFrameSpin, 1);
    SetCtrlDesc<uint16_t>(m_vEditU16.Desc(2), kIdDataMark, &c.m_wMark, 0, kMarkMax, kIdDataMarkSpin, 1);
    SetCtrlDesc(m_vCheck.Desc(0), kIdDataCondOnce, &c.m_bCondOnce);
  }
  // The shared sets attached again (after a step).
  void ReattachShared() {
    if (!m_vCombo8.m_bCreated) return;
    ReattachCtrls(this, m_vInherit);
    ReattachCtrls(this, m_vCombo8);
    ReattachCtrls(this, m_vCombo16);
    ReattachCtrls(this, m_vText);
    ReattachCtrls(this, m_vEditU16);
    ReattachCtrls(this, m_vCheck);
  }

  void MakeParentNames(int nKind) override {
    if (nKind == kParentCommon) {
      MakeNumNameList(m_vParentNames, CommonPlt().*m_pmPlt);
    } else if (nKind == kParentStage) {
      MakeNumNameList(m_vParentNames, StagePlt().*m_pmPlt);
    } else {
      m_vParentNames.clear();
    }
  }
  void ApplyCopyInherit() override { m_Copy.ApplyInherit(); }
  void ClearCopyInherit() override { std::fill(m_Copy.m_bbInherit.begin(), m_Copy.m_bbInherit.end(), 0); }
  int StepCopy(int nDelta) override {
    if (!IsPltOrigin(g_StageEdit.g_nEditFrom) || m_vPlt.size() < 2) return 0;
    CtrlsToData();
    StepPltCopy(m_vPlt, m_pmEdit, m_Copy, nDelta);
    return 1;
  }
  ShownGraphic CopyGraphic() override {
    return ShownGraphic{m_Copy.m_byGraphicKind, m_Copy.m_wGraphicNo, m_Copy.m_wFrame, m_Copy.m_byMarkShow,
                        m_Copy.m_wMark};
  }
  void StoreCopy() override {
    m_pfnStore(m_Copy, &m_vPlt);
    // Origins 1 and 2 go on editing the stored entry of the palette copy.
    if (IsPltOrigin(g_StageEdit.g_nEditFrom)) g_StageEdit.*m_pmEdit = &VecAt(m_vPlt, g_StageEdit.m_nSelIndex);
  }

  static const int kNameChars = 20;
  static const uint16_t kMarkMax = 119;

 private:
  T* cStageEdit::*m_pmEdit;
  std::vector<T> cPltArrays::*m_pmPlt;
  StoreFn m_pfnStore;
};
