/*
 * Fills byte arrays and passes their reading and writing on to the general number-array helpers.
 */
#include "data_model/flag_vector.h"

#include "data_model/serial.h"

void FillVector(std::vector<uint8_t>& v, uint8_t byValue) {
  std::fill(v.begin(), v.end(), byValue);
}

void ReadFlagVector(std::vector<uint8_t>& v, cSerialFile* fp) {
  ReadNumVector(v, fp);
}

void WriteFlagVector(const std::vector<uint8_t>& v, cSerialFile* fp) {
  WriteNumVector(v, fp);
}
