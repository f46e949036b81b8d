// Writes the sample project "sample\\" into the folder given (the programs'
// folder) and the renderings of its music, from which the build encodes
// the Ogg Vorbis files, into a second folder:
//   make_sample_project <folder> <music rendering folder>
#include <cstdio>
#include <string>

#include "data_model/serial.h"
#include "tools/sample_project/sample_project.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_sample_project <folder> <music rendering folder>\n");
    return 2;
  }
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  std::string strFailed;
  if (!WriteSampleProject(argv[1], strFailed) || !WriteMusicRenderings(argv[2], strFailed)) {
    std::fprintf(stderr, "make_sample_project: cannot write %s\n", strFailed.c_str());
    return 1;
  }
  return 0;
}
