/*
 * Defines the shared list of live fonts for the display restore.
 */
#include "game/graphics/font_list.h"

std::list<cFontDeviceLink*> g_FontList;
