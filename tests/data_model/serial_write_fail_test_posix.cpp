// A save whose writes really fail on the way (the file size limit stands in
// for a full disk) leaves the old file as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/report.h"
#include "data_model/serial.h"
#include "tests/data_model/sample_records.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

TEST(SerialWriteFail, WriteErrorHalfwayKeepsTheOldFile) {
  TempDir dir;
  cSerial::SetSerialVersion(896, 0);
  ReportCreate("report.txt");
  cSample s;
  ASSERT_EQ(s.Save("keep.dat"), 1);
  const std::string old = ReadFileBytes("keep.dat");

  // In a child, so that the limit binds no other test.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit rl = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &rl);
    cSample big;
    big.m_strName = std::string(100000, 'z');
    _exit(big.Save("keep.dat") == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
  EXPECT_EQ(ReadFileBytes("keep.dat"), old);
  EXPECT_FALSE(std::filesystem::exists("keep.dat.qvtmp"));
  EXPECT_NE(ReadFileBytes("report.txt").find("keep.dat"), std::string::npos);
}

}  // namespace
