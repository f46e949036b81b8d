/*
 * Turns drawing calls into lines of text appended to m_vCall, so that a test can compare what was
 * drawn, and in which order, without a display. Construction puts the object into g_pDrawSink and
 * destruction puts the earlier sink back. Sizes noted through SetSurface, CreateSurface and
 * LoadPicture share m_Sizes, from which SurfaceSize and HasTexture answer until ReleaseSurface
 * drops the entry. The queries leave no line, so m_vCall holds actions only.
 */
#include "tests/support/recording_draw_sink.h"

#include <cstdio>
#include <initializer_list>

namespace qvtest {

namespace {

// Puts a space before each number, so the result joins directly onto a name or tag: {64, 32} gives
// " 64 32", and an empty list gives nothing.
std::string Numbers(std::initializer_list<int> numbers) {
  std::string s;
  for (int n : numbers) s += " " + std::to_string(n);
  return s;
}

}  // namespace

// The sink in force is saved in the initializer list, before the body overwrites the global; the
// other way round the object would save itself.
cRecordingDrawSink::cRecordingDrawSink() : m_pPrevious(g_pDrawSink) {
  g_pDrawSink = this;
}

// Puts back whatever was saved, regardless of which sink is installed by now, so nested sinks have
// to end in the reverse order of their creation.
cRecordingDrawSink::~cRecordingDrawSink() {
  g_pDrawSink = m_pPrevious;
}

// The key is kind and index together, so off2 and pic2 have separate sizes. A second call for the
// same surface replaces its size. No line is written, which keeps a test's preparations out of
// m_vCall.
void cRecordingDrawSink::SetSurface(const cSurfaceRef& surface, int32_t nWidth, int32_t nHeight) {
  m_Sizes[{surface.nKind, surface.nIndex}] = {nWidth, nHeight};
}

// The back buffer's name leaves out its index, although the index still counts in the map keys. A
// kind without a case here becomes "none", also without an index.
std::string cRecordingDrawSink::Name(const cSurfaceRef& surface) {
  switch (surface.nKind) {
    case cSurfaceRef::kBackBuffer:
      return "back";
    case cSurfaceRef::kOffScreen:
      return "off" + std::to_string(surface.nIndex);
    case cSurfaceRef::kCharaExc:
      return "exc" + std::to_string(surface.nIndex);
    case cSurfaceRef::kPicture:
      return "pic" + std::to_string(surface.nIndex);
    case cSurfaceRef::kMessage:
      return "msg" + std::to_string(surface.nIndex);
    case cSurfaceRef::kEffect:
      return "eff" + std::to_string(surface.nIndex);
    case cSurfaceRef::kSword:
      return "swd" + std::to_string(surface.nIndex);
    case cSurfaceRef::kScene:
      return "scene" + std::to_string(surface.nIndex);
    default:
      return "none";
  }
}

// An unknown surface sets both outputs to 0 as well as returning 0, so a caller does not go on
// with old values. A surface noted with size 0 x 0 still returns 1.
int cRecordingDrawSink::SurfaceSize(const cSurfaceRef& surface, int32_t& nWidth, int32_t& nHeight) const {
  const auto it = m_Sizes.find({surface.nKind, surface.nIndex});
  nWidth = it == m_Sizes.end() ? 0 : it->second.first;
  nHeight = it == m_Sizes.end() ? 0 : it->second.second;
  return it == m_Sizes.end() ? 0 : 1;
}

// The flag is printed as the number passed, not reduced to 0 or 1, so a caller passing 2 gives
// "t2", which does not match an expected "t1".
void cRecordingDrawSink::Blt(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src,
                             int sx, int sy, int bTransparent) {
  m_vCall.push_back("blt " + Name(dst) + Numbers({x, y, w, h}) + " " + Name(src) + Numbers({sx, sy}) + " t" +
                    std::to_string(bTransparent));
}

void cRecordingDrawSink::BltStretch(const cSurfaceRef& dst, int x, int y, int w, int h,
                                    const cSurfaceRef& src, int sx, int sy, int sw, int sh,
                                    int bTransparent) {
  m_vCall.push_back("stretch " + Name(dst) + Numbers({x, y, w, h}) + " " + Name(src) +
                    Numbers({sx, sy, sw, sh}) + " t" + std::to_string(bTransparent));
}

// The colour is written in decimal like the coordinates: 0xFF0000 appears as 16711680.
void cRecordingDrawSink::FillRect(const cSurfaceRef& dst, int x, int y, int w, int h, int nColor) {
  m_vCall.push_back("fill " + Name(dst) + Numbers({x, y, w, h, nColor}));
}

void cRecordingDrawSink::DrawCircle(const cSurfaceRef& dst, int x, int y, int nRadius, int nColor) {
  m_vCall.push_back("circle " + Name(dst) + Numbers({x, y, nRadius, nColor}));
}

// The text comes last and unescaped, so spaces in it cannot be mistaken for the fields before it.
void cRecordingDrawSink::DrawString(const cSurfaceRef& dst, int nFont, int x, int y,
                                  const std::string& strText) {
  m_vCall.push_back("text " + Name(dst) + " f" + std::to_string(nFont) + Numbers({x, y}) + " " + strText);
}

void cRecordingDrawSink::DrawPlainText(const cSurfaceRef& dst, int nFont, int x, int y,
                                       const std::string& strText) {
  m_vCall.push_back("plain " + Name(dst) + " f" + std::to_string(nFont) + Numbers({x, y}) + " " + strText);
}

void cRecordingDrawSink::DrawFrame(const cSurfaceRef& dst, int nFont, int x, int y, int w, int h) {
  m_vCall.push_back("frame " + Name(dst) + " f" + std::to_string(nFont) + Numbers({x, y, w, h}));
}

void cRecordingDrawSink::BltEffect(const cEffectBlt& e) {
  char szValue[32];
  // %g drops trailing zeros and keeps six significant digits: 0.5 gives " v0.5" and 1.0 gives "
  // v1". The longest results still fit the buffer.
  std::snprintf(szValue, sizeof szValue, " v%g", e.dValue);
  std::string s = "fx " + std::to_string(e.nKind) + " " + Name(e.dst) + Numbers({e.x, e.y, e.w, e.h}) + " " +
                  Name(e.src) + Numbers({e.sx, e.sy, e.sw, e.sh}) + szValue + " p" +
                  Numbers({e.nParam[0], e.nParam[1], e.nParam[2]});
  // The colour is added only when the flag is set, so expected lines for plain effects need no
  // placeholder. It is padded to eight hex digits: 0xFF00 gives " mod 0000FF00".
  if (e.bColorMod) {
    char szMod[32];
    std::snprintf(szMod, sizeof szMod, " mod %08X", static_cast<unsigned>(e.nModColor));
    s += szMod;
  }
  if (e.bVertical) s += " vert";
  m_vCall.push_back(s);
}

// Unlike bTransparent, bVertical is reduced to a word: any nonzero value adds the same " vert",
// and zero adds nothing.
void cRecordingDrawSink::BltInterlace(const cSurfaceRef& dst, int x, int y, int w, int h, int nStripe,
                                      int nOffset, const cSurfaceRef& src, int sx, int sy, int bTransparent,
                                      int bVertical) {
  m_vCall.push_back("interlace " + Name(dst) + Numbers({x, y, w, h}) + " s" + std::to_string(nStripe) + " o" +
                    std::to_string(nOffset) + " " + Name(src) + Numbers({sx, sy}) + " t" +
                    std::to_string(bTransparent) + (bVertical ? " vert" : ""));
}

void cRecordingDrawSink::BltWave(const cSurfaceRef& dst, int x, int y, int w, int h, int nWaves,
                                 double dAmplitude, int nPhase, int nStep, const cSurfaceRef& src, int sx,
                                 int sy, int bTransparent, int bVertical) {
  char szAmp[32];
  std::snprintf(szAmp, sizeof szAmp, " a%g", dAmplitude);
  m_vCall.push_back("wave " + Name(dst) + Numbers({x, y, w, h}) + " n" + std::to_string(nWaves) + szAmp +
                    " ph" + std::to_string(nPhase) + " s" + std::to_string(nStep) + " " + Name(src) +
                    Numbers({sx, sy}) + " t" + std::to_string(bTransparent) + (bVertical ? " vert" : ""));
}

void cRecordingDrawSink::BltRotate(const cSurfaceRef& dst, int x, int y, int w, int h, int nPivotX,
                                   int nPivotY, int nAngle, const cSurfaceRef& src, int sx, int sy,
                                   int bTransparent) {
  m_vCall.push_back("rotate " + Name(dst) + Numbers({x, y, w, h, nPivotX, nPivotY}) + " a" +
                    std::to_string(nAngle) + " " + Name(src) + Numbers({sx, sy}) + " t" +
                    std::to_string(bTransparent));
}

// The "s" field holds nLineH here, but the stripe in BltInterlace and the step in BltWave; the
// first word of the line decides how its tags read.
void cRecordingDrawSink::BltCircle(const cSurfaceRef& dst, int cx, int cy, int nHalfW, int nHalfH,
                                   int nRadius, int nLineH, const cSurfaceRef& src, int scx, int scy,
                                   int bTransparent) {
  m_vCall.push_back("bltcircle " + Name(dst) + Numbers({cx, cy, nHalfW, nHalfH}) + " r" +
                    std::to_string(nRadius) + " s" + std::to_string(nLineH) + " " + Name(src) +
                    Numbers({scx, scy}) + " t" + std::to_string(bTransparent));
}

void cRecordingDrawSink::BltRadial(const cSurfaceRef& dst, int cx, int cy, int nRadius, int nDepth,
                                   const cSurfaceRef& src, int scx, int scy, int bTransparent) {
  m_vCall.push_back("radial " + Name(dst) + Numbers({cx, cy}) + " r" + std::to_string(nRadius) + " d" +
                    std::to_string(nDepth) + " " + Name(src) + Numbers({scx, scy}) + " t" +
                    std::to_string(bTransparent));
}

void cRecordingDrawSink::BltBlockAlpha(const cSurfaceRef& dst, int x, int y, int w, int h, int nCell,
                                       const cSurfaceRef& src, int sx, int sy, int bTransparent) {
  m_vCall.push_back("mosaic " + Name(dst) + Numbers({x, y, w, h}) + " c" + std::to_string(nCell) + " " +
                    Name(src) + Numbers({sx, sy}) + " t" + std::to_string(bTransparent));
}

void cRecordingDrawSink::DrawTextBox(const cSurfaceRef& dst, int nFont, int x, int y,
                                     const std::string& strText) {
  m_vCall.push_back("box " + Name(dst) + " f" + std::to_string(nFont) + Numbers({x, y}) + " " + strText);
}

// The line is written before the failure switch is looked at, so refused attempts show up too. A
// refusal leaves any size already noted for the surface as it was.
int cRecordingDrawSink::CreateSurface(const cSurfaceRef& surface, int32_t nWidth, int32_t nHeight,
                                      int bSystem) {
  m_vCall.push_back("create " + Name(surface) + Numbers({nWidth, nHeight}) + " s" + std::to_string(bSystem));
  if (m_bCreateFails) return 0;
  SetSurface(surface, nWidth, nHeight);
  return 1;
}

// The size is looked up by the exact path string, so SetPictureSize needs the same spelling the
// caller loads with. As in CreateSurface, a failed load is still recorded and leaves the former
// size in place.
int cRecordingDrawSink::LoadPicture(const cSurfaceRef& surface, const std::string& strPath, int bSystem) {
  m_vCall.push_back("load " + Name(surface) + " " + strPath + " s" + std::to_string(bSystem));
  if (m_bLoadFails) return 0;
  const auto it = m_PictureSizes.find(strPath);
  SetSurface(surface, it == m_PictureSizes.end() ? 64 : it->second.first,
             it == m_PictureSizes.end() ? 48 : it->second.second);
  return 1;
}

// Afterwards SurfaceSize and HasTexture answer 0. Marks from MarkLost and SetNoTexture stay, so a
// surface created again under the same kind and index still has no texture if it was marked so.
void cRecordingDrawSink::ReleaseSurface(const cSurfaceRef& surface) {
  m_vCall.push_back("release " + Name(surface));
  m_Sizes.erase({surface.nKind, surface.nIndex});
}

void cRecordingDrawSink::BltFrame(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src,
                                  int nThick, int nColor) {
  m_vCall.push_back("bltframe " + Name(dst) + Numbers({x, y, w, h}) + " " + Name(src) + " b" +
                    std::to_string(nThick) + " c" + std::to_string(nColor));
}

// erase returns how many entries it removed, so one step both reads and clears the mark: after
// MarkLost the first call gives 1 and the next 0. Marking twice in between still counts once.
int cRecordingDrawSink::TakeLost(const cSurfaceRef& surface) {
  return m_Lost.erase({surface.nKind, surface.nIndex}) != 0 ? 1 : 0;
}

// The bytes widen to int in the list, so 255 is written as "255" and not as a character.
void cRecordingDrawSink::ChangeColor(const cSurfaceRef& dst, int nAlpha, uint8_t r, uint8_t g, uint8_t b) {
  m_vCall.push_back("changecolor " + Name(dst) + " a" + std::to_string(nAlpha) + Numbers({r, g, b}));
}

void cRecordingDrawSink::ClearRGB(const cSurfaceRef& dst, uint8_t r, uint8_t g, uint8_t b) {
  m_vCall.push_back("clearrgb " + Name(dst) + Numbers({r, g, b}));
}

void cRecordingDrawSink::BltAlpha(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src,
                                  int sx, int sy, int bTrans, int nAlpha) {
  m_vCall.push_back("alpha " + Name(dst) + Numbers({x, y, w, h}) + " " + Name(src) + Numbers({sx, sy}) +
                    " t" + std::to_string(bTrans) + " a" + std::to_string(nAlpha));
}

// && binds tighter than ?:, so both conditions must hold for a 1. The two sizes are only there to
// receive SurfaceSize's outputs.
int cRecordingDrawSink::HasTexture(const cSurfaceRef& surface) const {
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  return SurfaceSize(surface, nWidth, nHeight) && m_NoTexture.count({surface.nKind, surface.nIndex}) == 0 ? 1
                                                                                                          : 0;
}

// Keeps the value as passed, so VirtualBackOn returns the same number. A test that sets
// m_bVirtualBack directly gets the same answer without a line in m_vCall.
void cRecordingDrawSink::SetVirtualBack(int bOn) {
  m_vCall.push_back("virback " + std::to_string(bOn));
  m_bVirtualBack = bOn;
}

}  // namespace qvtest
