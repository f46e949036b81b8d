// The later pages of the character data sheet, put in place for the
// editor program (the sheet shows the pages registered for it).
#pragma once

// Pages 2 (display and state), 3 (abilities) and 4 (flows).
void InstallCharaPages();
