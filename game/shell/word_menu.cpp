/*
 * Looks up runs of words in the system data and sizes, centres and draws their box. The left edge
 * and the frame both take their width from LongestWord, so a box placed by GetWordMenuLeft matches
 * what DrawWordMenu draws, given the same run and cursor room.
 */
#include "game/shell/word_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/mb_text.h"
#include "data_model/system_data.h"

namespace {

const int kLine = 16;  // dots per line and per character

int LongestWord(int nFirst, int nCount) {
  int nLongest = 0;
  for (int i = 0; i < nCount; ++i) nLongest = std::max(nLongest, CountMbChars(MenuWord(nFirst + i)));
  return nLongest;
}

}  // namespace

const std::string& MenuWord(int n) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string s_empty;
  const std::vector<std::string>& v = g_SystemData.m_strTerm;
  return n >= 0 && static_cast<size_t>(n) < v.size() ? v[static_cast<size_t>(n)] : s_empty;
}

int WordBoxLeft(int nCentreX, int nChars, int bCursorRoom) {
  // Centre 320 with 5 characters and cursor room gives 320 - 6 * 16 / 2 = 272.
  return nCentreX - ((bCursorRoom ? 1 : 0) + nChars) * kLine / 2;
}

int GetWordMenuLeft(int nCentreX, int nFirst, int nCount, int bCursorRoom) {
  return WordBoxLeft(nCentreX, LongestWord(nFirst, nCount), bCursorRoom);
}

void DrawWordMenu(const cSurfaceRef& surface, int x, int y, int nFirst, int nCount, int bCursorRoom) {
  if (nCount <= 0) return;
  const int nRoom = bCursorRoom ? kLine : 0;
  cDrawSink& sink = DrawSink();
  sink.DrawFrame(surface, kFont16, x, y, nRoom + LongestWord(nFirst, nCount) * kLine, nCount * kLine);
  for (int i = 0; i < nCount; ++i)
    sink.DrawString(surface, kFont16, x + nRoom, y + kLine * i, MenuWord(nFirst + i));
}
