// The template folder "default\\" from which a new project's "data\\" folder
// is made: every project file in the state a new project starts from, taken
// from the records' own defaults. make_default_data writes it beside the
// programs at build time.
#pragma once

#include <string>

// Writes "<folder>\\default\\" afresh (whatever stood there before is
// removed). 1, or 0 with the path that failed in strFailed.
int WriteDefaultTemplate(const std::string& strFolder, std::string& strFailed);
