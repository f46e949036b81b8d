// The template folder "default\\" from which a new project's "data\\" folder
// is made: every project file in the state a new project starts from, taken
// from the records' own defaults. make_default_data writes it beside the
// programs at build time.
#pragma once

#include <string>

class cFolderWriter;

// Writes "<folder>\\default\\" afresh (whatever stood there before is
// removed). 1, or 0 with the path that failed in strFailed.
int WriteDefaultTemplate(const std::string& strFolder, std::string& strFailed);

// Puts the program's data objects (databases, project options, common
// palette, system data, world map, stage, common variable names) into the
// state of the templates.
void InitTemplateData();

// Writes the program's data objects as the project files of "data\\", or
// with bTemplate of "default\\", under the writer's folder: project
// options, common palette, variable names, world map, databases, system data
// and the stage as the default stage. The folders must exist.
bool WriteProjectData(cFolderWriter& w, bool bTemplate);
