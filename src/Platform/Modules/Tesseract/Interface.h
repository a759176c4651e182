#pragma once

// The calls text recognition makes into Tesseract and Leptonica, as the
// tesseract module (Module.cpp beside this file) offers them. Handles are the
// engine's own objects (TessBaseAPI, PageIterator, Pix), passed through
// untouched; enumerations are the engine's values (checked where the module
// is built).

#include <cstdint>

namespace TesseractModule {

constexpr const char* kName = "tesseract";
// Raised whenever the table below changes.
constexpr int kVersion = 1;

enum OcrEngineMode { OEM_TESSERACT_ONLY, OEM_LSTM_ONLY, OEM_TESSERACT_LSTM_COMBINED, OEM_DEFAULT };
enum PageSegMode {
    PSM_OSD_ONLY,
    PSM_AUTO_OSD,
    PSM_AUTO_ONLY,
    PSM_AUTO,
    PSM_SINGLE_COLUMN,
    PSM_SINGLE_BLOCK_VERT_TEXT,
    PSM_SINGLE_BLOCK,
    PSM_SINGLE_LINE,
    PSM_SINGLE_WORD,
    PSM_CIRCLE_WORD,
    PSM_SINGLE_CHAR,
    PSM_SPARSE_TEXT,
    PSM_SPARSE_TEXT_OSD,
    PSM_RAW_LINE
};
enum PageIteratorLevel { RIL_BLOCK, RIL_PARA, RIL_TEXTLINE, RIL_WORD, RIL_SYMBOL };
enum PolyBlockType {
    PT_UNKNOWN,
    PT_FLOWING_TEXT,
    PT_HEADING_TEXT,
    PT_PULLOUT_TEXT,
    PT_EQUATION,
    PT_INLINE_EQUATION,
    PT_TABLE,
    PT_VERTICAL_TEXT,
    PT_CAPTION_TEXT,
    PT_FLOWING_IMAGE,
    PT_HEADING_IMAGE,
    PT_PULLOUT_IMAGE,
    PT_HORZ_LINE,
    PT_VERT_LINE,
    PT_NOISE
};
enum Orientation { ORIENTATION_PAGE_UP, ORIENTATION_PAGE_RIGHT, ORIENTATION_PAGE_DOWN, ORIENTATION_PAGE_LEFT };
enum WritingDirection {
    WRITING_DIRECTION_LEFT_TO_RIGHT,
    WRITING_DIRECTION_RIGHT_TO_LEFT,
    WRITING_DIRECTION_TOP_TO_BOTTOM
};
enum TextlineOrder { TEXTLINE_ORDER_LEFT_TO_RIGHT, TEXTLINE_ORDER_RIGHT_TO_LEFT, TEXTLINE_ORDER_TOP_TO_BOTTOM };
enum StrongScriptDirection { DIR_NEUTRAL, DIR_LEFT_TO_RIGHT, DIR_RIGHT_TO_LEFT, DIR_MIX };

using CancelFunction = bool (*)(void* data, int words);

struct Calls {
    // TessBaseAPI
    void* (*create)();
    void (*destroy)(void* api);
    bool (*setVariable)(void* api, const char* name, const char* value);
    int (*init)(void* api, const char* dataPath, const char* languages, int engineMode);
    void (*setPageSegMode)(void* api, int mode);
    void (*clear)(void* api);
    void (*setImage)(void* api, const unsigned char* data, int width, int height, int bytesPerPixel, int bytesPerLine);
    void (*setSourceResolution)(void* api, int ppi);
    int (*recognize)(void* api, CancelFunction cancel, void* cancelData);
    void* (*getIterator)(void* api);         // a ResultIterator, or null
    void* (*analyseLayout)(void* api);       // a PageIterator, or null
    void* (*getThresholdedImage)(void* api); // a Pix the caller destroys, or null

    // PageIterator (and ResultIterator, which is one)
    void (*deleteIterator)(void* it);
    bool (*next)(void* it, int level);
    bool (*isAtBeginningOf)(void* it, int level);
    bool (*empty)(void* it, int level);
    bool (*boundingBox)(const void* it, int level, int* left, int* top, int* right, int* bottom);
    bool (*baseline)(const void* it, int level, int* x1, int* y1, int* x2, int* y2);
    void (*rowAttributes)(const void* it, float* rowHeight, float* descenders, float* ascenders);
    void (*orientation)(void* it, int* orientation, int* direction, int* order, float* deskew);
    int (*blockType)(const void* it);
    bool (*isTextType)(int blockType);

    // ResultIterator
    char* (*utf8Text)(const void* it, int level); // delete[] by the caller
    float (*confidence)(const void* it, int level);
    int (*wordDirection)(const void* it);

    // Pix
    int (*pixDepth)(const void* pix);
    int (*pixWidth)(const void* pix);
    int (*pixHeight)(const void* pix);
    uint32_t* (*pixData)(void* pix);
    int (*pixWordsPerLine)(const void* pix);
    void (*pixDestroy)(void** pix);
};

} // namespace TesseractModule
