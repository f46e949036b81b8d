/*
 * Gives a project its default stage by copying the newest template version, unless it already has
 * one; a missing template or a failed copy returns 0.
 */
#include "editor/shell/default_stage.h"

#include <string>

#include "base/path_util.h"
#include "base/platform.h"

namespace {

const char kProjectStage[] = "data\\lumd\\Default.lumd";
const char kTemplateStage[] = "default\\lumd\\Default.lumd";
const char kStageExt[] = "lumd";

}  // namespace

int CopyDefaultStage() {
  std::string strHave, strNewest;
  if (FindLatestVersionFile(strHave, kProjectStage, kStageExt)) return 1;
  if (!FindLatestVersionFile(strNewest, kTemplateStage, kStageExt)) return 0;
  // The template's own name, version digits and all.
  const std::string strTarget = std::string("data\\lumd\\") + strNewest.substr(strNewest.rfind('\\') + 1);
  // For example, default\\lumd\\Default.lumd_012 has become data\\lumd\\Default.lumd_012 here.
  if (PlatformExists(strTarget.c_str())) return 1;
  return PlatformCopyFile(strNewest.c_str(), strTarget.c_str()) ? 1 : 0;
}
