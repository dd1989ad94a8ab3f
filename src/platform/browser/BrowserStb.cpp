// The stb implementations the web build needs: Debian's libstb has no WebAssembly form, so
// they are compiled here from its headers. stb_image serves Image.hpp's pictures the app ships
// or wrote itself (and the inflater of BrowserPngInflation); stb_image_write encodes the app's
// captures and in-process answers to PNG. Pictures from outside never reach this copy: they
// go to BrowserPictures' own, which knows PNG and JPEG only.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
