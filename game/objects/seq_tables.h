// The animation timelines the game derives from the Anime and Effect
// databases at start-up, one sequence per record in the frame sequencer's
// entry format: each frame's cell for its time (tenths of a second times 6),
// then one control entry. Record 0 ("none") loops with zero times and holds
// every entry; the others run once and end with kEnd. An animation holds
// (refuses an unforced change) from its first frame that runs the command
// on; an effect never holds.
//
// The lists are built once, on the main thread before the game loop starts,
// and only read afterwards: an animation or effect copies sequence n into
// its own sequencer.
#pragma once

#include "framework/pictures/anime_seq.h"

// The control code that ends a sequence that runs once: the sequencer
// returns it as the picture and its user stops there.
const int32_t kSeqEnd = -4;

// One sequence per Anime record.
extern cAnimeSeq::SequenceList g_AnimeSeqList;
// One sequence per Effect record.
extern cAnimeSeq::SequenceList g_EffectSeqList;

// Rebuild a list from the database (g_Database); building again gives the
// same list.
void BuildAnimeSeqList(cAnimeSeq::SequenceList& vList);
void BuildEffectSeqList(cAnimeSeq::SequenceList& vList);
