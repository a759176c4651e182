// The tesseract module: Tesseract and Leptonica behind the table of
// Interface.h. Built as a library of its own (libkivora-tesseract.so) that
// the program loads the first time it recognises text.

#include "Platform/Modules/Tesseract/Interface.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

namespace {

namespace M = TesseractModule;
using namespace tesseract;

#define SAME(a) static_assert(int(M::a) == int(tesseract::a), #a)
SAME(OEM_LSTM_ONLY);
SAME(OEM_DEFAULT);
SAME(PSM_AUTO);
SAME(PSM_SINGLE_BLOCK);
SAME(PSM_RAW_LINE);
SAME(RIL_BLOCK);
SAME(RIL_SYMBOL);
SAME(PT_VERTICAL_TEXT);
SAME(PT_NOISE);
SAME(ORIENTATION_PAGE_LEFT);
SAME(WRITING_DIRECTION_TOP_TO_BOTTOM);
SAME(TEXTLINE_ORDER_TOP_TO_BOTTOM);
SAME(DIR_RIGHT_TO_LEFT);
SAME(DIR_MIX);
#undef SAME

TessBaseAPI* api(void* a) { return static_cast<TessBaseAPI*>(a); }
PageIterator* page(void* it) { return static_cast<PageIterator*>(it); }
const PageIterator* page(const void* it) { return static_cast<const PageIterator*>(it); }
// Only iterators made by getIterator() reach the result calls.
const ResultIterator* result(const void* it) { return static_cast<const ResultIterator*>(page(it)); }
Pix* pix(void* p) { return static_cast<Pix*>(p); }
Pix* pix(const void* p) { return static_cast<Pix*>(const_cast<void*>(p)); }

const M::Calls kCalls = {
    [] { return static_cast<void*>(new TessBaseAPI); },
    [](void* a) { delete api(a); },
    [](void* a, const char* name, const char* value) { return api(a)->SetVariable(name, value); },
    [](void* a, const char* dataPath, const char* languages, int mode) {
        return api(a)->Init(dataPath, languages, OcrEngineMode(mode));
    },
    [](void* a, int mode) { api(a)->SetPageSegMode(PageSegMode(mode)); },
    [](void* a) { api(a)->Clear(); },
    [](void* a, const unsigned char* data, int w, int h, int bpp, int bpl) { api(a)->SetImage(data, w, h, bpp, bpl); },
    [](void* a, int ppi) { api(a)->SetSourceResolution(ppi); },
    [](void* a, M::CancelFunction cancel, void* data) {
        ETEXT_DESC monitor;
        monitor.cancel = cancel;
        monitor.cancel_this = data;
        return api(a)->Recognize(&monitor);
    },
    [](void* a) { return static_cast<void*>(static_cast<PageIterator*>(api(a)->GetIterator())); },
    [](void* a) { return static_cast<void*>(api(a)->AnalyseLayout()); },
    [](void* a) { return static_cast<void*>(api(a)->GetThresholdedImage()); },

    [](void* it) { delete page(it); },
    [](void* it, int level) { return page(it)->Next(PageIteratorLevel(level)); },
    [](void* it, int level) { return page(it)->IsAtBeginningOf(PageIteratorLevel(level)); },
    [](void* it, int level) { return page(it)->Empty(PageIteratorLevel(level)); },
    [](const void* it, int level, int* l, int* t, int* r, int* b) {
        return page(it)->BoundingBox(PageIteratorLevel(level), l, t, r, b);
    },
    [](const void* it, int level, int* x1, int* y1, int* x2, int* y2) {
        return page(it)->Baseline(PageIteratorLevel(level), x1, y1, x2, y2);
    },
    [](const void* it, float* h, float* d, float* a) { page(it)->RowAttributes(h, d, a); },
    [](void* it, int* orientation, int* direction, int* order, float* deskew) {
        tesseract::Orientation o;
        WritingDirection w;
        TextlineOrder t;
        page(it)->Orientation(&o, &w, &t, deskew);
        *orientation = o, *direction = w, *order = t;
    },
    [](const void* it) { return int(page(it)->BlockType()); },
    [](int type) { return PTIsTextType(PolyBlockType(type)); },

    [](const void* it, int level) { return result(it)->GetUTF8Text(PageIteratorLevel(level)); },
    [](const void* it, int level) { return result(it)->Confidence(PageIteratorLevel(level)); },
    [](const void* it) { return int(result(it)->WordDirection()); },

    [](const void* p) { return int(pixGetDepth(pix(p))); },
    [](const void* p) { return int(pixGetWidth(pix(p))); },
    [](const void* p) { return int(pixGetHeight(pix(p))); },
    [](void* p) { return static_cast<uint32_t*>(pixGetData(pix(p))); },
    [](const void* p) { return int(pixGetWpl(pix(p))); },
    [](void** p) {
        Pix* x = pix(*p);
        pixDestroy(&x);
        *p = nullptr;
    },
};

} // namespace

// Tesseract 5.3 reads its table of ambiguities common to all languages
// into every language of every engine it starts (UnicharAmbigs::
// LoadUniversal), in LSTM-only mode too, where only the old engine would
// use them: the table adds about a thousand ambiguous strings to each
// language's character set, and the old classifier then makes an empty
// template for every one of them, some 8 MB a language in all. The module
// stands in for that call with one that adds nothing, as a model without
// ambiguities has: the engines here read with the LSTM only. Tesseract
// calls the function through the dynamic linker, which takes the
// module's definition first (the module comes before the library in the
// group of libraries it is loaded with).
extern "C" __attribute__((visibility("default"))) void kivoraLoadNoUniversalAmbiguities(
    void* ambiguities, const void* encoder,
    void* characters) __asm__("_ZN9tesseract13UnicharAmbigs13LoadUniversalERKNS_10UNICHARSETEPS1_");
void kivoraLoadNoUniversalAmbiguities(void*, const void*, void*) {}

// The module's entry point (see Platform/Modules/Module.h).
extern "C" __attribute__((visibility("default"))) const void* kivora_module(int version)
{
    return version == M::kVersion ? &kCalls : nullptr;
}
