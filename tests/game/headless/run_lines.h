// The lines of the whole-run tests: the System.ini of each back end in a
// window, the script lines of one key press, and the scene in a digest line.
#pragma once

#include <string>

namespace qvtest {

inline constexpr char kDirect3D[] = "Direct3D=1\nWindowMode=1\nExit\n";
inline constexpr char kDirectDraw[] = "Direct3D=0\nWindowMode=1\nBpp=32\nExit\n";

// A press of a direction or button, then a frame without it.
inline std::string Press(int nDir, int nButton) {
  return "input " + std::to_string(nDir) + " " + std::to_string(nButton) + " 1\ninput 0 0 1\n";
}

// The current scene of a digest line: "<frame> scene <current> <next> ...".
inline std::string SceneOf(const std::string& strDigest) {
  const size_t at = strDigest.find(" scene ");
  return at == std::string::npos ? std::string() : strDigest.substr(at + 7, 1);
}

}  // namespace qvtest
