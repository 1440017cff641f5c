// Cover pictures are decoded and saved as picture files through a module of our own,
// libmelodrix_picture.so (Qt GUI's image classes and their plugins), loaded on the first save:
// a process that only loads tracks then starts without Qt GUI and the libraries behind it
// (fontconfig, FreeType, X11, EGL and the like, about thirty shared objects).
#pragma once

#define MELODRIX_PICTURE_MODULE "libmelodrix_picture.so"
#define MELODRIX_PICTURE_ENTRY "melodrix_picture_save"
#define MELODRIX_PICTURE_API_VERSION 1u

// The module's one export: for MELODRIX_PICTURE_API_VERSION, decodes the picture of length bytes
// and saves it to the UTF-8 path, in format ("JPG", ...) or, for null, in the one the path's
// suffix names. 0 when saved; -1 when it does not decode or is not saved; -2 for another version.
extern "C" {
typedef int (*MelodrixPictureSaveEntry)(unsigned version, const void* data, int length,
                                        const char* path, const char* format);
}

// Loads the module once (any thread) and saves through it; -3 when it cannot be loaded.
int SavePictureFile(const void* data, int length, const char* path, const char* format);
