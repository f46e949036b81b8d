// The soak's own project: the sample project written afresh, the
// scripted stages of the whole-game tests beside its stages, each of them
// also with the hero's hit-range display on, and a screen effect entry of
// every kind in the database.
#pragma once

#include <string>
#include <vector>

namespace soak {

struct cSoakProject {
  std::vector<std::string> vStage;  // stage files, relative to the project
  int nScrEffects = 0;              // entries 1 .. nScrEffects - 1 exist
};

// Writes the project into strFolder\sample and makes it the current
// folder: true, or false with what failed.
bool WriteSoakProject(const std::string& strFolder, cSoakProject& project, std::string& strFailed);

}  // namespace soak
