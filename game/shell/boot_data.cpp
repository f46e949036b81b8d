/*
 * Registers the draw-mode record for the serializer and settles an open Direct3D setting to 0 or
 * 1.
 */
#include "game/shell/boot_data.h"

#include "framework/program/system_ini.h"

cBootData g_BootData;

void cBootData::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nDrawMode);
  RegistInt(&m_bNoAsk);
}

bool SettleDrawingMode(SYSTEMINI& ini, cBootData& boot, const char* pPath,
                       const std::function<bool(cBootData&)>& ask) {
  if (ini.Direct3D < 2) return true;
  boot.Load(pPath);
  // ask may change boot, whose draw mode is read next; cancelling leaves ini unchanged.
  if (!boot.m_bNoAsk && !ask(boot)) return false;
  ini.Direct3D = boot.m_nDrawMode == 1 ? 1 : 0;
  return true;
}
