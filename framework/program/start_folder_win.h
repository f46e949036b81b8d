// Both programs serve the project in their working folder and write their
// report and data into it. A start where they cannot (a working folder that
// is no project, a folder they cannot write, a report file that cannot be
// made) says so in a box, with what to do, and the program ends at once
// with kExitStartFailed, leaving nothing behind.
#pragma once

// The exit code of a start that failed (0 is kept for an orderly end and
// for a start the user called off).
const int kExitStartFailed = 1;

// Checks the working folder and creates the report pReportName there (made
// absolute): true when the program can go on; false after the box.
bool OpenStartFolder(const char* pReportName);
