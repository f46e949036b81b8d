// Reading a stage file on the stage loader's worker thread while the
// user-interface thread waits.
#pragma once

#include <memory>

#include "framework/thread_win.h"

class cSerial;

// The stage loader's thread object; the editor's main window stops it when
// it is destroyed.
extern cThread g_thStageLoad;

// Reads pPath into the fresh record on the loader's thread. Meanwhile this
// thread sleeps until the loader ends or a message arrives, and drops its
// waiting messages undispatched. 1 when the whole file was read; 0 when it
// was not, or when a WM_QUIT arrived: then "msg.message == WM_QUIT" goes to
// the error log, the loader is asked to stop (and terminated only when it
// does not; its record is then abandoned and spFresh left null), and the
// quit message is posted again for the caller's loop.
int ReadStageOnLoaderThread(std::unique_ptr<cSerial>& spFresh, const char* pPath);
