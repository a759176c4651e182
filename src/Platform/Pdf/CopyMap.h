// Internal: finding the copies PageCopier made.
#pragma once

#include "PageCopier.h"

namespace mu {

// The copy of the source annotation `src` (an entry of a source /Annots) in
// `map`; nullptr when it was not copied.
inline pdf_obj* copiedAnnotation(const std::vector<PageCopier::AnnotPair>& map, pdf_obj* src)
{
    if (!src)
        return nullptr;
    fz_context* c = ctx();
    const int num = pdf_to_num(c, src);
    for (const auto& pr : map)
        if (pr.src == src || (num > 0 && pdf_to_num(c, pr.src) == num))
            return pr.dst;
    return nullptr;
}

// Pages copied as one batch: the new page objects (one reference each, for
// the caller to drop), in the order of the sources, and which source
// annotation became which copy.
struct CopiedPages {
    std::vector<pdf_obj*> pages;
    std::vector<PageCopier::AnnotPair> annotations;
};

// Copies `pages` of `src` into `dst` with one PageCopier (see
// PageCopier::setSameBytes() for `sameBytes`). Throws mu::Error; nothing is
// left referenced then.
CopiedPages copyPages(pdf_document* src, pdf_document* dst, const std::vector<pdf_obj*>& pages, bool sameBytes = false);

} // namespace mu
