// The angles of the screen fades. Each of the two fades keeps one angle in
// degrees per back end between its calls: a fade-out runs from 90 down to
// 0, a fade-in from 0 up to 90, and sin(angle) is the share of the picture
// still shown. The drawing of a step is the back end's (dd_fade_win.cpp).
#pragma once

class cFadeAngle {
 public:
  explicit cFadeAngle(bool bOut) : m_bOut(bOut), m_dAngle(Start()) {}

  double Start() const { return m_bOut ? 90.0 : 0.0; }
  double End() const { return m_bOut ? 0.0 : 90.0; }
  bool AtStart() const { return m_dAngle == Start(); }
  double Angle() const { return m_dAngle; }
  void Reset() { m_dAngle = Start(); }

  // The angle this call draws: the end at once with bFinish, or when the
  // step is 0 or less (such a fade would never end).
  double Begin(double dStep, bool bFinish) {
    if (bFinish || !(dStep > 0.0)) m_dAngle = End();
    return m_dAngle;
  }
  // Moves the angle by the step after it was drawn; true when the fade is
  // complete (the angle is then back at its start for the next fade).
  bool Advance(double dStep) {
    if (m_bOut ? m_dAngle > 0.0 : m_dAngle < 90.0) {
      m_dAngle += m_bOut ? -dStep : dStep;
      if (m_bOut ? m_dAngle < 0.0 : m_dAngle > 90.0) m_dAngle = End();
      return false;
    }
    Reset();
    return true;
  }

 private:
  bool m_bOut;
  double m_dAngle;
};

// The fades' angles: out and in, Direct3D and DirectDraw. Header-only, as
// every draw sink's default fade moves them.
inline cFadeAngle g_FadeOutD3D(true), g_FadeOutDD(true), g_FadeInD3D(false), g_FadeInDD(false);

// Puts every fade angle back to its start; each scene calls it when its
// fade-in or leave phase begins, so that a fade cut short does not carry
// over.
inline void DDFadeReset() {
  g_FadeOutD3D.Reset();
  g_FadeOutDD.Reset();
  g_FadeInD3D.Reset();
  g_FadeInDD.Reset();
}

// One fade step where nothing is drawn: the DirectDraw angle moves as it
// would with a display; true when the fade is complete.
inline bool FadeAngleOnly(int bOut, double dStep) {
  cFadeAngle& angle = bOut ? g_FadeOutDD : g_FadeInDD;
  angle.Begin(dStep, false);
  return angle.Advance(dStep);
}

// The step of a scene's fade: 90 / nFadeSteps degrees; 0 (done at once)
// for a count of 0 or less.
double SceneFadeStep(int nFadeSteps);

// How much of the picture shows at the angle: (int)(255 sin angle), 255 at
// 90 degrees.
int FadeShownLevel(double dAngle);
// Direct3D: the alpha of the black quad, 255 - (int)(255 sin angle).
int D3DFadeAlpha(double dAngle);
// DirectDraw: the weight of the kept picture, (int)(256 sin angle), 0-256.
int DDFadeFactor(double dAngle);
