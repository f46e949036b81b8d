/*
 * Lists the members of the stage's sub-records for the serializer in file order, with version
 * tests that keep older layouts readable, and sets their defaults.
 */
#include "data_model/stage_parts.h"

void cEdStageSub::Regist(uint32_t dwVersion) {
  ResetRegist();
  RegistInt(&m_bLeft);
  if (dwVersion >= 125) {
    RegistInt(&m_bRight);
    RegistInt(&m_bTop);
    RegistInt(&m_bBottom);
  }
  RegistInt(&m_nLeft);
  RegistInt(&m_nRight);
  RegistInt(&m_nTop);
  RegistInt(&m_nBottom);
}

void cEdStageSub::SetAll(int32_t nDistance) {
  m_bLeft = m_bRight = m_bTop = m_bBottom = 1;
  m_nLeft = m_nRight = m_nTop = m_nBottom = nDistance;
}

void cEdStageBack::Regist(uint32_t dwVersion) {
  ResetRegist();
  if (dwVersion >= 62) RegistInt(&m_bShowAtStart);
  RegistInt(&m_bUseColor);
  RegistInt(&m_nColor);
  RegistInt(&m_bFront);
  if (dwVersion >= 61) {
    RegistDouble(&m_dScrollX);
    RegistDouble(&m_dScrollY);
  } else {
    // Files before 61 hold two integers where the scroll rates now stand. They go into the dummy
    // so that the members after them are still read from the right place.
    RegistInt(&g_dwSerialDummy);
    RegistInt(&g_dwSerialDummy);
  }
  if (dwVersion >= 61) {
    RegistInt(&m_bAutoScrollX);
    RegistInt(&m_bAutoScrollY);
  }
  if (dwVersion >= 876) {
    RegistDouble(&m_dAutoSpeedX);
    RegistDouble(&m_dAutoSpeedY);
  }
  RegistStr(&m_strPicture);
  if (dwVersion >= 62) {
    RegistDouble(&m_dExtra1);
    RegistDouble(&m_dExtra2);
  } else if (dwVersion == 61) {
    // Only 61 stores two integers here; 62 and later store doubles, and 60 stores nothing.
    RegistInt(&g_dwSerialDummy);
    RegistInt(&g_dwSerialDummy);
  }
}

void cEdStageBack::Init() {
  Clear();
  m_bShowAtStart = 1;
  m_nColor = 16;
  m_dScrollX = 0.1;
  m_dScrollY = 0.1;
}
