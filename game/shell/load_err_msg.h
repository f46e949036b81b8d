// The game's message for a project file that cannot be read.
#pragma once

// Reports the path, with a note when the file was refused for being newer
// than the program; shown in an error box and kept in the report.
void LoadErrMsg(const char* pPath);
