// The sample project: a project folder with everything the two programs
// load (pictures, sounds, music, "System.ini", the editor's tool-bar
// pictures, the templates and a small game), written at build time beside
// the programs as "sample\\". Its layout is listed in README.md beside this
// file.
#pragma once

#include <string>
#include <vector>

// The folder's name beside the programs.
extern const char* const kSampleFolder;

// Writes "<folder>\\sample\\" afresh (whatever stood there before is
// removed): every file but the Ogg Vorbis music, which the build encodes
// from the renderings WriteMusicRenderings leaves. 1, or 0 with the path
// that failed in strFailed.
int WriteSampleProject(const std::string& strFolder, std::string& strFailed);

// Writes each piece of music as a 16-bit PCM WAV file "<folder>\\<name>.wav"
// (22050 samples a second), the encoder's input for "bgm\\<name>.ogg".
int WriteMusicRenderings(const std::string& strFolder, std::string& strFailed);

// The pieces' names: Title, WorldMap, Challenge, Option, Stage, Free.
std::vector<std::string> MusicNames();
