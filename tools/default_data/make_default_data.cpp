// Writes the template folder "default\\" of a new project into the folder
// given (the programs' folder):  make_default_data <folder>
#include <cstdio>
#include <string>

#include "data_model/serial.h"
#include "tools/default_data/default_template.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_default_data <folder>\n");
    return 2;
  }
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  std::string strFailed;
  if (!WriteDefaultTemplate(argv[1], strFailed)) {
    std::fprintf(stderr, "make_default_data: cannot write %s\n", strFailed.c_str());
    return 1;
  }
  return 0;
}
