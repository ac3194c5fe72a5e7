// The one translation unit that holds stb's Ogg Vorbis decoder; it reads from memory only.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
