// The system's file and folder dialogs driven from a helper thread, as a
// user would: the thread finds the dialog, types a name and presses a
// button, while the test's thread runs the dialog.
#pragma once

#include <string>
#include <thread>

#include "tests/support/hang_time.h"

namespace qvtest {

// Waits for the dialog (by its title, or with a null title the folder
// browser by its tree) and, when strShown is given, for a child showing
// that text (the browser's status line names the selected folder once it is
// selected); then types strName into its file name field when given, and
// presses nButton. With pSeenName, the file name field's text as the
// dialog proposed it is stored there first. Join the thread after the
// dialog returned.
std::thread DriveFileDialog(const char* pTitle, std::string strName, int nButton, std::string strShown = "",
                            int nShownWaitMs = kHangMs, std::string* pSeenName = nullptr);

}  // namespace qvtest
