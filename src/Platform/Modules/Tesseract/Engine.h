#pragma once

// Tesseract and Leptonica as text recognition calls them, through the
// tesseract module: the same names and forms as the engine's own classes and
// functions (namespace `tesseract`, Pix, pixGet...), so the recogniser reads
// as it would against the engine's headers. The module is loaded when the
// first engine is made; when it cannot be, making one throws
// TextRecognizer::Error.
//
// A call the recogniser newly needs goes into Interface.h's table (and the
// module), and here.

#include "Platform/Modules/Tesseract/Interface.h"

#include <cstdint>

namespace TesseractModule {

// The module's table; throws TextRecognizer::Error when the module cannot be
// loaded.
const Calls& calls();

struct ETEXT_DESC {
    CancelFunction cancel = nullptr; // true: stop
    void* cancel_this = nullptr;     // handed to cancel
};

inline bool PTIsTextType(PolyBlockType type) { return calls().isTextType(type); }

class PageIterator {
public:
    explicit PageIterator(void* handle) : m_it(handle) {}
    virtual ~PageIterator() { calls().deleteIterator(m_it); }
    PageIterator(const PageIterator&) = delete;
    PageIterator& operator=(const PageIterator&) = delete;

    bool Next(PageIteratorLevel level) { return calls().next(m_it, level); }
    bool IsAtBeginningOf(PageIteratorLevel level) const { return calls().isAtBeginningOf(m_it, level); }
    bool Empty(PageIteratorLevel level) const { return calls().empty(m_it, level); }
    bool BoundingBox(PageIteratorLevel level, int* left, int* top, int* right, int* bottom) const
    {
        return calls().boundingBox(m_it, level, left, top, right, bottom);
    }
    bool Baseline(PageIteratorLevel level, int* x1, int* y1, int* x2, int* y2) const
    {
        return calls().baseline(m_it, level, x1, y1, x2, y2);
    }
    void RowAttributes(float* rowHeight, float* descenders, float* ascenders) const
    {
        calls().rowAttributes(m_it, rowHeight, descenders, ascenders);
    }
    void Orientation(TesseractModule::Orientation* orientation, WritingDirection* direction, TextlineOrder* order,
                     float* deskew) const
    {
        int o = 0, d = 0, t = 0;
        calls().orientation(m_it, &o, &d, &t, deskew);
        *orientation = TesseractModule::Orientation(o), *direction = WritingDirection(d), *order = TextlineOrder(t);
    }
    PolyBlockType BlockType() const { return PolyBlockType(calls().blockType(m_it)); }

protected:
    void* m_it;
};

class ResultIterator : public PageIterator {
public:
    using PageIterator::PageIterator;
    char* GetUTF8Text(PageIteratorLevel level) const { return calls().utf8Text(m_it, level); }
    float Confidence(PageIteratorLevel level) const { return calls().confidence(m_it, level); }
    StrongScriptDirection WordDirection() const { return StrongScriptDirection(calls().wordDirection(m_it)); }
};

struct Pix; // Leptonica's picture, opaque here
using l_uint32 = uint32_t;

inline int pixGetDepth(const Pix* p) { return calls().pixDepth(p); }
inline int pixGetWidth(const Pix* p) { return calls().pixWidth(p); }
inline int pixGetHeight(const Pix* p) { return calls().pixHeight(p); }
inline l_uint32* pixGetData(Pix* p) { return calls().pixData(p); }
inline int pixGetWpl(const Pix* p) { return calls().pixWordsPerLine(p); }
inline void pixDestroy(Pix** p)
{
    if (p && *p)
        calls().pixDestroy(reinterpret_cast<void**>(p));
}

class TessBaseAPI {
public:
    TessBaseAPI() : m_api(calls().create()) {}
    ~TessBaseAPI() { calls().destroy(m_api); }
    TessBaseAPI(const TessBaseAPI&) = delete;
    TessBaseAPI& operator=(const TessBaseAPI&) = delete;

    bool SetVariable(const char* name, const char* value) { return calls().setVariable(m_api, name, value); }
    int Init(const char* dataPath, const char* languages, OcrEngineMode mode)
    {
        return calls().init(m_api, dataPath, languages, mode);
    }
    void SetPageSegMode(PageSegMode mode) { calls().setPageSegMode(m_api, mode); }
    void Clear() { calls().clear(m_api); }
    void SetImage(const unsigned char* data, int width, int height, int bytesPerPixel, int bytesPerLine)
    {
        calls().setImage(m_api, data, width, height, bytesPerPixel, bytesPerLine);
    }
    void SetSourceResolution(int ppi) { calls().setSourceResolution(m_api, ppi); }
    int Recognize(ETEXT_DESC* monitor)
    {
        return calls().recognize(m_api, monitor ? monitor->cancel : nullptr, monitor ? monitor->cancel_this : nullptr);
    }
    ResultIterator* GetIterator()
    {
        void* it = calls().getIterator(m_api);
        return it ? new ResultIterator(it) : nullptr;
    }
    PageIterator* AnalyseLayout()
    {
        void* it = calls().analyseLayout(m_api);
        return it ? new PageIterator(it) : nullptr;
    }
    Pix* GetThresholdedImage() { return static_cast<Pix*>(calls().getThresholdedImage(m_api)); }

private:
    void* m_api;
};

} // namespace TesseractModule

namespace tesseract = TesseractModule;
using TesseractModule::l_uint32;
using TesseractModule::Pix;
using TesseractModule::pixDestroy;
using TesseractModule::pixGetData;
using TesseractModule::pixGetDepth;
using TesseractModule::pixGetHeight;
using TesseractModule::pixGetWidth;
using TesseractModule::pixGetWpl;
