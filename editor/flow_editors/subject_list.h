// The names of the objects a condition or a status dialog speaks of:
// "主人公" or "自分" for object 0, the four targets, and, where the system
// is offered, "システム" for object 5. Which of the first two the editor
// shows depends on the data sheet that is open: a character, or an item
// whose command page runs an item command chooser, acts itself ("自分");
// blocks and other items speak of the hero.
#pragma once

#include "data_model/label_table.h"

enum class eSubjectForm {
  kNone,   // no data sheet open: no object names
  kHero,   // "主人公"
  kChara,  // "自分"
};

// The object names of a form, with or without "システム"; the form kNone
// names nothing.
const cLabelTable& SubjectList(eSubjectForm form, bool bSystem);

// The form the open data sheet asks for.
eSubjectForm SubjectForm();

// An item command kind chooser opened from the item sheet's command page
// is still open (that page is then the current one).
bool IsItemCmdChooserOpen();
// The command page answers IsItemCmdChooserOpen through this (null: no
// chooser can be open).
using ItemCmdChooserProbe = bool (*)();
void SetItemCmdChooserProbe(ItemCmdChooserProbe pfnProbe);
