// Reading a stage file on the stage loader's worker thread while the
// user-interface thread waits.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/program/thread_win.h"

class cSerial;

// The stage loader's thread object; the editor's main window stops it when
// it is destroyed.
extern cThread g_thStageLoad;

// Reads pPath into the fresh record on the loader's thread. Meanwhile this
// thread sleeps until the loader ends or a message arrives, and drops its
// waiting messages undispatched; a busy notice waiting to be shown
// (ShowBusyDlgLater) is shown once it is due. 1 when the whole file was read, 0 when it
// was not. -1 when a WM_QUIT arrived: then "msg.message == WM_QUIT" goes to
// the error log, the loader is asked to stop (and terminated only when it
// does not; its record is then abandoned and spFresh left null), and the
// quit message is posted again for the caller's loop.
int ReadStageOnLoaderThread(std::unique_ptr<cSerial>& spFresh, const char* pPath);

// Lets go of the program's stage before a fresh one takes its place (an
// open, a new stage, a close): a large one is moved out, the program's
// stage left without records for the caller to fill, and freed on a thread
// of its own once the work that follows is done: RunStageRelease says so
// (without it, the release starts after 2 s). A small one stays for the
// caller to replace at once. FinishStageRelease lets the release start and
// waits until it is done; the editor's main window waits so when it is
// destroyed.
void ReleaseProgramStage();
void RunStageRelease();
void FinishStageRelease();

// Loads a stage file into the program's stage: with bNewest the newest
// existing version of pPath ("<path without ext>.lumd_NNN"), otherwise pPath
// itself. A damaged file is first restored from "data\\work\\" when it
// can be. The file is read into a fresh stage, which replaces the open one
// only when the whole file was good; then the stage's path member becomes
// the file's path. 1; or 0 with the open stage untouched: no newest version
// (silently), a WM_QUIT during the load (silently, the quit is posted
// again), or a missing, newer or damaged file ("ステージファイル %s の読み込み
// に失敗しました！").
// The stage replaced is let go of on a thread of its own when it is large.
int LoadStageFile(const char* pPath, uint32_t bNewest);
