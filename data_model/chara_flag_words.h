// The value labels of the characters' flags that both their palette entries
// and the status flags show: on and off, flying, invincibility and
// enlargement. Constant arrays, so the label tables built from them before
// the entry point never meet one not yet made.
#pragma once

inline constexpr const char* kOffOnWords[] = {"OFF", "ON", ""};
inline constexpr const char* kFlyWords[] = {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)",
                                            "ON (ブロックに当たると即死)", ""};
inline constexpr const char* kInvincibleWords[] = {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)", ""};
inline constexpr const char* kGiantWords[] = {"しない", "×4",  "×9",  "×16", "×25", "×36",
                                              "×49",    "×64", "×81", "×100", ""};
