// The native stand-in for the platform seam: message boxes are recorded and
// answered by the test, closing the main window is counted.
#pragma once

#include <string>
#include <vector>

namespace qvtest {

struct ShownBox {
  std::string text;
  std::string caption;
  unsigned type;
};

// Boxes shown since the last call, oldest first.
std::vector<ShownBox> TakeShownBoxes();
// The button every following box answers with (QV_IDOK by default).
void SetBoxAnswer(int answer);
// The buttons the next boxes answer with, one each in order; the boxes
// after them answer as SetBoxAnswer says.
void SetBoxAnswers(const std::vector<int>& answers);
// How often the main window was asked to close since the last call.
int TakeCloseRequests();

// The same requests told apart: WM_CLOSE posted, or the window destroyed at
// once. Natively a request without bPost counts as destroyed, as it would
// on the window's own thread.
struct CloseCounts {
  int posted = 0;
  int destroyed = 0;
};
CloseCounts TakeCloseCounts();

}  // namespace qvtest
