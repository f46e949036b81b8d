// The head of a dialog template in memory, in either of its two forms: the
// standard DLGTEMPLATE (style, extended style, item count, x, y, cx, cy)
// and the extended DLGTEMPLATEEX (version 1 and the signature 0xFFFF, help
// id, extended style, style, item count, x, y, cx, cy). Property pages are
// made from copies of their templates, scaled by the editor's dialog-size
// calibration; nothing here reads past the bytes it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct cDlgTemplateHead {
  bool bEx = false;
  uint16_t nItems = 0;
  int16_t x = 0, y = 0;
  uint16_t cx = 0, cy = 0;
  size_t nCxAt = 0;  // byte offsets of cx and cy
  size_t nCyAt = 0;
};

// False when the bytes are too few for the head of their form.
bool ReadDlgTemplateHead(const uint8_t* p, size_t nBytes, cDlgTemplateHead& head);

// Multiplies the width by dX and the height by dY, each where its factor is
// not 1.0, truncated (and kept within 0..32767): false, with nothing
// changed, when the bytes hold no template head.
bool ScaleDlgTemplate(uint8_t* p, size_t nBytes, double dX, double dY);

// Trace lines of the template's first 20 words (those the bytes hold):
// "pNext_t[i] = text, (short)s, (WORD)u", the text being the bytes from
// that word to the next zero byte within the template.
std::vector<std::string> DlgTemplateTrace(const uint8_t* p, size_t nBytes);
