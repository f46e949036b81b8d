// The texts of messages: variable references replaced by their values and
// the size a text takes in the message font.
#pragma once

#include <cstdint>
#include <string>

#include "game/graphics/draw_sink.h"

// Message text surfaces are at most this size per side; a larger text is
// clipped.
const int32_t kMaxMsgSurface = 2048;
// The font messages are written in.
const int kMsgFont = kFont16;

// Replaces every variable reference of a message text by the value:
// "#C<n>" a common variable (1 to 1000), "#S<n>" a stage variable (1 to
// 999), either letter in either case, then optionally "_<digits>" (a
// minimum digit count, at most 16) followed by "z" (leading zeros kept,
// else written as spaces) and "p" (a "+" before values of 0 or more); a "."
// ends the reference and is dropped. References outside the variables, or
// with a number of more than 7 digits, stay as they are. Double-byte
// characters are passed whole; a lead byte at the very end is kept.
std::string SubstituteVars(const std::string& strText);

// The size of a text in the message font: the widest of its lines (split at
// line feeds) by the lines times the line height, plus one dot of margin on
// every side.
void MeasureText(const std::string& strText, int32_t& nWidth, int32_t& nHeight);
