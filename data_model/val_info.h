// Variable names: the project's common variables ("data\\GValInfo.dat") and
// each stage's own variables, one record of one name per variable.
#pragma once

#include <string>
#include <vector>

#include "data_model/serial.h"

// The number of common variables, and of each stage's variables.
const int kValInfoCount = 1000;

class cValInfo : public cSerial {
 public:
  SERIAL_RECORD(cValInfo)
  cValInfo() = default;
  void Regist(uint32_t dwVersion) override;
  void Init() { Clear(); }

  std::string m_strName;
};

// Reads the names of a file into v: 0 when the file is missing, newer or
// damaged (v unchanged). A stored count of 0 leaves v as it was; otherwise
// v takes the stored count, keeping what its first entries held.
int LoadGValInfo(std::vector<cValInfo>& v, const char* pPath);
// Writes the count and the names: 1, or 0 with any old file left in place.
int SaveGValInfo(std::vector<cValInfo>& v, const char* pPath);
// The common variable names of the project: read as above, then exactly
// kValInfoCount names, empty ones added or surplus ones dropped.
int LoadCommonValInfo(std::vector<cValInfo>& v, const char* pPath);
