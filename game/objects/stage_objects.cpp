/*
 * Defines the storage of the running stage's two global object lists.
 */
#include "game/objects/stage_objects.h"

cCharaList g_CharaList;
std::list<cItem*> g_ItemList;
