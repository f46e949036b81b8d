#include "tests/support/platform_host.h"

#include <mutex>

#include "framework/platform.h"

namespace {
std::mutex g_lock;
std::vector<qvtest::ShownBox> g_boxes;
int g_answer = QV_IDOK;
qvtest::CloseCounts g_close;
}  // namespace

int PlatformMsgBox(const char* text, const char* caption, unsigned type) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_boxes.push_back({text ? text : "", caption ? caption : "", type});
  return g_answer;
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

CloseCounts TakeCloseCounts() {
  std::lock_guard<std::mutex> hold(g_lock);
  CloseCounts counts = g_close;
  g_close = CloseCounts();
  return counts;
}

int TakeCloseRequests() {
  CloseCounts counts = TakeCloseCounts();
  return counts.posted + counts.destroyed;
}

}  // namespace qvtest
