// The first two headers of an Ogg Vorbis stream, checked before the
// decoder reads them: stb_vorbis takes the lengths in the comment header
// on trust, so a damaged one would make it read and allocate past its
// packet.
#pragma once

#include <cstddef>
#include <cstdint>

// True when the stream begins with a page holding only the identification
// packet (30 bytes), followed by a comment packet that is whole (its pages
// there, continued as pages say) and whose vendor text and comments lie
// inside it, with the framing bit after them.
bool VorbisHeadersWhole(const uint8_t* p, size_t n);
