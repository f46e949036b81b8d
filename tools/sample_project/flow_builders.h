// Commands and flows of the sample game, made in one line each: the common
// palette's behaviour and the scripted test stages are built with them.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/ed_cmd.h"
#include "data_model/ed_flow.h"

namespace sample {

// Keys of a key condition.
enum { kKeyLeft = 1, kKeyRight = 2, kKeyZ = 11, kKeyX = 12, kKeyC = 13 };
// Flow triggers.
enum { kTriggerAlways = 0, kTriggerDeath = 3 };
// Movement directions.
enum { kDirFront = 0, kDirLeft = 2, kDirRight = 3, kDirUp = 6, kDirDown = 7 };

// A command of a set and kind (the set's own numbering) with its
// parameters at 0.
cEdCmd Command(int nSet, int nKind);
// A character command with its time (tenths of a second).
cEdCmd CharaCommand(int nKind, uint16_t wTime);
// A movement in a direction at a speed (tenths of a dot a frame).
cEdCmd Move(int nKind, uint16_t wTime, int nDir, int16_t sSpeed);
// A shot of one bullet to the front, shot graphic sGraphic, with movement
// kind byAim (0 straight).
cEdCmd Shot(int16_t sGraphic, int16_t sSpeed, uint8_t byAim);
// "ステータスの操作": the status of a subject plus a constant.
cEdCmd AddStatus(int nSet, int nSubject, int nStatus, int nValue);
// A key pressed: just now, or held (the flow then repeats while it is).
cEdKeyCond Key(int nKey, bool bHeld);
cEdFlow Flow(const char* pMemo, int nTrigger, std::vector<cEdCmd> vCmd);
cEdFlow KeyFlow(const char* pMemo, int nKey, bool bHeld, std::vector<cEdCmd> vCmd);

}  // namespace sample
