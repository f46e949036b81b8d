// The stage editor's save of the open stage.
#pragma once

class cEdStage;

// Saves a stage to pPath with the extension "lumd_896" in place of its own:
// the surplus players go first, the previous file is kept in
// "data\\work\\" until the new one is written and checked. Only after a
// successful save, the older-version file the stage was loaded from (its
// path member, when that lies in "data\\lumd\\" and is of an older version)
// is handled as nOldStageFile says (0 moved to "old_ver", 1 left, 2
// deleted), and the path member becomes the new path. 1, or 0 with an error
// box and the previous file in place.
int SaveStageFile(cEdStage& stage, const char* pPath, int nOldStageFile);
