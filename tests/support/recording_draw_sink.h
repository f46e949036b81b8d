// A draw sink for the tests that writes every drawing call down as one line
// of text and answers the display's questions from its members. While it
// lives it is the sink in force (DrawSink()).
//
//   qvtest::cRecordingDrawSink sink;
//   sink.SetSurface(OffScreenSurface(2), 480, 480);
//   DrawBlockCell(block, BackBufferSurface(), 64, 32);
//   // sink.m_vCall: {"blt back 64 32 32 32 off2 32 0 t1"}
//
// Surfaces are written "back", "off<n>", "exc<n>", "pic<n>", "msg<n>",
// "eff<n>", "swd<n>", "scene<n>" or "none"; the lines:
//   blt <dst> x y w h <src> sx sy t<transparent>
//   stretch <dst> x y w h <src> sx sy sw sh t<transparent>
//   fill <dst> x y w h <colour>
//   circle <dst> x y r <colour>
//   batch release, batch create
//   text <dst> f<font> x y <text>
//   plain <dst> f<font> x y <text>        (symbol pictures off)
//   frame <dst> f<font> x y w h
//   batch begin <merge>, batch flush, band <src>, band <src> sx sy, fade <level>
//   fx <kind> <dst> x y w h <src> sx sy sw sh v<value> p a b c [mod <argb>] [vert]
//   box <dst> f<font> x y <text>
//   create <surface> w h s<system>, load <surface> <path> s<system>,
//   release <surface>, virback <on>
//   bltframe <dst> x y w h <src> b<thick> c<colour>
//   filter <op>, filter reset
//   interlace <dst> x y w h s<stripe> o<offset> <src> sx sy t<transparent> [vert]
//   wave <dst> x y w h n<waves> a<amplitude> ph<phase> s<step> <src> sx sy t<transparent> [vert]
//   rotate <dst> x y w h px py a<angle> <src> sx sy t<transparent>
//   bltcircle <dst> cx cy hw hh r<radius> s<strip> <src> scx scy t<transparent>
//   radial <dst> cx cy r<radius> d<depth> <src> scx scy t<transparent>
//   mosaic <dst> x y w h c<cell> <src> sx sy t<transparent>
//   changecolor <dst> a<alpha> r g b, clearrgb <dst> r g b,
//   alpha <dst> x y w h <src> sx sy t<transparent> a<alpha>
// Created surfaces take their size; loaded pictures the size given by
// SetPictureSize (64 x 48 else), unless m_bLoadFails or m_bCreateFails.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/graphics/draw_sink.h"

namespace qvtest {

class cRecordingDrawSink : public cDrawSink {
 public:
  cRecordingDrawSink();
  ~cRecordingDrawSink() override;
  cRecordingDrawSink(const cRecordingDrawSink&) = delete;
  cRecordingDrawSink& operator=(const cRecordingDrawSink&) = delete;

  // A surface that holds a picture of this size from now on.
  void SetSurface(const cSurfaceRef& surface, int32_t nWidth, int32_t nHeight);
  // Every surface from now on empty.
  void ClearSurfaces() { m_Sizes.clear(); }
  static std::string Name(const cSurfaceRef& surface);

  cDisplayMode DisplayMode() const override { return m_Mode; }
  int SurfaceSize(const cSurfaceRef& surface, int32_t& nWidth, int32_t& nHeight) const override;
  void Blt(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src, int sx, int sy,
           int bTransparent) override;
  void BltStretch(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src, int sx, int sy,
                  int sw, int sh, int bTransparent) override;
  void FillRect(const cSurfaceRef& dst, int x, int y, int w, int h, int nColor) override;
  void DrawCircle(const cSurfaceRef& dst, int x, int y, int nRadius, int nColor) override;
  void D3DBatchRelease() override { m_vCall.push_back("batch release"); }
  void D3DBatchCreate() override { m_vCall.push_back("batch create"); }
  void DrawString(const cSurfaceRef& dst, int nFont, int x, int y, const std::string& strText) override;
  void DrawPlainText(const cSurfaceRef& dst, int nFont, int x, int y, const std::string& strText) override;
  void DrawFrame(const cSurfaceRef& dst, int nFont, int x, int y, int w, int h) override;
  void BatchBegin(int bMerge) override { m_vCall.push_back("batch begin " + std::to_string(bMerge)); }
  void BatchFlush() override { m_vCall.push_back("batch flush"); }
  void BatchBand(const cSurfaceRef& src) override { m_vCall.push_back("band " + Name(src)); }
  void BatchBandAt(const cSurfaceRef& src, int sx, int sy) override {
    m_vCall.push_back("band " + Name(src) + " " + std::to_string(sx) + " " + std::to_string(sy));
  }
  bool Fade(int bOut, double dStep) override {
    char sz[32];
    std::snprintf(sz, sizeof(sz), "%s %g", bOut ? "fade out" : "fade in", dStep);
    m_vCall.push_back(sz);
    return cDrawSink::Fade(bOut, dStep);
  }
  void BltEffect(const cEffectBlt& e) override;
  void DrawTextBox(const cSurfaceRef& dst, int nFont, int x, int y, const std::string& strText) override;
  int CreateSurface(const cSurfaceRef& surface, int32_t nWidth, int32_t nHeight, int bSystem) override;
  int LoadPicture(const cSurfaceRef& surface, const std::string& strPath, int bSystem) override;
  void ReleaseSurface(const cSurfaceRef& surface) override;
  int VideoMemoryLow() const override { return m_bVideoMemoryLow; }
  int VirtualBackOn() const override { return m_bVirtualBack; }
  void SetVirtualBack(int bOn) override;
  void BltFrame(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src, int nThick,
                int nColor) override;
  void SetFilter(int nOp) override { m_vCall.push_back("filter " + std::to_string(nOp)); }
  void ResetFilter() override { m_vCall.push_back("filter reset"); }
  void BltInterlace(const cSurfaceRef& dst, int x, int y, int w, int h, int nStripe, int nOffset,
                    const cSurfaceRef& src, int sx, int sy, int bTransparent, int bVertical) override;
  void BltWave(const cSurfaceRef& dst, int x, int y, int w, int h, int nWaves, double dAmplitude, int nPhase,
               int nStep, const cSurfaceRef& src, int sx, int sy, int bTransparent, int bVertical) override;
  void BltRotate(const cSurfaceRef& dst, int x, int y, int w, int h, int nPivotX, int nPivotY, int nAngle,
                 const cSurfaceRef& src, int sx, int sy, int bTransparent) override;
  void BltCircle(const cSurfaceRef& dst, int cx, int cy, int nHalfW, int nHalfH, int nRadius, int nLineH,
                 const cSurfaceRef& src, int scx, int scy, int bTransparent) override;
  void BltRadial(const cSurfaceRef& dst, int cx, int cy, int nRadius, int nDepth, const cSurfaceRef& src,
                 int scx, int scy, int bTransparent) override;
  void BltBlockAlpha(const cSurfaceRef& dst, int x, int y, int w, int h, int nCell, const cSurfaceRef& src,
                     int sx, int sy, int bTransparent) override;
  // Answers 1 once for a surface marked by MarkLost.
  int TakeLost(const cSurfaceRef& surface) override;
  void MarkLost(const cSurfaceRef& surface) { m_Lost[{surface.nKind, surface.nIndex}] = 1; }
  void ChangeColor(const cSurfaceRef& dst, int nAlpha, uint8_t r, uint8_t g, uint8_t b) override;
  void ClearRGB(const cSurfaceRef& dst, uint8_t r, uint8_t g, uint8_t b) override;
  void BltAlpha(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src, int sx, int sy,
                int bTrans, int nAlpha) override;
  // Surfaces that hold a picture have a texture, unless SetNoTexture said
  // otherwise.
  int HasTexture(const cSurfaceRef& surface) const override;
  void SetNoTexture(const cSurfaceRef& surface) { m_NoTexture[{surface.nKind, surface.nIndex}] = 1; }
  void SetPictureSize(const std::string& strPath, int32_t nWidth, int32_t nHeight) {
    m_PictureSizes[strPath] = {nWidth, nHeight};
  }

  // The calls, oldest first.
  std::vector<std::string> m_vCall;
  cDisplayMode m_Mode;
  int m_bLoadFails = 0;
  int m_bCreateFails = 0;
  int m_bVideoMemoryLow = 0;
  int m_bVirtualBack = 0;

 private:
  std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> m_Sizes;
  std::map<std::string, std::pair<int32_t, int32_t>> m_PictureSizes;
  std::map<std::pair<int32_t, int32_t>, int> m_Lost;
  std::map<std::pair<int32_t, int32_t>, int> m_NoTexture;
  cDrawSink* m_pPrevious;
};

}  // namespace qvtest
