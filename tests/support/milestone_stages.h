// The two scripted stages the whole-game tests play to their end, written
// through the data model into a project folder (the sample project's
// pictures and sounds serve them), with the input scripts of the headless
// run (game/headless/run_script.h) that play them.
//
// Stage A: the hero walks right by itself ("常時" "直線移動") into an item
// whose list adds 100 to the score and clears the stage.
// Stage B: the hero shoots on Z (its key condition, fed by the script) and
// defeats an enemy whose flow waits, shoots and counts C1 up by a code
// statement, and whose death flow shows a message without a pause; the hero
// then walks right (held by the script) into the clearing item.
// Stage C: B's enemy and goal with a pit behind the hero, who has 1 HP and
// walks either way while its key is held: a play dies in the pit, by the
// enemy's shot, or shoots first and clears.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/ed_chara.h"
#include "data_model/ed_flow.h"

class cEdStage;

namespace qvtest {

// Their files, relative to the project folder.
extern const char kMilestoneStageA[];  // "data\\lumd\\ms_a.lumd_896"
extern const char kMilestoneStageB[];
extern const char kMilestoneStageC[];

// Their hero: the player, facing right, with 5 HP and the given flows.
cEdChara MilestoneHero(std::vector<cEdFlow> vFlow);
// A floor of solid blocks along row nRow, nWidth wide.
void MilestoneFloor(cEdStage& stage, int nWidth, int nRow);

// Stage i (0 A, 1 B, 2 C) into a stage document.
void BuildMilestoneStage(int nStage, cEdStage& stage);
// Writes the three stage files into the current folder's project: 1, or 0.
int WriteMilestoneStages();
// The run script that plays stage i to its end (results into the current
// folder).
std::string MilestoneScript(int nStage);

// The golden runs of both stages' scripts, natively (the stage harness)
// and in the game program under Wine alike: the frame of the stage-end
// stop and the digest of all digest lines up to it.
extern const int64_t kMilestoneEndFrame[2];
extern const uint64_t kMilestoneDigest[2];
// The run script that plays a replay file back to the stage's end.
std::string MilestoneReplayScript(const std::string& strReplay);
// The frames of play of a run's digest lines: each line's world and play
// parts, from the first frame of play on (the play part is 0 before it).
std::vector<std::string> PlayFrames(const std::vector<std::string>& vLines);
// FNV-1a over the lines, each ended by a line feed.
uint64_t LinesDigest(const std::vector<std::string>& vLines);

}  // namespace qvtest
