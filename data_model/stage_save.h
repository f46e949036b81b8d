// The stage editor's save of the open stage.
#pragma once

class cEdStage;

// Saves a stage to pPath with the extension "lumd_896" in place of its own:
// the surplus players go first, the previous file is kept in
// "data\\work\\" until the new one is written and checked. Only after a
// successful save in place (the stage's path member names the same folder
// and name but for the version), and only when that older file lies in
// "data\\lumd\\" (in whatever form the paths name it) and is of an older
// version, is it handled as nOldStageFile says (0 moved to "old_ver", 2
// deleted, any other value left); saving under another name touches no
// other file. The path member then becomes the new path. 1, or 0 with an
// error box and the previous file in place.
int SaveStageFile(cEdStage& stage, const char* pPath, int nOldStageFile);
