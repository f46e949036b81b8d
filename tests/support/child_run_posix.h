// A run in a process of its own, forked before the run it is compared with
// happens here, so that nothing that run leaves in memory reaches it: the
// child waits for the word, runs its body and hands the lines the body
// returns back through a file. Natively only (header-only, so that the
// Windows builds of the support library never see it).
#pragma once

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace qvtest {

class cChildRun {
 public:
  explicit cChildRun(const std::function<std::vector<std::string>()>& body) {
    if (pipe(m_nPipe) != 0) return;
    std::fflush(nullptr);
    m_Pid = fork();
    if (m_Pid != 0) {
      m_strOut = "child_" + std::to_string(m_Pid) + ".txt";
      return;
    }
    // A child whose test ended early goes with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) _exit(2);
    close(m_nPipe[1]);
    char c = 0;
    if (read(m_nPipe[0], &c, 1) != 1) _exit(2);
    const std::vector<std::string> v = body();
    FILE* f = std::fopen(("child_" + std::to_string(getpid()) + ".txt").c_str(), "wb");
    if (f == nullptr) _exit(4);
    for (const std::string& s : v) std::fprintf(f, "%s\n", s.c_str());
    std::fclose(f);
    _exit(0);
  }
  // A child never asked to run ends without running.
  ~cChildRun() {
    if (m_nPipe[1] >= 0) close(m_nPipe[1]);
    if (m_nPipe[0] >= 0) close(m_nPipe[0]);
    if (m_Pid > 0) waitpid(m_Pid, nullptr, 0);
  }
  cChildRun(const cChildRun&) = delete;
  cChildRun& operator=(const cChildRun&) = delete;

  // Lets the child run, waits for it and gives its lines.
  std::vector<std::string> Run() {
    std::vector<std::string> v;
    if (m_Pid <= 0 || write(m_nPipe[1], "r", 1) != 1) return v;
    int nStatus = 0;
    EXPECT_EQ(waitpid(m_Pid, &nStatus, 0), m_Pid);
    m_Pid = -1;
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << nStatus;
    {
      std::ifstream in(m_strOut);
      for (std::string s; std::getline(in, s);) v.push_back(s);
    }
    std::remove(m_strOut.c_str());
    return v;
  }

 private:
  int m_nPipe[2] = {-1, -1};
  pid_t m_Pid = -1;
  std::string m_strOut;
};

}  // namespace qvtest
