// What MuPDF keeps in its shared store, for tests that check what is left
// of pictures once they are done with.
#pragma once

#include "Platform/Pdf/MuPdf.h"

#include <QByteArray>
#include <QtGlobal>

namespace mupdfstore {

// What MuPDF's shared store holds now, in bytes, by its own account.
inline qint64 bytes()
{
    fz_buffer* buf = nullptr;
    mu::check([&](fz_context* c) {
        buf = fz_new_buffer(c, 4096);
        fz_output* out = nullptr;
        fz_var(out);
        fz_try(c)
        {
            out = fz_new_output_with_buffer(c, buf);
            fz_debug_store(c, out);
            fz_close_output(c, out);
        }
        fz_always(c) { fz_drop_output(c, out); }
        fz_catch(c) { fz_rethrow(c); }
    });
    unsigned char* data = nullptr;
    const size_t n = fz_buffer_storage(mu::ctx(), buf, &data);
    const QByteArray report(reinterpret_cast<const char*>(data), qsizetype(n));
    fz_drop_buffer(mu::ctx(), buf);
    // "max=N, size=N, actual size=N" closes the report.
    const qsizetype at = report.lastIndexOf("max=");
    const qsizetype size = at < 0 ? -1 : report.indexOf(", size=", at);
    return size < 0 ? -1 : report.mid(size + 7).split(',').value(0).toLongLong();
}

} // namespace mupdfstore
