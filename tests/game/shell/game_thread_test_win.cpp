// The game-loop thread's start and the test-play messages, in this process.
#include <gtest/gtest.h>
#include <windows.h>

#include "game/shell/game_entry_win.h"
#include "game/shell/game_window_win.h"
#include "tests/game/shell/game_process_win.h"

namespace {

using namespace qvtest;

unsigned __stdcall ReturnAtOnce(void*) {
  return 0;
}

TEST(GameThread, StartsOnceItsQueueExists) {
  cThread thread;
  ASSERT_TRUE(StartGameThread(thread, GameLoop));
  EXPECT_FALSE(thread.IsEmpty());
  EXPECT_FALSE(thread.HasEnded());
  thread.Exit();
  EXPECT_TRUE(thread.IsEmpty());
}

// Whether a post reaches such a thread before it ends is up to the system;
// either way the start returns, and a refused one leaves no thread behind.
TEST(GameThread, ABodyThatEndsAtOnceDoesNotHoldTheStart) {
  int nRefused = 0;
  for (int i = 0; i < 20; ++i) {
    cThread thread;
    if (!StartGameThread(thread, ReturnAtOnce)) {
      EXPECT_TRUE(thread.IsEmpty());
      ++nRefused;
    } else {
      thread.Wait();
    }
  }
  RecordProperty("refused", nRefused);
}

TEST(EditorMessages, StartAndEnd) {
  SendEditorStarted();  // nobody to tell: nothing happens
  FakeEditor editor;
  SendEditorStarted();
  SendEditorEnded(0);
  SendEditorEnded(1);
  std::vector<FakeEditor::Received> v = editor.Take();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].dwData, 1u);
  EXPECT_EQ(v[0].cbData, 4u);
  EXPECT_EQ(v[0].nValue, 1);
  EXPECT_EQ(v[1].dwData, 0u);
  EXPECT_EQ(v[1].nValue, 0);
  EXPECT_EQ(v[2].nValue, 1);
}

}  // namespace
