// The heif module: libheif behind the table of Interface.h. Built as a
// library of its own (libkivora-heif.so) that the program loads the first
// time it reads a HEIF picture.

#include "Platform/Modules/Heif/Interface.h"

#include <libheif/heif.h>

#include <mutex>
#include <vector>

namespace {

namespace M = HeifModule;

struct Context {
    heif_context* ctx = heif_context_alloc();
    ~Context() { heif_context_free(ctx); }
};
struct Handle {
    heif_image_handle* h = nullptr;
    ~Handle() { heif_image_handle_release(h); }
};
struct Image {
    heif_image* img = nullptr;
    ~Image() { heif_image_release(img); }
};

bool isHeif(const uint8_t* head, int size)
{
    const heif_filetype_result r = heif_check_filetype(head, size);
    return r == heif_filetype_yes_supported || r == heif_filetype_yes_unsupported;
}

bool read(const char* path, M::FrameFunction frame, void* data)
{
    static std::once_flag once;
    std::call_once(once, [] { heif_init(nullptr); });
    Context context;
    if (!context.ctx)
        return false;
    if (heif_context_read_from_file(context.ctx, path, nullptr).code != heif_error_Ok)
        return false;
    const int n = heif_context_get_number_of_top_level_images(context.ctx);
    if (n <= 0)
        return false;
    std::vector<heif_item_id> ids(static_cast<size_t>(n));
    const int listed = heif_context_get_list_of_top_level_image_IDs(context.ctx, ids.data(), n);
    for (int i = 0; i < listed; ++i) {
        Handle handle;
        if (heif_context_get_image_handle(context.ctx, ids[size_t(i)], &handle.h).code != heif_error_Ok)
            continue;
        // Decoding has no way to scale down; refuse absurd sizes before
        // the decoder allocates them.
        const int64_t w0 = heif_image_handle_get_width(handle.h), h0 = heif_image_handle_get_height(handle.h);
        if (w0 <= 0 || h0 <= 0 || w0 * h0 > 400'000'000)
            continue;
        const bool alpha = heif_image_handle_has_alpha_channel(handle.h);
        Image decoded;
        // Default options apply the stored rotation and mirroring.
        if (heif_decode_image(handle.h, &decoded.img, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
                .code != heif_error_Ok)
            continue;
        int stride = 0;
        const uint8_t* pixels = heif_image_get_plane_readonly(decoded.img, heif_channel_interleaved, &stride);
        const int w = heif_image_get_width(decoded.img, heif_channel_interleaved);
        const int h = heif_image_get_height(decoded.img, heif_channel_interleaved);
        if (!pixels || w <= 0 || h <= 0)
            continue;
        if (!frame(data, pixels, w, h, stride, alpha))
            break;
    }
    return true;
}

const M::Calls kCalls = {isHeif, read};

} // namespace

// The module's entry point (see Platform/Modules/Module.h).
extern "C" __attribute__((visibility("default"))) const void* kivora_module(int version)
{
    return version == M::kVersion ? &kCalls : nullptr;
}
