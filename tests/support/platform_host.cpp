#include "tests/support/platform_host.h"

#include <mutex>

#include "framework/platform.h"

namespace {
std::mutex g_lock;
std::vector<qvtest::ShownBox> g_boxes;
int g_answer = QV_IDOK;
int g_closeRequests = 0;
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

void PlatformCloseMainWindow(bool) {
  std::lock_guard<std::mutex> hold(g_lock);
  ++g_closeRequests;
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

int TakeCloseRequests() {
  std::lock_guard<std::mutex> hold(g_lock);
  int n = g_closeRequests;
  g_closeRequests = 0;
  return n;
}

}  // namespace qvtest
