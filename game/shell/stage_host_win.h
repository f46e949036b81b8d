// The stage play scene in the program: its host over the display and the
// game threads, and its place in the scene manager's factory table.
#pragma once

void InstallStageHost();
