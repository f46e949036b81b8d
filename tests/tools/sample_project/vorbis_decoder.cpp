// Debian's one-header Ogg Vorbis decoder, built once for the tests that
// decode the sample project's music. Its include folder is a system one, so
// its own warnings stay quiet.
#include <stb_vorbis.h>
