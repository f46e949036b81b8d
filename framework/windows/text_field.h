// The limits of a text field, apart from its window: a maximum number of
// characters per line and of lines, characters counted as bytes or, in
// double-byte mode, with a code page 932 double-byte character as one. A
// line that grows too long is wrapped (its overflow begins the next line);
// a change that would need too many lines is undone; a backspace that would
// join a full line with the next is undone too. Lines end with "\r\n" as in
// an edit control. Text is cut and moved by whole characters only.
#pragma once

#include <string>

struct cTextLimits {
  int nMaxPerLine = 1024;  // below 1: no limit
  int nMaxLines = 32;      // below 1: no limit
  int bMbMode = 0;
};

// A field's text and selection (byte positions, as the edit control has
// them).
struct cTextState {
  std::string strText;
  int nStart = 0;
  int nEnd = 0;
};

// The characters of a text: CountMbChars in double-byte mode (line feeds
// not counted), else its bytes.
int CountFieldChars(const std::string& str, int bMbMode);
// 1 + the line feeds of a text; 0 for an empty text.
int CountTextLines(const std::string& str);

// Wraps the lines of the text, from the first, examining at most
// nMaxLines lines (all with no line limit): the characters beyond the
// limit of a line are moved to the start of the next line; the selection
// follows the text it stood in.
void WrapTextLines(cTextState& state, const cTextLimits& limits);

// What a field shows after a change: state is the text and selection as
// read after the change; strLast is the text the field accepted before;
// bBackspace tells that the Backspace key is down; bBeingSet that the
// program, not the user, set the text (strLast is then that text).
void ApplyTextLimits(cTextState& state, const std::string& strLast, const cTextLimits& limits,
                     bool bBackspace, bool bBeingSet);
