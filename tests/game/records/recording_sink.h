// A draw sink that writes down every call as one line of text.
#pragma once

#include <string>
#include <vector>

#include "game/records/record_draw_sink.h"

namespace qvtest {

// Lets a test compare drawing as a list of strings, in the order of the calls: DrawFrame(1, 2, 30,
// 40) gives "frame 1 2 30 40".
class RecordingSink : public cRecordDrawSink {
 public:
  void DrawFrame(int x, int y, int nWidth, int nHeight) override {
    calls.push_back("frame " + Args({x, y, nWidth, nHeight}));
  }
  void FillRect(int x, int y, int nWidth, int nHeight, int nColor) override {
    calls.push_back("fill " + Args({x, y, nWidth, nHeight, nColor}));
  }
  void DrawText(int x, int y, const std::string& strText) override {
    calls.push_back("text " + Args({x, y}) + " " + strText);
  }
  std::vector<std::string> calls;

 private:
  // Joins the numbers with single blanks, none in front, so the expected lines can be typed by
  // hand.
  static std::string Args(std::initializer_list<int> args) {
    std::string s;
    for (int n : args) s += (s.empty() ? "" : " ") + std::to_string(n);
    return s;
  }
};

}  // namespace qvtest
