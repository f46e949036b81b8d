#include "game/objects/stage_objects.h"

std::list<cCharaBase*> g_CharaList;
std::list<cItem*> g_ItemList;
int32_t g_Score = 0;
