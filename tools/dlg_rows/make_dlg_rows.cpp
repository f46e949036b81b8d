// make_dlg_rows <description.rows> <script.rc> <rows.h>: writes the page
// templates of a description and the header with their rows. A faulty
// description (an id used twice, for one) fails the build.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dlg_rows/dlg_rows.h"

namespace {

bool WriteText(const char* pPath, const std::string& strText) {
  std::ofstream out(pPath, std::ios::binary | std::ios::trunc);
  out << strText;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_dlg_rows <description.rows> <script.rc> <rows.h>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<cDlgRowPage> vPages;
  std::string strError;
  if (!ParseDlgRows(text.str(), vPages, strError)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], strError.c_str());
    return 1;
  }
  const std::string strName = std::string(argv[1]).substr(std::string(argv[1]).find_last_of("/\\") + 1);
  if (!WriteText(argv[2], DlgRowScript(vPages)) || !WriteText(argv[3], DlgRowHeader(vPages, strName))) {
    std::fprintf(stderr, "%s: the outputs cannot be written\n", argv[1]);
    return 1;
  }
  return 0;
}
