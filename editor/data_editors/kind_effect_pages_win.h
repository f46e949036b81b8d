// The database window's character effect page "キャラエフェクト" and screen
// effect page "画面エフェクト": each entry a name, a kind and five
// parameters whose labels, ranges and defaults the kind gives. Choosing
// another kind than the one last chosen gives the parameters that kind's
// defaults; the character page shows the colour of "色変化".
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "data_model/effect_kind.h"
#include "data_model/kind_effect.h"
#include "editor/data_editors/db_page_win.h"

enum : WORD {
  kIddCharaEffectPage = 210,
  kIddScrEffectPage = 235,
  kIdCharaEffectList = 1157,
  kIdScrEffectList = 1224,
  kIdEffectKind = 1040,
  kIdEffectColor = 1185,
};

// The tables of one family of effects.
struct cEffectFamily {
  const cLabelTable* pNames;
  const cLabelTable* pNotes;
  const cEffectParam& (*pfnParam)(int64_t nKind, int nParam);
  int bColorSample;  // the kind "色変化" shows its colour
};

template <class T>
class cKindEffectPage : public cDbRecordPage<T> {
 public:
  // The labels, enabling, ranges (bSetRanges) and colour sample of the
  // kind the combo box shows; with bKindChanged, a kind other than the
  // remembered one sets the parameters to its defaults, and is remembered.
  void KindSetup(int bSetRanges, int bKindChanged);
  void OnPaint() override;

 protected:
  cKindEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, WORD wListId, std::vector<T>& vList,
                  const cEffectFamily& family);
  void CreatePageCtrls() override;
  void OnPageInit() override;
  int OnPageCommand(WORD wId, WORD wCode, LPARAM lParam) override;
  void OnCurrentLoaded() override;
  void OnCurrentShown() override;
  // Shown through widened ranges, then its kind's, as every showing does.
  int InitShowIsFinal() override { return 1; }
  int OnPageMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

 private:
  int ShownKind();
  const cEffectFamily& m_Family;
  int8_t m_cKind = -1;    // the kind last set up through the combo box
  int m_nSetUpKind = -1;  // the kind the labels and ranges are those of
  int m_nLabelKind = -1;  // the kind the labels, note and enabling show
  cCtrlSet<cCtrlCombo<uint32_t>> m_vKind;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vParam;
};

class cCharaEffectPage : public cKindEffectPage<cCharaEffect> {
 public:
  cCharaEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};

class cScrEffectPage : public cKindEffectPage<cScrEffect> {
 public:
  cScrEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};
