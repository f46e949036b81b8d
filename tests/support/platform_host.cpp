/*
 * Stands in for message boxes, the screen size and window closing with records in memory that
 * tests read back. A box call stores what it was given and returns at once, with the next queued
 * answer or, when none is left, the standing one. One mutex guards the records and answers, and
 * reading the records empties them.
 */
#include "tests/support/platform_host.h"

#include <deque>
#include <mutex>

#include "base/platform_ui.h"

namespace {
std::mutex g_lock;
std::vector<qvtest::ShownBox> g_boxes;
int g_answer = QV_IDOK;
std::deque<int> g_queued;
qvtest::CloseCounts g_close;
}  // namespace

int PlatformMsgBox(const char* text, const char* caption, unsigned type) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_boxes.push_back({text ? text : "", caption ? caption : "", type});
  if (g_queued.empty()) return g_answer;
  const int answer = g_queued.front();
  g_queued.pop_front();
  return answer;
}

int PlatformMsgBoxOwned(void*, const char* text, const char* caption, unsigned type) {
  return PlatformMsgBox(text, caption, type);
}

void PlatformFullScreenSize(int& width, int& height) {
  width = 1024;
  height = 768;
}

int PlatformCloseMainWindow(bool bPost) {
  std::lock_guard<std::mutex> hold(g_lock);
  ++(bPost ? g_close.posted : g_close.destroyed);
  return 1;
}

namespace qvtest {

std::vector<ShownBox> TakeShownBoxes() {
  std::lock_guard<std::mutex> hold(g_lock);
  std::vector<ShownBox> out;
  out.swap(g_boxes);
  return out;
}

void SetBoxAnswer(int answer) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_answer = answer;
}

void SetBoxAnswers(const std::vector<int>& answers) {
  // Replaces answers left over from an earlier call; the standing answer is kept.
  std::lock_guard<std::mutex> hold(g_lock);
  g_queued.assign(answers.begin(), answers.end());
}

CloseCounts TakeCloseCounts() {
  std::lock_guard<std::mutex> hold(g_lock);
  CloseCounts counts = g_close;
  g_close = CloseCounts();
  return counts;
}

int TakeCloseRequests() {
  // The lock is left to TakeCloseCounts, as std::mutex cannot be locked twice by one thread.
  CloseCounts counts = TakeCloseCounts();
  return counts.posted + counts.destroyed;
}

}  // namespace qvtest
