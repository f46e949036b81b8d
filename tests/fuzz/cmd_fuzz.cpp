// Commands as stored: the first four bytes are the file version, the rest
// one command record. Whatever the bytes, reading must stay inside them, and
// a command read whole must come out normalised and survive a round trip.
#include <cstdint>
#include <cstring>
#include <memory>

#include "data_model/ed_cmd.h"
#include "data_model/ed_flow.h"

namespace {

void CheckNormalised(const cEdCmd& c) {
  const cCmdKind* pKind = c.Kind();
  if (pKind == nullptr || c.m_nnParam.size() != pKind->m_nParamNum) __builtin_trap();
  const eCmdPart part = CmdPartOf(c.CharaKind());
  if (part == kPartMove && c.GetMove() == nullptr) __builtin_trap();
  if (part == kPartShot && c.GetShot() == nullptr) __builtin_trap();
  for (const cEdFlow& f : c.m_vFlow) {
    for (const cEdCmd& inner : f.m_vCmd) CheckNormalised(inner);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 4) return 0;
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  uint32_t dwVersion = 0;
  std::memcpy(&dwVersion, pData, 4);
  if (dwVersion > cSerial::kVersion) return 0;  // refused by OpenRead
  cSerial::m_dwReadVersion = dwVersion;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData + 4, nSize - 4));
  cEdCmd cmd;
  cmd.Read(fp.get());
  if (fp->IsBad()) return 0;
  CheckNormalised(cmd);

  std::unique_ptr<cSerialFile> out(cSerialFile::ToMemory());
  cmd.Write(out.get());
  cSerial::m_dwReadVersion = cSerial::kVersion;
  std::unique_ptr<cSerialFile> in(cSerialFile::FromMemory(out->Bytes().data(), out->Bytes().size()));
  cEdCmd again;
  again.Read(in.get());
  if (in->IsBad() || in->BytesLeft() != 0 || !(again == cmd)) __builtin_trap();
  std::unique_ptr<cSerialFile> out2(cSerialFile::ToMemory());
  again.Write(out2.get());
  if (out2->Bytes() != out->Bytes()) __builtin_trap();
  return 0;
}
