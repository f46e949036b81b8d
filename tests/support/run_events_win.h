// What the runs of whole programs in the tests went through that a passing
// test would hide: a game run that stood still, a start Wine lost or refused
// and that was made again. Each is a line of the build's list of such
// events (QV_RUN_EVENTS/events.txt, which ./test.sh prints at its end),
// naming the test program and the test.
#pragma once

#include <filesystem>
#include <string>

namespace qvtest {

// Appends "<program> <suite.test>: <what>" to the list.
void NoteRunEvent(const std::string& strWhat);

// A new file of the list's folder for what an event leaves (a run's stacks),
// named for the test; empty when the folder cannot be made.
std::filesystem::path RunEventFile(const std::string& strKind);

// The path as the machine outside Wine names it (Wine shows its file system
// as drive Z:), for a list read there.
std::string HostPath(const std::filesystem::path& path);

}  // namespace qvtest
