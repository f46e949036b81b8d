/*
 * Builds a frame's text line from digests taken at the moment of the call: the world's first, then
 * one for each function held in a process-wide map of named parts, which registration fills and
 * the line builder walks.
 */
#include "game/headless/digest_line.h"

#include <cinttypes>
#include <cstdio>
#include <map>

#include "game/objects/play_digest.h"
#include "game/objects/stage_world.h"
#include "game/shell/scene_stage.h"

namespace {

// Built on first use, so a part can also be registered while other files' statics are still being
// set up.
std::map<std::string, DigestPart>& Parts() {
  static std::map<std::string, DigestPart> s_parts;
  return s_parts;
}

void AppendHex(std::string& str, uint64_t qw) {
  char sz[20];
  std::snprintf(sz, sizeof(sz), "%016" PRIx64, qw);
  str += sz;
}

}  // namespace

void SetDigestPart(const std::string& strName, DigestPart pfnAdd) {
  if (pfnAdd == nullptr)
    Parts().erase(strName);
  else
    Parts()[strName] = pfnAdd;
}

std::string DigestLine(int64_t nFrame, int32_t nScene, int32_t nNext, const cStageWorld* pWorld) {
  char sz[64];
  std::snprintf(sz, sizeof(sz), "%" PRId64 " scene %d %d world ", nFrame, nScene, nNext);
  std::string str = sz;
  if (pWorld != nullptr) {
    cPlayDigest digest;
    DigestWorld(*pWorld, digest);
    AppendHex(str, digest.Value());
  } else {
    str += '-';
  }
  // Each part starts from a fresh digest, so its value does not depend on the parts before it, and
  // the map's order keeps the line independent of the order of registration.
  for (const auto& part : Parts()) {
    cPlayDigest digest;
    part.second(digest);
    str += ' ';
    str += part.first;
    str += ' ';
    AppendHex(str, digest.Value());
  }
  return str;
}

void AddPlayDigestPart() {
  SetDigestPart("play", [](cPlayDigest& digest) {
    const cSceneStage* pScene = SceneStage();
    digest.AddI64(pScene != nullptr ? static_cast<int64_t>(pScene->m_qwFrameDigest) : 0);
  });
}
