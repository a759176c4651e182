/*
 * Turns byte strings and numbers into CFF bytes, high byte first: writeIndex returns a whole
 * INDEX, while the put functions append to the caller's buffer, putDictInt falling back on put32
 * once a value needs more than 16 bits.
 */
#include "CffWrite.h"

namespace PDFOps::compression::cff {

QByteArray writeIndex(const std::vector<QByteArray>& items)
{
    QByteArray out;
    const qsizetype count = qsizetype(items.size());
    out += char((count >> 8) & 0xFF);
    out += char(count & 0xFF);
    if (count == 0)
        return out;
    // Offsets count from 1, so the total is also the last offset and sets the width of them all:
    // 300 bytes of items give 301, hence two bytes per offset.
    qsizetype total = 1;
    for (const auto& it : items)
        total += it.size();
    const int offSize = total <= 0xFF ? 1 : total <= 0xFFFF ? 2 : total <= 0xFFFFFF ? 3 : 4;
    out += char(offSize);
    qsizetype off = 1;
    const auto putOff = [&](qsizetype o) {
        for (int k = offSize - 1; k >= 0; --k)
            out += char((o >> (8 * k)) & 0xFF);
    };
    putOff(off);
    for (const auto& it : items) {
        off += it.size();
        putOff(off);
    }
    for (const auto& it : items)
        out += it;
    return out;
}

void put32(QByteArray& out, std::int64_t v)
{
    const auto u = std::uint32_t(std::int32_t(v));
    out += char(29);
    out += char(u >> 24);
    out += char((u >> 16) & 0xFF);
    out += char((u >> 8) & 0xFF);
    out += char(u & 0xFF);
}

void putDictInt(QByteArray& out, std::int64_t v)
{
    if (v >= -107 && v <= 107) {
        out += char(v + 139);
    } else if (v >= 108 && v <= 1131) {
        // For 1000 the remainder past 108 is 892, written as 247 + 3 and 124; -1000 becomes 251 +
        // 3 and 124.
        out += char(247 + (v - 108) / 256);
        out += char((v - 108) % 256);
    } else if (v >= -1131 && v <= -108) {
        out += char(251 + (-v - 108) / 256);
        out += char((-v - 108) % 256);
    } else if (v >= -32768 && v <= 32767) {
        out += char(28);
        out += char((v >> 8) & 0xFF);
        out += char(v & 0xFF);
    } else {
        put32(out, v);
    }
}

void putOp(QByteArray& out, int op)
{
    if (op >= 1200) {
        out += char(12);
        out += char(op - 1200);
    } else {
        out += char(op);
    }
}

} // namespace PDFOps::compression::cff
