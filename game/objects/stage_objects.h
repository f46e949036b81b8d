// Every character and item of the running stage, and the play's score.
// The stage set-up creates them, the play frame and the summons add to
// them; each entry is owned by its list and destroyed through it.
#pragma once

#include <cstdint>
#include <list>

#include "game/objects/chara_list.h"

class cCharaBase;
class cItem;

// The characters (cChara; never the players), in creation order.
extern cCharaList g_CharaList;
extern std::list<cItem*> g_ItemList;
