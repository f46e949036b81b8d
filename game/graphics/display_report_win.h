// The display part of the system report, and what it tells the rest of the
// game: the display driver's DDI version and the video memory.
#pragma once

#include <string>
#include <vector>

// Appends "Mode : Window" or "Mode : Fullscreen" and "Bpp : %d", then with
// DirectDraw the video memory and refresh rate, with Direct3D the DxDiag
// part (and the format table when bTable). 0 when the report cannot be
// written.
int SysReportDisplay(int bTable);
// The DxDiag and Direct3D capability lines of the running device, added to
// vLines: 0 without Direct3D or when COM cannot start, else 1.
int DxDiagReport(std::vector<std::string>& vLines, int bTable);
// The DDI version of the first display device: 9 on Windows 6.0 and later
// without asking, 0 when COM cannot start, 99999 when it cannot be read.
int GetDdiVersion();
// The same from the DxDiag provider, whatever the Windows version.
int GetDdiVersionFromDxDiag();
// Video memory in whole MB; both 0 without DirectDraw.
void GetVidMem(int& nTotalMB, int& nFreeMB);
