/*
 * Copies the sample into a temporary folder, opens a report there and loads the project into the
 * global data model. Since g_Stage is global, the constructor and the destructor both clear it.
 */
#include "tests/support/editor_project.h"

#include <filesystem>

#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/project_files.h"
#include "data_model/serial.h"
#include "data_model/stage_file.h"

namespace fs = std::filesystem;

namespace qvtest {

namespace {

const char kReport[] = "Report_Editor.txt";

}  // namespace

EditorProject::EditorProject(const std::string& strSample, const std::string& strStage) {
  std::error_code ec;
  fs::copy(strSample, m_Dir.path(), fs::copy_options::recursive, ec);
  ReportCreate((m_Dir.path() / kReport).string().c_str());
  ErrLogSet(0, "EC_Editor.txt");
  cSerial::SetSerialVersion(896, 0);
  // After a failed copy nothing is loaded, and Loaded() stays false.
  m_bLoaded = !ec && LoadProjectFiles() != 0;
  // Cleared even when loading failed, so no earlier stage is left.
  g_Stage.Init();
  if (m_bLoaded && !strStage.empty()) m_bLoaded = ReadStageRecord(g_Stage, strStage.c_str()) != 0;
}

EditorProject::~EditorProject() {
  // Nothing of this project outlives its folder.
  g_Stage.Init();
}

std::string EditorProject::Report() const {
  return ReadFileBytes(m_Dir.path() / kReport);
}

}  // namespace qvtest
