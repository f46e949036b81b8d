// The digest line of one frame of a run, the same from the headless game
// program under Wine and from a native stage harness:
//
//   <frame> scene <current> <next> world <16 hex digits | -> [<part> <16 hex>]...
//
// "world" is the play-state digest of the running stage (DigestWorld:
// positions to 1/1024, HP/SP, variables, flow run states, list sizes), "-"
// while no stage runs. Other state joins as named parts: a later subsystem
// registers a function that adds its values to a digest, and every line
// from then on ends with its name and value.
#pragma once

#include <cstdint>
#include <string>

class cPlayDigest;
class cStageWorld;

using DigestPart = void (*)(cPlayDigest& digest);

// Adds (or, with null, removes) a named part; parts are written in name order.
void SetDigestPart(const std::string& strName, DigestPart pfnAdd);

std::string DigestLine(int64_t nFrame, int32_t nScene, int32_t nNext, const cStageWorld* pWorld);

// Registers the part "play": the stage scene's play-state digest of its
// last play frame (cSceneStage::m_qwFrameDigest, which adds the items and
// the frame and step counts to the world's); 0 while no stage scene runs.
// The headless game program and the native stage harness register it for
// a run that starts with a stage or a replay.
void AddPlayDigestPart();
