/*
 * Picks the subject names to offer from whichever data sheet is open. SubjectForm derives the form
 * from the sheets in g_StageEdit, and SubjectList maps a form to its label table.
 */
#include "editor/flow_editors/subject_list.h"

#include "data_model/cmd_param_labels.h"
#include "data_model/cond.h"
#include "editor/shell/stage_edit.h"

namespace {

const char* const kNoSubject[] = {""};
const cLabelTable g_strNoSubject(kNoSubject);

ItemCmdChooserProbe g_pfnChooserProbe = nullptr;

}  // namespace

const cLabelTable& SubjectList(eSubjectForm form, bool bSystem) {
  switch (form) {
    case eSubjectForm::kHero:
      return bSystem ? g_strSubjectHero : g_strSubjectHeroChara;
    case eSubjectForm::kChara:
      return bSystem ? g_strSubject : g_strSubjectChara;
    case eSubjectForm::kNone:
      break;
  }
  return g_strNoSubject;
}

// The order decides when several sheets are open: character, then item, then block.
eSubjectForm SubjectForm() {
  if (g_StageEdit.m_pCharaSheet != nullptr) return eSubjectForm::kChara;
  if (g_StageEdit.m_pItemSheet != nullptr)
    return IsItemCmdChooserOpen() ? eSubjectForm::kChara : eSubjectForm::kHero;
  if (g_StageEdit.m_pBlockSheet != nullptr) return eSubjectForm::kHero;
  return eSubjectForm::kNone;
}

bool IsItemCmdChooserOpen() {
  // With no probe set the chooser counts as closed, so an item sheet gives kHero.
  return g_pfnChooserProbe != nullptr && g_pfnChooserProbe();
}

void SetItemCmdChooserProbe(ItemCmdChooserProbe pfnProbe) {
  g_pfnChooserProbe = pfnProbe;
}
