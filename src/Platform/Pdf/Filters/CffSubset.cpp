// Bare CFF programs cut down: the charstrings of glyphs nobody draws become
// a lone endchar. Everything that reaches glyphs (ids, names, encoding)
// stays as it was, and so do the subroutines.
#include "Fonts.h"

#include "CffStrings.h"
#include "CffWrite.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace PDFOps::compression {

namespace {

// A CFF INDEX, a counted list of byte strings. Its `end` is one past its last byte, which is where
// the next structure starts when several follow one another.
struct Index {
    qsizetype start = 0, end = 0; // the whole structure in the program
    std::vector<QByteArray> items;
};

// Reads the INDEX at `at`, copying its items. On false, `out` may be partly filled and must not be
// used.
bool readIndex(const QByteArray& d, qsizetype at, Index& out)
{
    out = Index();
    out.start = at;
    if (at < 0 || at + 2 > d.size())
        return false;
    const int count = uchar(d[at]) << 8 | uchar(d[at + 1]);
    // An empty INDEX is the two-byte count alone, with neither an offset size nor offsets.
    if (count == 0) {
        out.end = at + 2;
        return true;
    }
    if (at + 3 > d.size())
        return false;
    const int offSize = uchar(d[at + 2]);
    if (offSize < 1 || offSize > 4)
        return false;
    const qsizetype offsets = at + 3;
    // There is one offset more than there are items; the last one marks the end of the data.
    if (offsets + qsizetype(count + 1) * offSize > d.size())
        return false;
    const auto offsetAt = [&](int i) {
        quint32 v = 0;
        for (int k = 0; k < offSize; ++k)
            v = v << 8 | uchar(d[offsets + qsizetype(i) * offSize + k]);
        return qsizetype(v);
    };
    // Offsets count from the byte before the data, so the first is 1. For two items at 100 with
    // one-byte offsets 1, 4, 6, the offsets lie at 103 to 105 and base is 105; the items are bytes
    // 106 to 108 and 109 to 110, and end is 111.
    const qsizetype base = offsets + qsizetype(count + 1) * offSize - 1;
    out.items.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const qsizetype a = offsetAt(i), b = offsetAt(i + 1);
        // Rejects offsets that run backwards or past the program before anything is copied.
        if (a < 1 || b < a || base + b > d.size())
            return false;
        out.items.push_back(d.mid(base + a, b - a));
    }
    out.end = base + offsetAt(count);
    return true;
}

using cff::put32;
using cff::putOp;
using cff::writeIndex;

// A dictionary as operator -> (operands, the entry's bytes).
struct DictEntry {
    // Operators escaped with byte 12 are kept as 1200 plus their second byte, so 12 30 becomes
    // 1230 and cannot clash with a one-byte operator.
    int op = 0;
    std::vector<double> operands;
    // Operands and operator as found, so that an entry nobody changes can be written back exactly,
    // reals included.
    QByteArray bytes;
};

// Operands come before their operator, so they gather in `e` until an operator byte closes the
// entry.
bool readDict(const QByteArray& d, std::vector<DictEntry>& out)
{
    out.clear();
    DictEntry e;
    qsizetype start = 0;
    for (qsizetype i = 0; i < d.size();) {
        const int b = uchar(d[i]);
        if (b <= 21) {
            if (b == 12) {
                if (i + 1 >= d.size())
                    return false;
                e.op = 1200 + uchar(d[i + 1]);
                i += 2;
            } else {
                e.op = b;
                i += 1;
            }
            // The slice runs from the entry's first operand through its operator; `start` then
            // moves on to the next entry.
            e.bytes = d.mid(start, i - start);
            out.push_back(e);
            e = DictEntry();
            start = i;
        } else if (b == 28) {
            if (i + 3 > d.size())
                return false;
            e.operands.push_back(double(qint16(uchar(d[i + 1]) << 8 | uchar(d[i + 2]))));
            i += 3;
        } else if (b == 29) {
            if (i + 5 > d.size())
                return false;
            e.operands.push_back(double(qint32(quint32(uchar(d[i + 1])) << 24 | quint32(uchar(d[i + 2])) << 16 |
                                               quint32(uchar(d[i + 3])) << 8 | quint32(uchar(d[i + 4])))));
            i += 5;
        } else if (b == 30) {
            ++i;
            bool end = false;
            while (i < d.size() && !end) {
                // A real is packed two digits to a byte, and a nibble of 0xf ends it.
                const int x = uchar(d[i++]);
                end = (x >> 4) == 0xf || (x & 0xf) == 0xf;
            }
            if (!end)
                return false;
            e.operands.push_back(0); // reals are copied as bytes, never read
        } else if (b >= 32 && b <= 246) {
            e.operands.push_back(b - 139);
            ++i;
        } else if (b >= 247 && b <= 254) {
            if (i + 2 > d.size())
                return false;
            const int w = uchar(d[i + 1]);
            // Two-byte integers: 247 0 is 108, 250 255 is 1131, 251 0 is -108 and 254 255 is
            // -1131.
            e.operands.push_back(b <= 250 ? (b - 247) * 256 + w + 108 : -(b - 251) * 256 - w - 108);
            i += 2;
        } else {
            return false;
        }
    }
    // Operands left without an operator mean a truncated dictionary. An empty one is accepted.
    return e.operands.empty();
}

// The bytes a charset takes for `glyphs` glyphs.
qsizetype charsetSize(const QByteArray& d, qsizetype at, int glyphs)
{
    if (at < 0 || at >= d.size())
        return -1;
    const int format = uchar(d[at]);
    // Two bytes per glyph, without glyph 0, which is always .notdef and never listed. The length
    // is not checked against the program here; the caller does that.
    if (format == 0)
        return 1 + 2 * qsizetype(glyphs - 1);
    if (format != 1 && format != 2)
        return -1;
    qsizetype p = at + 1;
    int covered = 1;
    while (covered < glyphs) {
        // A range is a two-byte first id and a count of further glyphs, of one byte in format 1
        // and two in format 2.
        const int step = format == 1 ? 3 : 4;
        if (p + step > d.size())
            return -1;
        const int left = format == 1 ? uchar(d[p + 2]) : (uchar(d[p + 2]) << 8 | uchar(d[p + 3]));
        // A range with left = 9 covers ten glyphs, hence the one added.
        covered += left + 1;
        p += step;
    }
    return p - at;
}

// The bytes an encoding takes, or -1 when it is unknown or cut off. The low seven bits give the
// format and the top bit says that supplements follow. Format 0 with ten codes and two supplements
// takes 1 + 1 + 10 + 1 + 6 = 19 bytes.
qsizetype encodingSize(const QByteArray& d, qsizetype at)
{
    if (at < 0 || at + 2 > d.size())
        return -1;
    const int format = uchar(d[at]);
    qsizetype p = at + 1;
    if ((format & 0x7f) == 0)
        p += 1 + uchar(d[p]);
    else if ((format & 0x7f) == 1)
        p += 1 + 2 * qsizetype(uchar(d[p]));
    else
        return -1;
    if (format & 0x80) {
        if (p >= d.size())
            return -1;
        p += 1 + 3 * qsizetype(uchar(d[p]));
    }
    return p <= d.size() ? p - at : -1;
}

// Type 2 charstrings store a subroutine's number less this bias, which depends on how many there
// are. With 100 subroutines, operand -107 calls number 0. Changing the count could therefore
// redirect calls.
int subrBias(size_t count) { return count < 1240 ? 107 : count < 33900 ? 1131 : 32768; }

// Follows a charstring through its subroutines, noting the subroutines it
// calls and the accented characters' parts (seac through endchar) it
// refers to. False when the charstring cannot be read. Subroutine numbers
// computed with arithmetic are not followed: whatever they would have
// drawn is missed, which the comparison of outlines afterwards catches.
struct Walk {
    // Counted across subroutine calls, because the length of a hint mask depends on all stems
    // declared so far.
    int stems = 0;
    // An endchar inside a subroutine ends the whole glyph, so this also stops the loops of the
    // callers.
    bool ended = false;
    std::vector<double> stack;
    std::vector<int> parts; // accented characters' parts, as standard codes
    std::set<int> localUsed, globalUsed;
};

bool walk(const QByteArray& cs, const std::vector<QByteArray>& local, const std::vector<QByteArray>& global, int depth,
          Walk& w)
{
    int& stems = w.stems;
    bool& ended = w.ended;
    std::vector<double>& stack = w.stack;
    std::vector<int>& parts = w.parts;
    // Bounds the recursion, so a subroutine that calls itself ends as unreadable.
    if (depth > 10)
        return false;
    const auto* b = reinterpret_cast<const uchar*>(cs.constData());
    const qsizetype n = cs.size();
    for (qsizetype i = 0; i < n && !ended;) {
        const int v = b[i++];
        if (v >= 32 || v == 28) {
            if (v == 28) {
                if (i + 2 > n)
                    return false;
                stack.push_back(double(qint16(b[i] << 8 | b[i + 1])));
                i += 2;
            } else if (v <= 246) {
                stack.push_back(v - 139);
            } else if (v <= 254) {
                if (i >= n)
                    return false;
                stack.push_back(v <= 250 ? (v - 247) * 256 + b[i] + 108 : -(v - 251) * 256 - b[i] - 108);
                ++i;
            } else {
                // Byte 255 starts a 16.16 fixed-point number, hence the division by 65536.
                if (i + 4 > n)
                    return false;
                stack.push_back(
                    double(qint32(quint32(b[i]) << 24 | quint32(b[i + 1]) << 16 | quint32(b[i + 2]) << 8 | b[i + 3])) /
                    65536.0);
                i += 4;
            }
            if (stack.size() > 96)
                return false;
            continue;
        }
        switch (v) {
        case 1:
        case 3:
        case 18:
        case 23: // stems
            // Each stem is a pair of operands. The glyph's width may come first as an odd one,
            // which the integer division drops: five operands make two stems.
            stems += int(stack.size() / 2);
            stack.clear();
            break;
        case 19:
        case 20: // hintmask, cntrmask: implied vstems, then the mask
            stems += int(stack.size() / 2);
            stack.clear();
            // One bit per stem, rounded up to bytes: nine stems take two. Without this skip the
            // mask would be read as operators.
            i += (stems + 7) / 8;
            break;
        case 10:
        case 29: { // callsubr, callgsubr
            if (stack.empty())
                return false;
            const std::vector<QByteArray>& subrs = v == 10 ? local : global;
            // Removes the bias: with 100 local subroutines, operand -100 calls number 7.
            const int k = int(stack.back()) + subrBias(subrs.size());
            stack.pop_back();
            if (k < 0 || size_t(k) >= subrs.size())
                return false;
            (v == 10 ? w.localUsed : w.globalUsed).insert(k);
            // The same Walk goes in, so the subroutine sees the caller's stack and leaves its own
            // results on it.
            if (!walk(subrs[size_t(k)], local, global, depth + 1, w))
                return false;
            break;
        }
        case 11: // return
            return true;
        case 14: // endchar
            // Four operands here are an accent's x and y shift and the codes of base and accent;
            // only the last two matter. A width before them does not disturb this, as they are
            // counted from the top.
            if (stack.size() >= 4) {
                parts.push_back(int(stack[stack.size() - 2]));
                parts.push_back(int(stack[stack.size() - 1]));
            }
            ended = true;
            break;
        case 12:
            ++i; // arithmetic and flex: none of them leave what seac reads
            stack.clear();
            break;
        default: stack.clear(); break;
        }
    }
    return true;
}

// The structures of a bare, name-keyed CFF program with Type 2
// charstrings that the rewrites below start from.
struct Program {
    qsizetype headerSize = 0;
    Index names, tops, strings, globals, charStrings, locals;
    std::vector<DictEntry> top, priv;
    // Positions count from the start of the program, except subrsAt, which counts from the private
    // dictionary. Zero stands for the predefined charset or encoding, and for no local
    // subroutines.
    qint64 charsetAt = 0, encodingAt = 0, privateSize = 0, privateAt = 0, subrsAt = 0;
};

// False for any other program, or one that cannot be read.
bool readProgram(const QByteArray& d, Program& font)
{
    if (d.size() < 4 || uchar(d[0]) != 1)
        return false;
    font.headerSize = uchar(d[2]);
    // These four follow one another without offsets, so each is read from the end of the one
    // before. Exactly one font is accepted.
    if (!readIndex(d, font.headerSize, font.names) || font.names.items.size() != 1 ||
        !readIndex(d, font.names.end, font.tops) || font.tops.items.size() != 1 ||
        !readIndex(d, font.tops.end, font.strings) || !readIndex(d, font.strings.end, font.globals))
        return false;
    if (!readDict(font.tops.items[0], font.top))
        return false;
    qint64 charStringsAt = -1;
    for (const DictEntry& e : font.top) {
        if (e.op == 1230 || e.op == 1236 || e.op == 1237)
            return false; // CID-keyed
        // An absent entry passes, since Type 2 is the default.
        if (e.op == 1206 && (e.operands.empty() || e.operands[0] != 2))
            return false; // not Type 2 charstrings
        if (e.op == 15 && e.operands.size() == 1)
            font.charsetAt = qint64(e.operands[0]);
        if (e.op == 16 && e.operands.size() == 1)
            font.encodingAt = qint64(e.operands[0]);
        if (e.op == 17 && e.operands.size() == 1)
            charStringsAt = qint64(e.operands[0]);
        if (e.op == 18 && e.operands.size() == 2) {
            font.privateSize = qint64(e.operands[0]);
            font.privateAt = qint64(e.operands[1]);
        }
    }
    if (charStringsAt <= 0 || !readIndex(d, charStringsAt, font.charStrings) || font.charStrings.items.empty())
        return false;
    if (font.privateAt < 0 || font.privateSize < 0 || font.privateAt + font.privateSize > d.size())
        return false;
    if (!readDict(d.mid(font.privateAt, font.privateSize), font.priv))
        return false;
    for (const DictEntry& e : font.priv)
        if (e.op == 19 && e.operands.size() == 1)
            font.subrsAt = qint64(e.operands[0]);
    // Without local subroutines the program is complete; with them, their INDEX must be readable
    // too.
    return !font.subrsAt || readIndex(d, font.privateAt + font.subrsAt, font.locals);
}

} // namespace

// Glyph numbers stay as they are, because dropped glyphs keep a charstring. Gives nullopt when the
// program cannot be read, a needed part cannot be found or there is nothing to drop, so the caller
// has to be ready to keep the font it has.
std::optional<QByteArray> subsetCff(const QByteArray& d, const std::set<unsigned>& glyphs)
{
    Program font;
    if (!readProgram(d, font))
        return std::nullopt;
    const int count = int(font.charStrings.items.size());
    const QByteArray privateDict = d.mid(font.privateAt, font.privateSize);

    // The charset and encoding, copied as they are (0 to 2 are predefined).
    QByteArray charset, encoding;
    if (font.charsetAt > 2) {
        const qsizetype n = charsetSize(d, font.charsetAt, count);
        if (n < 0 || font.charsetAt + n > d.size())
            return std::nullopt;
        charset = d.mid(font.charsetAt, n);
    }
    if (font.encodingAt > 1) {
        const qsizetype n = encodingSize(d, font.encodingAt);
        if (n < 0 || font.encodingAt + n > d.size())
            return std::nullopt;
        encoding = d.mid(font.encodingAt, n);
    }

    // Glyphs kept: those asked for, .notdef, and the parts of accented
    // characters among them.
    std::set<unsigned> keep{0};
    // Numbers beyond the font are ignored.
    for (unsigned g : glyphs)
        if (g < unsigned(count))
            keep.insert(g);
    std::map<int, unsigned> byStandardCode; // standard code -> glyph, through the charset's names
    {
        // String id of each glyph. The predefined charsets 1 and 2 leave zeros, which no standard
        // code matches, so an accented character in such a font makes the function give up below.
        std::vector<int> sids(size_t(count), 0);
        if (!charset.isEmpty()) {
            const int format = uchar(charset[0]);
            int g = 1;
            for (qsizetype p = 1; g < count && p < charset.size();) {
                if (format == 0) {
                    sids[size_t(g++)] = uchar(charset[p]) << 8 | uchar(charset[p + 1]);
                    p += 2;
                } else {
                    const int first = uchar(charset[p]) << 8 | uchar(charset[p + 1]);
                    const int left =
                        format == 1 ? uchar(charset[p + 2]) : (uchar(charset[p + 2]) << 8 | uchar(charset[p + 3]));
                    // A range with first = 34 and left = 2 gives ids 34, 35, 36 to three glyphs.
                    // The last range may run past the glyph count, hence the second test.
                    for (int k = 0; k <= left && g < count; ++k)
                        sids[size_t(g++)] = first + k;
                    p += format == 1 ? 3 : 4;
                }
            }
        } else if (font.charsetAt == 0) {
            for (int g = 1; g < count; ++g)
                sids[size_t(g)] = g; // ISOAdobe: ids in order
        }
        for (int code = 0; code < 256; ++code)
            if (const char* name = cff::standardEncodingName(code)) {
                const int sid = cff::standardStringId(name);
                for (int g = 1; g < count; ++g)
                    if (sids[size_t(g)] == sid) {
                        byStandardCode[code] = unsigned(g);
                        break;
                    }
            }
    }
    // A work list: the parts found for a glyph are walked in turn, since they may have parts of
    // their own.
    std::vector<unsigned> pending(keep.begin(), keep.end());
    while (!pending.empty()) {
        const unsigned g = pending.back();
        pending.pop_back();
        // Fresh for each glyph, as stems and stack must not carry over.
        Walk w;
        if (!walk(font.charStrings.items[g], font.locals.items, font.globals.items, 0, w))
            return std::nullopt;
        for (int code : w.parts) {
            const auto it = byStandardCode.find(code);
            // Dropping a part that cannot be identified would damage the accented glyph, so the
            // whole subset is given up.
            if (it == byStandardCode.end())
                return std::nullopt;
            // Only glyphs not yet kept are queued, so the loop ends even when parts refer to each
            // other.
            if (keep.insert(it->second).second)
                pending.push_back(it->second);
        }
    }
    if (keep.size() >= size_t(count))
        return std::nullopt; // nothing to drop

    // The number of charstrings does not change, which is what keeps the copied charset and
    // encoding true.
    std::vector<QByteArray> cs = font.charStrings.items;
    for (int g = 1; g < count; ++g)
        if (!keep.count(unsigned(g)))
            cs[size_t(g)] = QByteArray(1, char(14)); // endchar
    const QByteArray charStringIndex = writeIndex(cs);

    // The top dictionary again, its offsets as five-byte numbers.
    const auto topDict = [&](qint64 csAt, qint64 setAt, qint64 encAt, qint64 privAt) {
        QByteArray t;
        for (const DictEntry& e : font.top) {
            // Predefined charsets and encodings are ids and not offsets, so they fall through to
            // the plain copy.
            if (e.op == 15 && font.charsetAt > 2) {
                put32(t, setAt);
                t += char(15);
            } else if (e.op == 16 && font.encodingAt > 1) {
                put32(t, encAt);
                t += char(16);
            } else if (e.op == 17) {
                put32(t, csAt);
                t += char(17);
            } else if (e.op == 18) {
                put32(t, font.privateSize);
                put32(t, privAt);
                t += char(18);
            } else {
                t += e.bytes;
            }
        }
        return t;
    };
    const QByteArray head = d.left(font.headerSize) + writeIndex(font.names.items);
    const QByteArray tail = writeIndex(font.strings.items) + writeIndex(font.globals.items);
    // The size with zeros is the final size, since put32() offsets have a fixed width. That breaks
    // the circle of offsets depending on the length of the dictionary that holds them.
    const qsizetype topSize = writeIndex({topDict(0, 0, 0, 0)}).size();
    // These positions follow the order of the concatenation below; moving a part there means
    // moving it here as well.
    const qint64 setAt = head.size() + topSize + tail.size();
    const qint64 encAt = setAt + charset.size();
    const qint64 csAt = encAt + encoding.size();
    const qint64 privAt = csAt + charStringIndex.size();
    QByteArray out = head + writeIndex({topDict(csAt, setAt, encAt, privAt)}) + tail + charset + encoding +
                     charStringIndex + privateDict;
    // Local subroutines at the same distance from the private dictionary.
    if (font.subrsAt) {
        // The private dictionary is copied unchanged with its relative offset, so subroutines that
        // start inside it cannot be placed again.
        if (font.subrsAt < font.privateSize)
            return std::nullopt;
        // Copies the gap in between. With a private dictionary of 40 bytes and subrsAt = 60, 20
        // bytes go in and the subroutines start at 60 again.
        out += d.mid(font.privateAt + font.privateSize, font.subrsAt - font.privateSize);
        out += writeIndex(font.locals.items);
    }
    return out;
}

namespace {

QByteArray stringOf(const std::vector<QByteArray>& strings, int sid)
{
    if (sid >= 0 && sid < cff::kStandardStringCount)
        return QByteArray(cff::kStandardStrings[sid]);
    // Id 391 is the font's own string 0. A negative id wraps to a huge index and so gives an empty
    // string, as does one past the end.
    const size_t k = size_t(sid - cff::kStandardStringCount);
    return k < strings.size() ? strings[k] : QByteArray();
}

// Beyond the one- and two-byte forms, numbers take five bytes here.
void putInt(QByteArray& out, qint64 v)
{
    if (v >= -1131 && v <= 1131)
        cff::putDictInt(out, v);
    else
        put32(out, v);
}

} // namespace

// Turns a name-keyed program into a CID-keyed one holding only the glyphs asked for. They are
// renumbered without gaps, unlike in subsetCff(), and the charset gives each its old glyph number
// as CID: for {5, 9} the new glyphs 1 and 2 have CIDs 5 and 9.
std::optional<QByteArray> cffToCid(const QByteArray& d, const std::set<unsigned>& cids, const QByteArray& registry,
                                   const QByteArray& ordering, int supplement)
{
    Program font;
    if (!readProgram(d, font))
        return std::nullopt;
    for (const DictEntry& e : font.top)
        if (e.op == 1220)
            return std::nullopt; // synthetic
    const int count = int(font.charStrings.items.size());

    // The glyphs kept, in their order; the subroutines they call.
    std::vector<unsigned> kept{0};
    // The set is sorted, so `kept` rises throughout, which the search for ranges in the charset
    // relies on.
    for (unsigned c : cids)
        if (c > 0 && c < unsigned(count))
            kept.push_back(c);
    std::set<int> localUsed, globalUsed;
    for (unsigned g : kept) {
        Walk w;
        if (!walk(font.charStrings.items[g], font.locals.items, font.globals.items, 0, w) || !w.parts.empty())
            return std::nullopt; // accented characters need names
        // Gathered over all kept glyphs, as a subroutine may go only when none of them calls it.
        localUsed.insert(w.localUsed.begin(), w.localUsed.end());
        globalUsed.insert(w.globalUsed.begin(), w.globalUsed.end());
    }
    const auto pruned = [](const std::vector<QByteArray>& subrs, const std::set<int>& used) {
        // Unused subroutines shrink to one byte but keep their place, so the numbers and the bias
        // in the charstrings still hold.
        std::vector<QByteArray> out = subrs;
        for (size_t i = 0; i < out.size(); ++i)
            if (!used.count(int(i)))
                out[i] = QByteArray(1, char(11)); // return
        return out;
    };

    // Strings the top dictionary names, renumbered.
    std::vector<QByteArray> newStrings;
    // Gives the id of a string, adding it to newStrings when it is neither predefined nor there
    // already. Asking again for the same text gives the same id, so topDict() can run several
    // times.
    const auto sidFor = [&](const QByteArray& text) {
        const int standard = cff::standardStringId(text);
        if (standard >= 0)
            return standard;
        for (size_t i = 0; i < newStrings.size(); ++i)
            if (newStrings[i] == text)
                return int(cff::kStandardStringCount + i);
        newStrings.push_back(text);
        return int(cff::kStandardStringCount + newStrings.size() - 1);
    };
    const int registrySid = sidFor(registry), orderingSid = sidFor(ordering);

    std::vector<QByteArray> charStringItems;
    for (unsigned g : kept)
        charStringItems.push_back(font.charStrings.items[g]);
    const QByteArray charStringIndex = writeIndex(charStringItems);
    const QByteArray globalIndex = writeIndex(pruned(font.globals.items, globalUsed));
    const QByteArray localIndex = font.subrsAt ? writeIndex(pruned(font.locals.items, localUsed)) : QByteArray();

    // The private dictionary, its subroutines right after it.
    QByteArray privateDict;
    for (const DictEntry& e : font.priv)
        if (e.op != 19)
            privateDict += e.bytes;
    if (font.subrsAt) {
        // The offset has to count its own entry: 30 bytes of other entries give 36, exactly where
        // the subroutines begin.
        const qsizetype size = privateDict.size() + 6; // the five-byte offset and its operator
        put32(privateDict, size);
        privateDict += char(19);
    }

    // charset: glyph -> CID, as ranges or one by one.
    QByteArray charset0, charset2;
    // Format 0 lists each CID in two bytes, format 2 takes four bytes per range; both leave out
    // glyph 0. Both are built and the shorter is used.
    charset0 += char(0);
    charset2 += char(2);
    for (size_t i = 1; i < kept.size();) {
        size_t j = i;
        // Extends the run while CIDs are consecutive. CIDs 5, 6, 7, 20 give the ranges 5 with 2
        // more and 20 with 0 more: 9 bytes, as many as in format 0, which wins a tie.
        while (j + 1 < kept.size() && kept[j + 1] == kept[j] + 1)
            ++j;
        charset2 += char(kept[i] >> 8);
        charset2 += char(kept[i] & 0xFF);
        charset2 += char((j - i) >> 8);
        charset2 += char((j - i) & 0xFF);
        i = j + 1;
    }
    for (size_t i = 1; i < kept.size(); ++i) {
        charset0 += char(kept[i] >> 8);
        charset0 += char(kept[i] & 0xFF);
    }
    const QByteArray charset = charset2.size() < charset0.size() ? charset2 : charset0;
    // Format 3 with a single range: from glyph 0 on, all glyphs use font dictionary 0.
    QByteArray fdSelect;
    fdSelect += char(3);
    fdSelect += char(0);
    fdSelect += char(1);
    fdSelect += char(0);
    fdSelect += char(0);
    fdSelect += char(0);
    // The closing sentinel is the glyph count, one past the last glyph of the range.
    fdSelect += char(kept.size() >> 8);
    fdSelect += char(kept.size() & 0xFF);

    // The one font dictionary, holding only the size and position of the private dictionary.
    const auto fdArray = [&](qint64 privAt) {
        QByteArray fd;
        put32(fd, privateDict.size());
        put32(fd, privAt);
        fd += char(18);
        return writeIndex({fd});
    };
    const auto topDict = [&](qint64 setAt, qint64 selectAt, qint64 csAt, qint64 fdAt) {
        QByteArray t;
        // Registry, ordering and supplement come first, as CFF requires of a CID-keyed top
        // dictionary.
        putInt(t, registrySid);
        putInt(t, orderingSid);
        putInt(t, supplement);
        putOp(t, 1230);
        for (const DictEntry& e : font.top) {
            switch (e.op) {
            case 0:
            case 1:
            case 1200:
            case 2:
            case 3:
            case 4:
            case 1221:
            case 1222:
            case 1238:
                if (e.operands.size() == 1) {
                    // The operand is an id into the old string index, so it is resolved to its
                    // text and given an id in the new one.
                    putInt(t, sidFor(stringOf(font.strings.items, int(e.operands[0]))));
                    putOp(t, e.op);
                }
                break;
            case 13:
            case 14:
            case 15:
            case 16:
            case 17:
            case 18: break; // identifiers of the whole font; offsets written below
            default: t += e.bytes;
            }
        }
        // CIDs are old glyph numbers, so the old glyph count is their upper bound, not the number
        // of glyphs kept.
        putInt(t, count);
        putOp(t, 1234); // CIDCount
        put32(t, setAt);
        putOp(t, 15);
        put32(t, csAt);
        putOp(t, 17);
        put32(t, fdAt);
        putOp(t, 1236); // FDArray
        put32(t, selectAt);
        putOp(t, 1237); // FDSelect
        return t;
    };
    topDict(0, 0, 0, 0); // every string known before the string index is written
    const QByteArray head = d.left(font.headerSize) + writeIndex(font.names.items);
    // The string ids are settled by now and offsets take five bytes whatever their value, so the
    // final dictionary has this same size.
    const qsizetype topSize = writeIndex({topDict(0, 0, 0, 0)}).size();
    const QByteArray stringIndex = writeIndex(newStrings);
    // As in subsetCff(), these sums mirror the order of the parts joined in the return statement.
    const qint64 setAt = head.size() + topSize + stringIndex.size() + globalIndex.size();
    const qint64 selectAt = setAt + charset.size();
    const qint64 csAt = selectAt + fdSelect.size();
    const qint64 fdAt = csAt + charStringIndex.size();
    // The size of the font dictionary array does not depend on the offset in it, so a zero serves
    // for measuring.
    const qint64 privAt = fdAt + fdArray(0).size();
    return head + writeIndex({topDict(setAt, selectAt, csAt, fdAt)}) + stringIndex + globalIndex + charset + fdSelect +
           charStringIndex + fdArray(privAt) + privateDict + localIndex;
}

} // namespace PDFOps::compression
