// Label tables of the palette entries (blocks, characters, items), of their
// parent palettes and of the project options.
#pragma once

#include "data_model/label_table.h"

// Parent palettes offered where an entry lives.
extern const cLabelTable g_strInheritPlt;        // placed on the stage
extern const cLabelTable g_strInheritPltCommon;  // a stage palette entry
extern const cLabelTable g_strInheritNone;       // common palette, default records
extern const cLabelTable g_strInheritPltStage;   // "ステージ→配置": the second label stands for 2

// Blocks.
extern const cLabelTable g_strBlockGraphicKind;
extern const cLabelTable g_strGraphicKind;  // characters, items, animations
extern const cLabelTable g_strOffOn;
extern const cLabelTable g_strOffOnView;
extern const cLabelTable g_strMarkShow;
extern const cLabelTable g_strBlockType;
extern const cLabelTable g_strBlockForce;  // index = force + 1, "なし" for none
extern const cLabelTable g_strBlockAction;
extern const cLabelTable g_strItemPlt;
extern const cLabelTable g_strItemPltCommon;

// Characters.
extern const cLabelTable g_strControl;
extern const cLabelTable g_strPlayerNo;
extern const cLabelTable g_strFly;
extern const cLabelTable g_strInvincible;
extern const cLabelTable g_strBlockChara;
extern const cLabelTable g_strGiant;  // labels value - 1
extern const cLabelTable g_strGiantSize;
extern const cLabelTable g_strVision;
extern const cLabelTable g_strBodyHitRange;
extern const cLabelTable g_strActRange;
extern const cLabelTable g_strActJudge;

// Items.
extern const cLabelTable g_strTakeType;

// Project options.
extern const cLabelTable g_strOldStageFile;

// Brings an enumerated value that indexes a label table into the table:
// a value at or past the table's labels becomes byDefault.
template <class T>
void FitLabel(T& value, const cLabelTable& table, T defaultValue) {
  if (static_cast<long long>(value) < 0 || static_cast<long long>(value) >= table.Count()) value = defaultValue;
}
