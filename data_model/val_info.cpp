/*
 * Reads and writes lists of variable names, one record per variable.
 */
#include "data_model/val_info.h"

void cValInfo::Regist(uint32_t) {
  ResetRegist();
  RegistStr(&m_strName);
}

int LoadGValInfo(std::vector<cValInfo>& v, const char* pPath) {
  return LoadVector(v, pPath);
}

int SaveGValInfo(std::vector<cValInfo>& v, const char* pPath) {
  return SaveVector(v, pPath);
}

int LoadCommonValInfo(std::vector<cValInfo>& v, const char* pPath) {
  int nResult = LoadGValInfo(v, pPath);
  // Runs after a failed load too, so the list has its full size whatever nResult says.
  v.resize(kValInfoCount);
  return nResult;
}
