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
#pragma once

#include <string>

class cEdStage;

namespace qvtest {

// Their files, relative to the project folder.
extern const char kMilestoneStageA[];  // "data\\lumd\\ms_a.lumd_896"
extern const char kMilestoneStageB[];

// Stage i (0 A, 1 B) into a stage document.
void BuildMilestoneStage(int nStage, cEdStage& stage);
// Writes both stage files into the current folder's project: 1, or 0.
int WriteMilestoneStages();
// The run script that plays stage i to its end (results into the current
// folder).
std::string MilestoneScript(int nStage);

}  // namespace qvtest
