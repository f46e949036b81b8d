// The sample project's own bitmap fonts: 5 × 7 glyphs of the printable
// ASCII characters (capitals, digits, punctuation) drawn in cells of 6 × 8,
// and 3 × 5 digits for numbering small cells.
#pragma once

#include <cstdint>

const int kGlyphWidth = 5;
const int kGlyphHeight = 7;
const int kGlyphAdvance = 6;
const int kSmallDigitWidth = 3;
const int kSmallDigitHeight = 5;

// The seven rows of a character's glyph, bit 4 the leftmost pixel; null for
// a character without a glyph. Lower-case letters give their capitals.
const uint8_t* GlyphRows(char ch);
// The five rows of a digit, bit 2 the leftmost pixel.
const uint8_t* SmallDigitRows(int nDigit);
