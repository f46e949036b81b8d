// Label tables of the stage document's settings.
#pragma once

#include "data_model/label_table.h"

extern const cLabelTable g_strScrollMode;     // horizontal and vertical scroll mode
extern const cLabelTable g_strExpandWidth;    // side SetSize grows or cuts the width on
extern const cLabelTable g_strExpandHeight;   // the same for the height
extern const cLabelTable g_strHitLevel;       // level L is label L - 1
extern const cLabelTable g_strShotPrecision;  // character-against-shot precision
extern const cLabelTable g_strHitPos;         // where a hit range sits on its object
extern const cLabelTable g_strHitShow;        // whether the player's ranges are drawn
extern const cLabelTable g_strHitColor;       // and in which colour
extern const cLabelTable g_strWheelDir;       // the stage editor's wheel direction
extern const cLabelTable g_strCharaPos;       // position labels of the game's characters
