// The one-line text of a condition that every condition list shows:
// the kind's name, then what it compares, e.g.
//   コモン変数条件 ： 「005 所持金」 が 10 以上
//   ステータス条件 ： 自分 の HP が 50% 以上
// Conditions come from files, so every number is looked up checked: an
// object, status, label or variable outside its table reads as an empty
// part, never as an error.
#pragma once

#include <string>
#include <vector>

#include "data_model/cond.h"
#include "data_model/val_info.h"
#include "editor/flow_editors/subject_list.h"

// The text of a condition with the object names of a form and the common
// and stage variable names given.
void CondText(std::string& out, const cCond& cond, eSubjectForm form, const std::vector<cValInfo>& vCommon,
              const std::vector<cValInfo>& vStage);

// The list callback (the index is not used): the names of the open data
// sheet and of the project and stage.
void FormatCondText(std::string& out, int nIndex, const cCond& cond);
