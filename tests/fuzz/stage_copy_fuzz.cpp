// The record beside a stage's copy in "data\\work\\" over any bytes, as the
// start's sweep and the editor's open meet it beside a whole stage file and
// a file in the copy's place: the stage file stays as it is, and the file in
// the copy's place goes only when the record names that stage and vouches
// for its very bytes, and then with the record. The open of the stage the
// record names takes such a copy away always.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/path_util.h"
#include "data_model/ed_stage.h"
#include "data_model/stage_copy.h"
#include "data_model/stage_file.h"
#include "tests/fuzz/fuzz_file.h"

namespace {

const char kStage[] = "data\\lumd\\S.lumd_896";
const char kStageHost[] = "data/lumd/S.lumd_896";
const char kCopyHost[] = "data/work/S.lumd_896";
const char kRecordHost[] = "data/work/S.lumd_896.qvcopy";
// What lies in the copy's place: the seeds' records vouch for these bytes.
const char kCopyBytes[] = "copy";

bool Exists(const char* pPath) {
  struct stat st;
  return ::stat(pPath, &st) == 0;
}

// The current folder for one input: the project folder of this process's
// own, then the folder it was.
class InProject {
 public:
  explicit InProject(const std::string& strDir) : m_iBack(::open(".", O_RDONLY | O_DIRECTORY)) {
    if (m_iBack < 0 || ::chdir(strDir.c_str()) != 0) std::abort();
  }
  ~InProject() {
    if (::fchdir(m_iBack) != 0) std::abort();
    ::close(m_iBack);
  }

 private:
  int m_iBack;
};

std::string ProjectFolder() {
  static const std::string strDir = qvfuzz::TempPath("project");
  return strDir;
}

// The project folder with a whole stage file, removed at exit: the stage's
// bytes.
std::string Prepare() {
  if (::mkdir(ProjectFolder().c_str(), 0700) != 0) std::abort();
  InProject in(ProjectFolder());
  ::mkdir("data", 0700);
  ::mkdir("data/lumd", 0700);
  ::mkdir("data/work", 0700);
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  cEdStage stage;
  if (!stage.Save(kStage)) std::abort();
  std::atexit([] {
    InProject in(ProjectFolder());
    for (const char* p : {kStageHost, kCopyHost, kRecordHost}) std::remove(p);
    for (const char* p : {"data/work", "data/lumd", "data"}) ::rmdir(p);
  });
  return qvfuzz::ReadFile(kStageHost);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  static const std::string strStage = Prepare();
  InProject in(ProjectFolder());
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  for (int nRound = 0; nRound < 2; ++nRound) {
    qvfuzz::WriteFile(kRecordHost, pData, nSize);
    qvfuzz::WriteFile(kCopyHost, kCopyBytes, sizeof kCopyBytes - 1);
    cStageCopy copy;
    copy.strCopy = "data\\work\\S.lumd_896";
    const bool bVouches = copy.record.Load(kRecordHost) && !copy.record.m_strStage.empty() &&
                          IsSamePath(copy.record.m_strStage, kStage) && copy.Holds(copy.strCopy);
    if (nRound == 0) {
      SweepStageLeftovers();
    } else {
      qvfuzz::Check(RecoverStageFile(kStage) == 1);
    }
    qvfuzz::Check(qvfuzz::ReadFile(kStageHost) == strStage);
    const bool bGone = !Exists(kCopyHost);
    qvfuzz::Check(!bGone || (bVouches && !Exists(kRecordHost)));
    if (nRound == 1) qvfuzz::Check(bGone == bVouches);
    std::remove(kCopyHost);
    std::remove(kRecordHost);
  }
  return 0;
}
