// Debian's one-header Ogg Vorbis decoder (libstb-dev), compiled once into
// the player, its memory going through the decoder's arena. Its include
// folder is a system one, so its own warnings stay quiet.
//
// The headers it includes come first, so that the names below change only
// its own calls.
#include <assert.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#if defined(_WIN32)
#include <malloc.h>
#else
#include <alloca.h>
#endif

#include "framework/sound/vox/vorbis_arena.h"

#define malloc(n) VorbisMalloc(n)
#define realloc(p, n) VorbisRealloc(p, n)
#define free(p) VorbisFree(p)
#include <stb_vorbis.h>
