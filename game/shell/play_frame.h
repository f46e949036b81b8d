// The parts of the stage's play frame (cSceneStage::Play): one processing
// step, the hero's part of it, and the digest of the play state that the
// frame leaves.
#pragma once

#include <cstdint>

class cCharaBase;
class cPlayer;
class cSceneStage;
class cStageWorld;

// What the parts report: go on, or the frame has ended (a clear, a death or
// a result that ends it); an ended frame is not drawn.
enum : int { kPlayGoOn = 0, kPlayEnd = 1 };

// Processing step scene.m_nStep of the frame.
int RunPlayStep(cSceneStage& scene, cPlayer& hero);
// The hero's part of a step: flows, floor effects, moves, block tests and
// the death causes ("Dead 1" to "Dead 9", "Dead SP").
int StepHero(cSceneStage& scene, cPlayer& hero);
// A result of the play routines: 0 goes on; 1 clears the stage, 2 the hero
// dies, and these and any other end the frame.
int TakePlayResult(cSceneStage& scene, int nResult);
// Contacts on the left and the right, or above and below.
bool IsSqueezed(const cCharaBase& chara);

// The play state: the stage's (DigestWorld), the frame and step counters,
// the hero and the sizes of the character and item lists.
uint64_t PlayFrameDigest(const cStageWorld& world);
