// Debian's one-header Ogg Vorbis decoder (libstb-dev), compiled once into
// the player. Its include folder is a system one, so its own warnings stay
// quiet.
#include <stb_vorbis.h>
