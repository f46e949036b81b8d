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

#include <cstdint>
#include <string>

// A surface the game draws from or onto, by where it is kept.
struct cSurfaceRef {
  enum : int32_t {
    kNone = 0,
    kBackBuffer,  // the picture of the frame being drawn
    kOffScreen,   // entry nIndex of the 72 fixed off-screen surfaces
    kCharaExc,    // entry nIndex of the stage's character-specific bitmaps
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

// The fonts of the game's font table, in its order.
enum : int32_t { kFont10 = 0, kFont16 = 1, kFont32 = 2, kFontCount = 3 };

// What the display runs on.
struct cDisplayMode {
  int32_t bDirect3D = 1;      // 1 Direct3D 9, 0 DirectDraw 7
  int32_t nBpp = 32;          // bits per pixel
  int32_t bVideoStretch = 0;  // "DD_VideoStretch" in force (always 0 at 8 bits)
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
  virtual void DrawText(const cSurfaceRef& dst, int nFont, int x, int y, const std::string& strText) = 0;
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
  // The finished picture of the back buffer faded toward black: level 255
  // shows it as it is, 0 is black (one step of DDFadeIn or DDFadeOut).
  virtual void FadeLevel(int /*nLevel*/) {}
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
  void DrawText(const cSurfaceRef&, int, int, int, const std::string&) override {}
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
