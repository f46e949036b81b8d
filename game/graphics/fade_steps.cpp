#include "game/graphics/fade_steps.h"

#include <cmath>

cFadeAngle g_FadeOutD3D(true), g_FadeOutDD(true), g_FadeInD3D(false), g_FadeInDD(false);

namespace {

double SinDeg(double dAngle) {
  return std::sin(dAngle * 3.14159265358979323846 / 180.0);
}

}  // namespace

double cFadeAngle::Begin(double dStep, bool bFinish) {
  if (bFinish || !(dStep > 0.0)) m_dAngle = End();
  return m_dAngle;
}

bool cFadeAngle::Advance(double dStep) {
  if (m_bOut ? m_dAngle > 0.0 : m_dAngle < 90.0) {
    m_dAngle += m_bOut ? -dStep : dStep;
    if (m_bOut ? m_dAngle < 0.0 : m_dAngle > 90.0) m_dAngle = End();
    return false;
  }
  Reset();
  return true;
}

void DDFadeReset() {
  g_FadeOutD3D.Reset();
  g_FadeOutDD.Reset();
  g_FadeInD3D.Reset();
  g_FadeInDD.Reset();
}

double SceneFadeStep(int nFadeSteps) {
  return nFadeSteps > 0 ? 90.0 / nFadeSteps : 0.0;
}

int FadeShownLevel(double dAngle) {
  return static_cast<int>(255.0 * SinDeg(dAngle));
}

int D3DFadeAlpha(double dAngle) {
  return 255 - FadeShownLevel(dAngle);
}

int DDFadeFactor(double dAngle) {
  return static_cast<int>(256.0 * SinDeg(dAngle));
}
