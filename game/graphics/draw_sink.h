// The one interface through which the game's portable code draws: copies
// between the game's surfaces, plain or stretched and mirrored, colour
// fills, and the texts and window frames of the three fonts. It also
// answers what drawing decisions depend on: the display's back end and
// settings, and whether a surface holds a picture and of what size.
//
// The display implements it over the drawing layer of both back ends; the
// tests record the calls (tests/support/recording_draw_sink.h). Drawing
// reaches the one in force through DrawSink(); until the display sets one,
// a sink that draws nothing and holds no surface stands in, so that the
// game's rules also run without a display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/graphics/fade_steps.h"

// The game's picture: the back buffer's size.
const int kScreenW = 640;
const int kScreenH = 480;

// A surface the game draws from or onto, by where it is kept.
struct cSurfaceRef {
  enum : int32_t {
    kNone = 0,
    kBackBuffer,  // the picture of the frame being drawn
    kOffScreen,   // entry nIndex of the 72 fixed off-screen surfaces
    kCharaExc,    // entry nIndex of the stage's character-specific bitmaps
    kPicture,     // slot nIndex of the stage's picture surfaces ("ピクチャー")
    kMessage,     // slot nIndex of the stage's message text surfaces
    kEffect,      // Effect record n's picture at 2n, its copy for stretching at 2n + 1
    kSword,       // entry nIndex of the stage's sword pictures, four per SwordType record
    kScene,       // entry nIndex of the menu scenes' own surfaces (their windows)
  };
  int32_t nKind = kNone;
  int32_t nIndex = 0;

  bool IsNone() const { return nKind == kNone; }
  friend bool operator==(const cSurfaceRef& a, const cSurfaceRef& b) {
    return a.nKind == b.nKind && a.nIndex == b.nIndex;
  }
  friend bool operator!=(const cSurfaceRef& a, const cSurfaceRef& b) { return !(a == b); }
};

inline cSurfaceRef BackBufferSurface() {
  return {cSurfaceRef::kBackBuffer, 0};
}
inline cSurfaceRef OffScreenSurface(int nIndex) {
  return {cSurfaceRef::kOffScreen, nIndex};
}
inline cSurfaceRef CharaExcSurface(int nIndex) {
  return {cSurfaceRef::kCharaExc, nIndex};
}
inline cSurfaceRef PictureSurface(int nIndex) {
  return {cSurfaceRef::kPicture, nIndex};
}
inline cSurfaceRef MessageSurface(int nIndex) {
  return {cSurfaceRef::kMessage, nIndex};
}
inline cSurfaceRef SwordSurface(int nIndex) {
  return {cSurfaceRef::kSword, nIndex};
}
inline cSurfaceRef EffectSurface(int nEffect, int bStretch) {
  return {cSurfaceRef::kEffect, nEffect * 2 + (bStretch ? 1 : 0)};
}
inline cSurfaceRef SceneSurface(int nIndex) {
  return {cSurfaceRef::kScene, nIndex};
}

// The fonts of the game's font table, in its order.
enum : int32_t { kFont10 = 0, kFont16 = 1, kFont32 = 2, kFontCount = 3 };

// What the display runs on.
struct cDisplayMode {
  int32_t bDirect3D = 1;      // 1 Direct3D 9, 0 DirectDraw 7
  int32_t nBpp = 32;          // bits per pixel
  int32_t bVideoStretch = 0;  // "DD_VideoStretch" in force (always 0 at 8 bits)
};

// One effect blit of a character's cell: the w x h rectangle at (sx, sy)
// of src drawn at (x, y) of dst, transformed by the kind with the effect's
// current value and its record's further parameters.
struct cEffectBlt {
  enum : int32_t {
    kModulate = 0,  // plain, with the colour modulation (Direct3D)
    kSplit,         // burst into pieces by the value (DDBltSplit)
    kInterlace,     // strips displaced by the value (DDBltInterlace; bVertical)
    kWave,          // a wave of amplitude value, nParam[0] waves, roughness nParam[1] (bVertical)
    kRotate,        // rotated by the value in degrees about the rectangle's centre
    kFold,          // folded horizontally by the value (turn in depth)
    kCircle,        // cut to a circle of radius value, roughness nParam[0]
    kRadial,        // lens of strength value about (nParam[0], nParam[1]) with radius nParam[2]
    kAlphaEx,       // blended toward palette colour nParam[0] by the value (1 to 4)
    kHalf,          // half transparent
    kBlockAlpha,    // mosaic of block size value
    kBlock,         // blurred by blocks of strength value
  };
  int32_t nKind = kModulate;
  cSurfaceRef dst;
  int32_t x = 0, y = 0, w = 0, h = 0;
  cSurfaceRef src;
  int32_t sx = 0, sy = 0, sw = 0, sh = 0;  // sw x sh: the source size when it differs (stretched)
  int32_t bVertical = 0;
  double dValue = 0.0;
  int32_t nParam[3] = {};
  int32_t bTransparent = 1;
  int32_t bColorMod = 0;  // Direct3D colour modulation, nModColor as ARGB
  uint32_t nModColor = 0xFFFFFFFFu;
};

class cDrawSink {
 public:
  virtual ~cDrawSink() = default;

  // --- The display ---
  virtual cDisplayMode DisplayMode() const = 0;
  // 1 with the surface's size when it holds a picture; else 0 with 0 x 0.
  virtual int SurfaceSize(const cSurfaceRef& surface, int32_t& nWidth, int32_t& nHeight) const = 0;

  // --- Copies (bTransparent: pixels of the transparent colour are skipped) ---
  // The w x h rectangle at (sx, sy) of src to (x, y) of dst, at its size.
  virtual void Blt(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src, int sx, int sy,
                   int bTransparent) = 0;
  // The sw x sh rectangle at (sx, sy) of src onto the w x h rectangle at
  // (x, y) of dst. A negative sw (sh) reads the source leftwards (upwards)
  // from sx (sy): the picture is mirrored.
  virtual void BltStretch(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src, int sx,
                          int sy, int sw, int sh, int bTransparent) = 0;

  // --- Fills ---
  // A rectangle of palette colour nColor (0 to 255).
  virtual void FillRect(const cSurfaceRef& dst, int x, int y, int w, int h, int nColor) = 0;
  // A circle of palette colour nColor around (x, y) (the drawing layer's
  // DDCircle; outline or disc is the layer's choice).
  virtual void DrawCircle(const cSurfaceRef& dst, int x, int y, int nRadius, int nColor) = 0;

  // --- The Direct3D sprite batch ---
  // Drawing that does not go through the sprite batch (fills and circles
  // straight onto the back buffer) is bracketed by the release and the
  // re-creation of the batch; both do nothing under DirectDraw.
  virtual void D3DBatchRelease() = 0;
  virtual void D3DBatchCreate() = 0;

  // --- Fonts ---
  // A text in a font of the font table, its top left corner at (x, y).
  // (Not DrawText: <windows.h> makes that name a macro.)
  virtual void DrawString(const cSurfaceRef& dst, int nFont, int x, int y, const std::string& strText) = 0;
  // The same with the font's symbol pictures off: every character is drawn
  // as the letter it is.
  virtual void DrawPlainText(const cSurfaceRef& dst, int nFont, int x, int y, const std::string& strText) = 0;
  // A window frame of the font's frame picture, with its outline.
  virtual void DrawFrame(const cSurfaceRef& dst, int nFont, int x, int y, int w, int h) = 0;

  // --- Passes of the stage's drawing (nothing by default) ---
  // A sprite batch of one pass (D3DBatchBegin, D3DBatchFlush; batches nest).
  // With bMerge the sprites are grouped by the sources registered as bands,
  // band after band in registration order.
  virtual void BatchBegin(int /*bMerge*/) {}
  virtual void BatchFlush() {}
  // A band for a source surface (D3DBatchDraw), or for one source position
  // of it (D3DBatchDrawAt).
  virtual void BatchBand(const cSurfaceRef& /*src*/) {}
  virtual void BatchBandAt(const cSurfaceRef& /*src*/, int /*sx*/, int /*sy*/) {}
  // Drawing goes to the virtual back buffer while a screen effect runs
  // (D3DSetVirBack).
  virtual void SetVirtualBack(int /*bOn*/) {}
  // One step of the screen fade to black (bOut) or from black over the
  // finished picture, dStep degrees a call (DDFadeOut, DDFadeIn); true
  // when the fade is complete. Without a display only the angle moves.
  virtual bool Fade(int bOut, double dStep) { return FadeAngleOnly(bOut, dStep); }

  // --- Entries of the effects and timed objects; a display that has not
  // built them yet draws nothing, keeps no surface and measures texts at
  // the font's half-width cells ---
  // A character effect blit.
  virtual void BltEffect(const cEffectBlt&) {}
  // A text in a window box (the font's DrawBox), its top left at (x, y).
  virtual void DrawTextBox(const cSurfaceRef&, int, int, int, const std::string&) {}
  // The size of one line of text in a font, without margins.
  virtual void MeasureLine(int nFont, const char*, size_t nBytes, int32_t& nWidth, int32_t& nHeight) const {
    const int32_t nCell = nFont == kFont10 ? 10 : nFont == kFont32 ? 32 : 16;
    nWidth = static_cast<int32_t>(nBytes > 65536 ? 65536 : nBytes) * (nCell / 2);
    nHeight = nCell;
  }
  // A picture or message surface of w x h, in system memory with bSystem:
  // 1 when made (an old one in the slot is released first).
  virtual int CreateSurface(const cSurfaceRef&, int32_t, int32_t, int) { return 0; }
  // A picture file (a path under the project folder) into a picture slot:
  // 1 when loaded.
  virtual int LoadPicture(const cSurfaceRef&, const std::string&, int) { return 0; }
  virtual void ReleaseSurface(const cSurfaceRef&) {}
  // 1 when less than 20 % of the video memory is free (surfaces then go to
  // system memory under Direct3D).
  virtual int VideoMemoryLow() const { return 0; }
  // Whether Direct3D's virtual back buffer is in force.
  virtual int VirtualBackOn() const { return 0; }

  // --- The screen effects' blits of whole pictures (nothing by default;
  // bTransparent as for the copies) ---
  // Texture filtering of the Direct3D quads (D3DSetFilter: 1 point), and
  // back to the display's own (D3DResetFilter).
  virtual void SetFilter(int /*nOp*/) {}
  virtual void ResetFilter() {}
  // Stripes of nStripe rows (bVertical: columns) of the w x h rectangle,
  // even ones moved by +nOffset and odd ones by -nOffset (DDBltInterlace).
  virtual void BltInterlace(const cSurfaceRef& /*dst*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                            int /*nStripe*/, int /*nOffset*/, const cSurfaceRef& /*src*/, int /*sx*/,
                            int /*sy*/, int /*bTransparent*/, int /*bVertical*/) {}
  // Lines (bVertical: columns) shifted along nWaves sine waves of
  // dAmplitude at nPhase degrees, nStep lines a blit (DDBltWave).
  virtual void BltWave(const cSurfaceRef& /*dst*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/, int /*nWaves*/,
                       double /*dAmplitude*/, int /*nPhase*/, int /*nStep*/, const cSurfaceRef& /*src*/,
                       int /*sx*/, int /*sy*/, int /*bTransparent*/, int /*bVertical*/) {}
  // The w x h rectangle at (sx, sy) turned by nAngle degrees clockwise
  // about (nPivotX, nPivotY) of it, the pivot landing on (x, y) (DDBltRotate).
  virtual void BltRotate(const cSurfaceRef& /*dst*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                         int /*nPivotX*/, int /*nPivotY*/, int /*nAngle*/, const cSurfaceRef& /*src*/,
                         int /*sx*/, int /*sy*/, int /*bTransparent*/) {}
  // The source about (scx, scy) inside the circle of nRadius and the
  // rectangle of half size nHalfW x nHalfH, copied about (cx, cy) in strips
  // of nLineH rows (DDBltCircle).
  virtual void BltCircle(const cSurfaceRef& /*dst*/, int /*cx*/, int /*cy*/, int /*nHalfW*/, int /*nHalfH*/,
                         int /*nRadius*/, int /*nLineH*/, const cSurfaceRef& /*src*/, int /*scx*/,
                         int /*scy*/, int /*bTransparent*/) {}
  // The lens of nRadius about (cx, cy) showing the source about (scx, scy),
  // stronger for a smaller nDepth (DDBltRadial).
  virtual void BltRadial(const cSurfaceRef& /*dst*/, int /*cx*/, int /*cy*/, int /*nRadius*/, int /*nDepth*/,
                         const cSurfaceRef& /*src*/, int /*scx*/, int /*scy*/, int /*bTransparent*/) {}
  // A mosaic of nCell x nCell blocks of the w x h rectangle (DDBltBlockAlpha).
  virtual void BltBlockAlpha(const cSurfaceRef& /*dst*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                             int /*nCell*/, const cSurfaceRef& /*src*/, int /*sx*/, int /*sy*/,
                             int /*bTransparent*/) {}

  // --- The menu scenes' windows ---
  // The w x h picture at (0, 0) of src with its transparent colour at
  // (x, y), then an outline nThick wide in palette colour nColor (DDBltFrame).
  virtual void BltFrame(const cSurfaceRef&, int, int, int, int, const cSurfaceRef&, int, int) {}
  // 1 when the surface came back empty after a lost display (DirectDraw),
  // so that its owner draws it again; the mark is cleared.
  virtual int TakeLost(const cSurfaceRef&) { return 0; }

  // --- The stage's screen colour (nothing by default) ---
  // The whole of dst covered with (r, g, b) at transparency nAlpha: 255
  // leaves the picture, 0 shows the pure colour (DDChangeColor, Direct3D).
  virtual void ChangeColor(const cSurfaceRef&, int /*nAlpha*/, uint8_t, uint8_t, uint8_t) {}
  // All of dst in the colour (r, g, b) (DDClearRGB, Direct3D).
  virtual void ClearRGB(const cSurfaceRef&, uint8_t, uint8_t, uint8_t) {}
  // The w x h rectangle at (sx, sy) of src over (x, y) of dst at
  // transparency nAlpha, 0 opaque to 255 invisible (DDBltAlpha).
  virtual void BltAlpha(const cSurfaceRef&, int, int, int, int, const cSurfaceRef&, int, int, int /*bTrans*/,
                        int /*nAlpha*/) {}
  // 1 when the surface holds its own texture (Direct3D; the character
  // pass's bands are made of such sources).
  virtual int HasTexture(const cSurfaceRef&) const { return 0; }
};

// Draws nothing; no surface holds a picture.
class cNullDrawSink : public cDrawSink {
 public:
  cDisplayMode DisplayMode() const override { return cDisplayMode(); }
  int SurfaceSize(const cSurfaceRef&, int32_t& nWidth, int32_t& nHeight) const override {
    nWidth = 0;
    nHeight = 0;
    return 0;
  }
  void Blt(const cSurfaceRef&, int, int, int, int, const cSurfaceRef&, int, int, int) override {}
  void BltStretch(const cSurfaceRef&, int, int, int, int, const cSurfaceRef&, int, int, int, int,
                  int) override {}
  void FillRect(const cSurfaceRef&, int, int, int, int, int) override {}
  void DrawCircle(const cSurfaceRef&, int, int, int, int) override {}
  void D3DBatchRelease() override {}
  void D3DBatchCreate() override {}
  void DrawString(const cSurfaceRef&, int, int, int, const std::string&) override {}
  void DrawPlainText(const cSurfaceRef&, int, int, int, const std::string&) override {}
  void DrawFrame(const cSurfaceRef&, int, int, int, int, int) override {}
};

// The sink the display (or a test) has set; null for none.
inline cDrawSink* g_pDrawSink = nullptr;

// The sink in force. Drawing runs on one thread at a time (the game loop or
// a nested frame loop), never beside a change of the sink.
inline cDrawSink& DrawSink() {
  static cNullDrawSink s_null;
  return g_pDrawSink != nullptr ? *g_pDrawSink : s_null;
}

// 1 when a surface holds a picture and the point (x, y) lies inside it
// (a cell whose top left corner does; the copies clip the rest); else 0.
inline int SurfaceHasPoint(const cSurfaceRef& surface, int64_t x, int64_t y) {
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  if (!DrawSink().SurfaceSize(surface, nWidth, nHeight)) return 0;
  return x >= 0 && y >= 0 && x < nWidth && y < nHeight ? 1 : 0;
}
