// Replays in stage play, on the game-loop thread: each step's input recorded
// or played back, F1 and F2 saving the current or the previous play, and the
// title menu's replay load.
#pragma once

#include <cstdint>

class cInput;
class cReplayInput;

// Playback of one update step: the input record's words become the record's
// (Reset, ClearButtons, the recorded words, DirectionCode); the caller then
// derives the record's per-step states. 1 at the end of the record, with the
// input left holding no keys.
int PlayReplayStep(cReplayInput& rec, cInput& input);
// Recording of one update step, once its words are final: appended while
// replay recording is on (the system data's m_bReplayKey).
void RecordReplayStep(cReplayInput& rec, const cInput& input);

// The replay save keys, read every stage step (nothing in playback or while
// recording is off). F1 saves the current play, F2 the previous one: sound 1,
// then the main window's save dialog and save, waited for; 1 (saved or not,
// the step was spent on it). A chosen play with nothing recorded
// plays sound 3, at most once every 60 calls, and gives 0, as does a step
// without either key.
int ReplaySaveKey(int bPlayback);
// The title menu's replay: the main window's load dialog and ReplayLoad,
// waited for. 1 when a replay was loaded.
int ReplayLoadRequest();
