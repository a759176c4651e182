#include "FilterSupport.h"

namespace PDFOps::compression {

void skipInlineImage(fz_context* ctx, fz_stream* stm)
{
    int c = fz_read_byte(ctx, stm), prev = ' ';
    for (; c != EOF; prev = c, c = fz_read_byte(ctx, stm))
        if (c == 'E' && (prev == ' ' || prev == '\n' || prev == '\r' || prev == '\t') &&
            fz_peek_byte(ctx, stm) == 'I') {
            fz_read_byte(ctx, stm);
            break;
        }
}

} // namespace PDFOps::compression
