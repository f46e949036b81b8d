#include "editor/data_editors/kind_effect_pages_win.h"

#include <string>

#include "data_model/database.h"
#include "data_model/globals.h"
#include "editor/shell/palette_swatch_win.h"

namespace {

enum : WORD { kIdNote = 1455 };

const int kNameChars = 12;
const int kMostEntries = 999;
const int32_t kWideRange = 9999;
const int kColorKind = 13;
const int kColorParam = 3;

// Per parameter: its edit, up-down and label.
const WORD kParamEdit[kEffectParamCount] = {1160, 1161, 1162, 1169, 1171};
const WORD kParamSpin[kEffectParamCount] = {1163, 1164, 1057, 1058, 1059};
const WORD kParamLabel[kEffectParamCount] = {1165, 1166, 1167, 1168, 1170};

const cEffectFamily kCharaFamily = {&g_strCharaEffectName, &g_strCharaEffectNote, &CharaEffectParam, 1};
const cEffectFamily kScrFamily = {&g_strScrEffectName, &g_strScrEffectNote, &ScrEffectParam, 0};

template <class T>
void NameRow(std::string& out, int, const T& rec) {
  out = rec.m_strName;
}

}  // namespace

template <class T>
cKindEffectPage<T>::cKindEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, WORD wListId,
                                    std::vector<T>& vList, const cEffectFamily& family)
    : cDbRecordPage<T>(wTemplateId, pParent, pWndList, wListId, vList, 1, kMostEntries, &NameRow<T>),
      m_Family(family) {
  T& cur = this->m_Cur;
  SetCtrlDesc(this->Add(this->m_vText), kIdDbName, &cur.m_strName, kNameChars + 1, 0, 1, 1);
  SetCtrlDesc<uint32_t>(this->Add(m_vKind), kIdEffectKind, &cur.m_nKind, *family.pNames, 1);
  // The kind set-up gives each its own range.
  for (int i = 0; i < kEffectParamCount; ++i)
    SetCtrlDesc<int32_t>(this->Add(m_vParam), kParamEdit[i], &cur.m_nParam[i], 0, kWideRange, kParamSpin[i],
                         1);
  if (family.bColorSample) SetCtrlDesc(this->Add(this->m_vCanvas), kIdEffectColor, 32, 32, -1, -1);
}

template <class T>
void cKindEffectPage<T>::CreatePageCtrls() {
  m_nLabelKind = -1;
  CreateCtrls(this, m_vKind);
  CreateCtrls(this, m_vParam);
}

template <class T>
int cKindEffectPage<T>::ShownKind() {
  return m_vKind.m_bCreated ? static_cast<int>(m_vKind.At(0).GetSel()) : 0;
}

template <class T>
void cKindEffectPage<T>::KindSetup(int bSetRanges, int bKindChanged) {
  if (!m_vParam.m_bCreated) return;
  const HWND hPage = this->m_hWnd;
  const int nKind = ShownKind();
  m_nSetUpKind = nKind;
  // Every shown record sets up its kind: the texts and enabling change only
  // with the kind.
  const bool bLabels = nKind != m_nLabelKind;
  m_nLabelKind = nKind;
  if (bLabels) SetDlgItemTextA(hPage, kIdNote, m_Family.pNotes->At(nKind - 1));
  for (int i = 0; i < kEffectParamCount; ++i) {
    const cEffectParam& param = m_Family.pfnParam(nKind, i);
    cCtrlEditVal<int32_t>& edit = m_vParam.At(i);
    if (bLabels) {
      SetDlgItemTextA(hPage, kParamLabel[i], param.m_strLabel);
      edit.Enable(param.m_strLabel[0] != '\0');
    }
    if (bSetRanges) {
      edit.SetRange(param.m_sMin, param.m_sMax);
      edit.OnChange();
    }
  }
  if (m_Family.bColorSample) {
    if (cCtrlCanvas* pColor = FindCtrl(this->m_vCanvas, kIdEffectColor)) pColor->Show(nKind == kColorKind);
    OnPaint();
  }
  if (!bKindChanged) return;
  if (m_cKind != -1 && m_cKind != nKind) {
    for (int i = 0; i < kEffectParamCount; ++i)
      m_vParam.At(i).SetValueText(m_Family.pfnParam(nKind, i).m_sDefault);
  }
  m_cKind = static_cast<int8_t>(nKind);
}

template <class T>
void cKindEffectPage<T>::OnPageInit() {
  KindSetup(1, 1);
}

template <class T>
int cKindEffectPage<T>::OnPageCommand(WORD wId, WORD wCode, LPARAM) {
  // Only a choice: focusing or opening the box must not reset parameters.
  // A drop-down cancelled by Esc takes back its selection without telling
  // of it: the box then shows another kind than the one set up.
  if (wId != kIdEffectKind) return 0;
  if (!this->m_bInit) return 1;
  if (wCode == CBN_SELCHANGE) {
    KindSetup(1, 1);
  } else if (ShownKind() != m_nSetUpKind) {
    KindSetup(1, 1);
    // Not a reported change: the changed-value step would not store it.
    this->PlainCtrlsToData();
    this->StoreCurrent();
  }
  return 1;
}

// A record is shown through the ranges of the kind shown before it: widened
// first, so that the record's own kind alone brings its values into range.
template <class T>
void cKindEffectPage<T>::OnCurrentLoaded() {
  if (!m_vParam.m_bCreated) return;
  for (int i = 0; i < kEffectParamCount; ++i) m_vParam.At(i).SetRange(-kWideRange, kWideRange);
}

template <class T>
void cKindEffectPage<T>::OnCurrentShown() {
  if (this->m_bInit) KindSetup(1, 0);
}

template <class T>
int cKindEffectPage<T>::OnPageMessage(UINT, WPARAM, LPARAM) {
  OnPaint();
  return 0;
}

template <class T>
void cKindEffectPage<T>::OnPaint() {
  if (!this->m_bInit || !m_Family.bColorSample || ShownKind() != kColorKind) return;
  ShowPaletteSwatch(this->m_vCanvas, m_vParam.At(kColorParam).ParseText());
}

template class cKindEffectPage<cCharaEffect>;
template class cKindEffectPage<cScrEffect>;

cCharaEffectPage::cCharaEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cKindEffectPage<cCharaEffect>(wTemplateId, pParent, pWndList, kIdCharaEffectList,
                                    g_Database.m_vCharaEffect, kCharaFamily) {}

cScrEffectPage::cScrEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cKindEffectPage<cScrEffect>(wTemplateId, pParent, pWndList, kIdScrEffectList, g_Database.m_vScrEffect,
                                  kScrFamily) {}
