#pragma once

// HEIF pictures (HEIC, HEIF, AVIF) through libheif, as the heif module
// (Module.cpp beside this file) offers them.

#include <cstdint>

namespace HeifModule {

constexpr const char* kName = "heif";
// Raised whenever the table below changes.
constexpr int kVersion = 1;

// One decoded top-level image: 8-bit interleaved RGB, or RGBA when `alpha`,
// valid during the call. Returns false to stop.
using FrameFunction = bool (*)(void* context, const uint8_t* data, int width, int height, int stride, bool alpha);

struct Calls {
    // Whether the first bytes of a file are those of a HEIF container.
    bool (*isHeif)(const uint8_t* head, int size);
    // Decodes the file's top-level images in order, with their stored
    // rotation and mirroring applied; images that cannot be decoded (or are
    // absurdly large) are left out. False when the file cannot be read.
    bool (*read)(const char* path, FrameFunction frame, void* context);
};

} // namespace HeifModule
