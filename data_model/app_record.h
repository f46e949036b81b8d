// The application record: the program's instance handle, set by the entry
// point. It is a record only so that it lives with the other global data;
// it stores nothing.
#pragma once

#include "data_model/serial.h"

class cApp : public cSerial {
 public:
  SERIAL_RECORD(cApp)
  cApp() = default;
  void Read(cSerialFile*) override {}
  void Write(cSerialFile*) override {}

  void* m_hInstance = nullptr;
};
