// Type 1 font programs rewritten as CFF.
//
// A Type 1 program is PostScript: a clear-text part with the font's name,
// matrix, bounding box, information and encoding, then an eexec-encrypted
// part with the private dictionary (hinting values), the subroutines and
// the charstrings, each encrypted once more. The charstrings are Type 1
// programs for one glyph each; Type 2 (CFF) charstrings say the same with
// other operators:
//  - hsbw/sbw give the side bearing point and the advance: Type 2 has no
//    side bearing (coordinates start at the origin) and puts the advance,
//    as a difference from the font's nominal width, before the first
//    operator that clears the stack;
//  - hints may be declared anywhere and replaced through OtherSubr 3:
//    Type 2 declares every stem first and switches between sets with
//    hintmask;
//  - flex is a sequence of moves through OtherSubrs 0, 1 and 2: Type 2 has
//    the flex operator;
//  - closepath closes explicitly: Type 2 closes at the next move or the end;
//  - seac builds an accented letter from two others: the four-argument
//    endchar of Type 2, with the accent's side bearing taken out of its
//    offset.
// Each charstring is run here with its subroutines (so they end up inlined)
// into an outline in absolute 16.16 coordinates, then written out again.
#include "Fonts.h"

#include "CffStrings.h"
#include "CffWrite.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace PDFOps::compression {

namespace {

using Fixed = std::int64_t; // 16.16, kept in 64 bits so that no sum overflows

// One unit in 16.16. Whole numbers are its multiples, so a remainder of 0 against it is the test
// for "no fraction" used below. 1.5 is held as 98304.
constexpr Fixed kOne = 65536;

Fixed fromInt(std::int64_t v) { return v * kOne; }

// ---------------------------------------------------------------------------
// PostScript tokens

enum class Tok {
    End,
    LitName,
    Name,
    Int,
    Real,
    String,
    HexString,
    ArrayOpen,
    ArrayClose,
    ProcOpen,
    ProcClose,
    DictOpen,
    DictClose
};

// A fresh token has the type End, so it matches no test for a name or a number; parsePrivate uses
// that to blank its history. Whole numbers and reals both land in number, as a double.
struct Token {
    Tok type = Tok::End;
    QByteArray text; // names and strings
    double number = 0;
};

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0'; }
bool isDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
           c == '%';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Splits PostScript text into tokens without running any of it. It holds a reference to the bytes,
// so they must outlive it. Its only state is the position, so a copy is an independent look ahead
// that leaves the first lexer where it was. Past the end, next() goes on returning End.
class Lexer {
public:
    Lexer(const QByteArray& data, qsizetype from = 0) : d(data), p(from) {}

    qsizetype pos() const { return p; }

    Token next()
    {
        Token t;
        // Blanks and comments can follow each other in any order, so both skips repeat until
        // neither applies.
        for (;;) {
            while (p < d.size() && isWhite(d[p]))
                ++p;
            if (p < d.size() && d[p] == '%') {
                while (p < d.size() && d[p] != '\n' && d[p] != '\r')
                    ++p;
                continue;
            }
            break;
        }
        if (p >= d.size())
            return t;
        const char c = d[p];
        switch (c) {
        case '[':
            ++p;
            t.type = Tok::ArrayOpen;
            return t;
        case ']':
            ++p;
            t.type = Tok::ArrayClose;
            return t;
        case '{':
            ++p;
            t.type = Tok::ProcOpen;
            return t;
        case '}':
            ++p;
            t.type = Tok::ProcClose;
            return t;
        case '(':
            t.type = Tok::String;
            t.text = readString();
            return t;
        case '<':
            // Has to be tested before the hex string, which starts with the same character.
            if (p + 1 < d.size() && d[p + 1] == '<') {
                p += 2;
                t.type = Tok::DictOpen;
                return t;
            }
            t.type = Tok::HexString;
            t.text = readHex();
            return t;
        case '>':
            p += (p + 1 < d.size() && d[p + 1] == '>') ? 2 : 1;
            t.type = Tok::DictClose;
            return t;
        case ')':
            ++p;
            t.type = Tok::Name;
            t.text = ")";
            return t;
        case '/': {
            ++p;
            // An immediately evaluated name (//name) is read like a literal one.
            if (p < d.size() && d[p] == '/')
                ++p;
            t.type = Tok::LitName;
            t.text = regular();
            return t;
        }
        default: break;
        }
        const QByteArray word = regular();
        if (word.isEmpty()) { // a stray delimiter
            ++p;
            t.type = Tok::Name;
            t.text = QByteArray(1, c);
            return t;
        }
        classify(word, t);
        return t;
    }

    // The `n` bytes that follow the one blank after a read-string operator.
    bool binary(qsizetype n, QByteArray& out)
    {
        // The bytes are taken raw because they can hold anything, delimiters and percent signs
        // included. On failure the position does not move.
        if (n < 0 || p + 1 + n > d.size())
            return false;
        out = d.mid(p + 1, n);
        p += 1 + n;
        return true;
    }

private:
    QByteArray regular()
    {
        const qsizetype start = p;
        while (p < d.size() && !isWhite(d[p]) && !isDelimiter(d[p]))
            ++p;
        return d.mid(start, p - start);
    }

    static void classify(const QByteArray& w, Token& t)
    {
        t.type = Tok::Name;
        t.text = w;
        bool ok = false;
        const qlonglong i = w.toLongLong(&ok);
        if (ok) {
            t.type = Tok::Int;
            t.number = double(i);
            return;
        }
        const int hash = int(w.indexOf('#'));
        if (hash > 0) {
            const int base = w.left(hash).toInt(&ok);
            if (ok && base >= 2 && base <= 36) {
                const qlonglong v = w.mid(hash + 1).toLongLong(&ok, base);
                if (ok) {
                    t.type = Tok::Int;
                    t.number = double(v);
                    return;
                }
            }
        }
        const char first = w[0];
        if ((first >= '0' && first <= '9') || first == '-' || first == '+' || first == '.') {
            const double v = w.toDouble(&ok);
            if (ok && std::isfinite(v)) {
                t.type = Tok::Real;
                t.number = v;
            }
        }
    }

    // Returns the string with its escapes resolved and without the outer parentheses. An
    // unterminated string ends with the data.
    QByteArray readString()
    {
        QByteArray out;
        int depth = 0;
        ++p; // (
        while (p < d.size()) {
            char c = d[p++];
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                // Balanced parentheses belong to the string. In (a(b)c) the inner pair takes depth
                // to 1 and back to 0, and only the last one finds depth 0 and ends the loop.
                if (depth-- == 0)
                    break;
            } else if (c == '\\' && p < d.size()) {
                c = d[p++];
                switch (c) {
                case 'n': out += '\n'; continue;
                case 'r': out += '\r'; continue;
                case 't': out += '\t'; continue;
                case 'b': out += '\b'; continue;
                case 'f': out += '\f'; continue;
                // A backslash before a line end joins the lines: nothing is added, and CR LF
                // counts as one line end.
                case '\r':
                    if (p < d.size() && d[p] == '\n')
                        ++p;
                    continue;
                case '\n': continue;
                default:
                    // One to three octal digits: \101 goes 1, 8, 65 and adds the letter A. Values
                    // above 255 keep their low eight bits.
                    if (c >= '0' && c <= '7') {
                        int v = c - '0';
                        for (int k = 0; k < 2 && p < d.size() && d[p] >= '0' && d[p] <= '7'; ++k)
                            v = v * 8 + (d[p++] - '0');
                        out += char(v & 0xFF);
                        continue;
                    }
                    break; // the character itself
                }
            }
            out += c;
        }
        return out;
    }

    // Characters that are not hex digits are skipped. A last digit without a partner counts as the
    // high half of a byte, so <414> gives 0x41 0x40.
    QByteArray readHex()
    {
        QByteArray out;
        ++p; // <
        int hi = -1;
        while (p < d.size() && d[p] != '>') {
            const int v = hexValue(d[p++]);
            if (v < 0)
                continue;
            if (hi < 0) {
                hi = v;
            } else {
                out += char(hi * 16 + v);
                hi = -1;
            }
        }
        if (hi >= 0)
            out += char(hi * 16);
        if (p < d.size())
            ++p;
        return out;
    }

    const QByteArray& d;
    qsizetype p;
};

// ---------------------------------------------------------------------------
// The program

struct Program {
    QByteArray fontName;
    // The usual 1000 units to the em, kept when the program has no FontMatrix. topDict leaves the
    // matrix out when it equals this value, which is also the CFF default.
    std::vector<double> fontMatrix{0.001, 0, 0, 0.001, 0, 0};
    std::vector<double> fontBBox{0, 0, 0, 0};
    int paintType = 0;
    double strokeWidth = 0;
    // With standardEncoding set, type1ToCff ignores the encoding map and writes no encoding of its
    // own. encodingSeen separates both kinds from a program without any Encoding entry, which
    // parseProgram refuses.
    bool standardEncoding = false;
    bool encodingSeen = false;
    std::map<int, QByteArray> encoding;    // code -> glyph name
    std::map<QByteArray, QByteArray> info; // version, Notice, Copyright, FullName, FamilyName, Weight
    bool isFixedPitch = false;
    std::optional<double> italicAngle, underlinePosition, underlineThickness;

    std::map<QByteArray, std::vector<double>> privateArrays;
    std::map<QByteArray, double> privateNumbers; // BlueScale, BlueShift, BlueFuzz, LanguageGroup, ExpansionFactor
    bool forceBold = false;
    // The number of leading bytes to drop from each decrypted charstring; a negative value means
    // they are not encrypted at all. Subroutines and charstrings stay encrypted until the whole
    // private part has been read, because only then is this value settled.
    int lenIV = 4;
    std::vector<QByteArray> subrs;                              // still encrypted
    std::vector<std::pair<QByteArray, QByteArray>> charStrings; // name -> still encrypted
};

// Reads one number, or a list in brackets or braces, since programs write arrays both ways.
// Anything but a number inside the list fails, and so does a list without its end after 4096
// tokens. On failure out can hold part of the list and the lexer has moved on, so callers read
// into a local vector first.
bool readNumbers(Lexer& lx, std::vector<double>& out)
{
    out.clear();
    Token t = lx.next();
    if (t.type == Tok::Int || t.type == Tok::Real) { // a single number
        out.push_back(t.number);
        return true;
    }
    if (t.type != Tok::ArrayOpen && t.type != Tok::ProcOpen)
        return false;
    const Tok close = t.type == Tok::ArrayOpen ? Tok::ArrayClose : Tok::ProcClose;
    for (int guard = 0; guard < 4096; ++guard) {
        t = lx.next();
        if (t.type == close)
            return true;
        if (t.type == Tok::Int || t.type == Tok::Real)
            out.push_back(t.number);
        else
            return false;
    }
    return false;
}

// Unwraps PFB segments (a 0x80 byte, the segment type, a little-endian
// length) where a producer embedded the file as it was.
QByteArray unwrapPfb(const QByteArray& data)
{
    // Data without the 0x80 marker passes through unchanged; 6 bytes is the size of one segment
    // header.
    if (data.size() < 6 || uchar(data[0]) != 0x80)
        return data;
    QByteArray out;
    qsizetype p = 0;
    while (p + 2 <= data.size() && uchar(data[p]) == 0x80) {
        const int type = uchar(data[p + 1]);
        // Type 3 marks the end of the file and has no length field, so it must be tested before
        // the header is read in full.
        if (type == 3)
            break;
        if (p + 6 > data.size())
            return {};
        // Lowest byte first: 00 10 00 00 is 0x1000, or 4096 bytes.
        const quint32 len = quint32(uchar(data[p + 2])) | quint32(uchar(data[p + 3])) << 8 |
                            quint32(uchar(data[p + 4])) << 16 | quint32(uchar(data[p + 5])) << 24;
        p += 6;
        // A segment longer than what is left makes the whole result empty, which parseProgram
        // takes as failure.
        if (len > quint32(data.size() - p))
            return {};
        out += data.mid(p, qsizetype(len));
        p += qsizetype(len);
    }
    return out;
}

// The Type 1 cipher, used for both layers: r starts at 55665 for the eexec part and at 4330 for a
// charstring. Each byte is XORed with the high half of r, then r is stepped with the cipher byte,
// not the plain one, and cut to 16 bits. With r = 55665 the high half is 217, so a first byte of
// 217 decrypts to 0. The first skip bytes are random filler; they must still be run through the
// cipher, as later bytes depend on them.
QByteArray decrypt(const QByteArray& in, quint16 r, int skip)
{
    QByteArray out(in.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < in.size(); ++i) {
        const uchar c = uchar(in[i]);
        out[i] = char(c ^ (r >> 8));
        r = quint16((c + r) * 52845u + 22719u);
    }
    return skip > 0 ? out.mid(skip) : out;
}

// These keys mark a multiple master font, which blends several designs. Only a single design can
// be converted here, so both parsers give up when they meet one.
bool isMultipleMasterKey(const QByteArray& key)
{
    return key == "BlendDesignPositions" || key == "BlendDesignMap" || key == "BlendAxisTypes" ||
           key == "WeightVector" || key == "NormDesignVector" || key == "Blend";
}

// The clear-text part, up to "eexec". Returns the position just after it,
// or -1.
qsizetype parseClearText(const QByteArray& d, Program& prog)
{
    Lexer lx(d);
    for (int guard = 0; guard < 200000; ++guard) {
        Token t = lx.next();
        if (t.type == Tok::End)
            return -1;
        if (t.type == Tok::Name && t.text == "eexec")
            return lx.pos();
        // Entries are found by their literal name alone. Tokens between them, such as def and
        // readonly, are passed over.
        if (t.type != Tok::LitName)
            continue;
        const QByteArray key = t.text;
        if (isMultipleMasterKey(key))
            return -1;
        if (key == "FontType") {
            const Token v = lx.next(); // also met in "/FontType get" of the header's test
            if (v.type == Tok::Int && v.number != 1)
                return -1;
        } else if (key == "FontName") {
            const Token v = lx.next();
            if (v.type == Tok::LitName)
                prog.fontName = v.text;
        } else if (key == "FontMatrix") {
            std::vector<double> m;
            // A matrix that cannot be read is fatal because it scales the whole font. A bad
            // FontBBox below is not: the zeros stay.
            if (!readNumbers(lx, m) || m.size() != 6)
                return -1;
            prog.fontMatrix = m;
        } else if (key == "FontBBox") {
            std::vector<double> b;
            if (readNumbers(lx, b) && b.size() == 4)
                prog.fontBBox = b;
        } else if (key == "PaintType" || key == "StrokeWidth" || key == "ItalicAngle" || key == "UnderlinePosition" ||
                   key == "UnderlineThickness") {
            const Token v = lx.next();
            if (v.type != Tok::Int && v.type != Tok::Real)
                continue;
            if (key == "PaintType")
                prog.paintType = int(v.number);
            else if (key == "StrokeWidth")
                prog.strokeWidth = v.number;
            else if (key == "ItalicAngle")
                prog.italicAngle = v.number;
            else if (key == "UnderlinePosition")
                prog.underlinePosition = v.number;
            else
                prog.underlineThickness = v.number;
        } else if (key == "isFixedPitch") {
            const Token v = lx.next();
            prog.isFixedPitch = v.type == Tok::Name && v.text == "true";
        } else if (key == "version" || key == "Notice" || key == "Copyright" || key == "FullName" ||
                   key == "FamilyName" || key == "Weight") {
            const Token v = lx.next();
            if (v.type == Tok::String)
                prog.info[key] = v.text;
        } else if (key == "Encoding") {
            Token v = lx.next();
            prog.encodingSeen = true;
            if (v.type == Tok::Name && v.text == "StandardEncoding") {
                prog.standardEncoding = true;
                continue;
            }
            if (v.type != Tok::Int)
                return -1; // another predefined encoding
            // dup <code> /<name> put ... up to the def that ends it.
            Token w[3];
            // w holds the three tokens before x. For dup 65 /A put they are dup, 65 and /A when
            // put arrives, and code 65 gets A. The usual loop that first fills the array with
            // .notdef does not match, because exch stands where the code should be. A code given
            // twice keeps its last name.
            for (int g = 0; g < 100000; ++g) {
                Token x = lx.next();
                if (x.type == Tok::End)
                    return -1;
                if (x.type == Tok::Name && x.text == "def")
                    break;
                if (x.type == Tok::Name && x.text == "put" && w[0].type == Tok::Name && w[0].text == "dup" &&
                    w[1].type == Tok::Int && w[2].type == Tok::LitName) {
                    // Codes outside 0 to 255 are dropped without failing.
                    const int code = int(w[1].number);
                    if (code >= 0 && code < 256)
                        prog.encoding[code] = w[2].text;
                }
                w[0] = w[1];
                w[1] = w[2];
                w[2] = x;
            }
        }
    }
    return -1;
}

// Collects hint values, subroutines and charstrings from the decrypted part in one pass. mode
// tells which table the binary strings belong to, and prev holds the tokens before the current
// one, since the operator that starts a binary string comes after its index or name and its
// length. Succeeds only with at least one charstring.
bool parsePrivate(const QByteArray& d, Program& prog)
{
    Lexer lx(d);
    // The two customary names of the procedure that reads a binary string. Others are added below
    // as their definitions are met.
    std::set<QByteArray> readStrings{"RD", "-|"};
    enum class Mode { None, Subrs, CharStrings } mode = Mode::None;
    Token prev[3]; // the last tokens, most recent last
    int procDepth = 0;
    bool sawCharStrings = false;
    for (int guard = 0; guard < 2000000; ++guard) {
        Token t = lx.next();
        if (t.type == Tok::End)
            break;
        if (t.type == Tok::ProcOpen)
            ++procDepth;
        else if (t.type == Tok::ProcClose && procDepth > 0)
            --procDepth;

        // In dup 5 12 RD the 12 is the length and the 5 the index; in /A 123 RD the name takes the
        // place of the index. The bytes must be taken here, or the lexer would read them as
        // tokens. Inside a procedure the operator is only being mentioned, hence the test on
        // procDepth.
        if (t.type == Tok::Name && readStrings.count(t.text) && prev[2].type == Tok::Int && procDepth == 0) {
            QByteArray bytes;
            if (!lx.binary(qsizetype(prev[2].number), bytes))
                return false;
            if (mode == Mode::Subrs && prev[1].type == Tok::Int) {
                const int index = int(prev[1].number);
                if (index < 0 || index > 65535)
                    return false;
                // Subroutines may come in any order or with gaps. A gap is left as an empty
                // string, which runs as a subroutine that does nothing.
                if (size_t(index) >= prog.subrs.size())
                    prog.subrs.resize(size_t(index) + 1);
                prog.subrs[size_t(index)] = bytes;
            } else if (mode == Mode::CharStrings && prev[1].type == Tok::LitName) {
                prog.charStrings.emplace_back(prev[1].text, bytes);
            }
            // The history is blanked so that tokens before the binary data cannot combine with
            // those after it.
            prev[0] = prev[1] = prev[2] = Token();
            continue;
        }

        // Names in this table are glyph names, so they must not be compared with dictionary keys.
        // Only end closes it.
        if (mode == Mode::CharStrings) {
            if (t.type == Tok::Name && t.text == "end")
                mode = Mode::None;
        } else if (t.type == Tok::LitName && procDepth == 0) {
            const QByteArray& key = t.text;
            // The next key at the top level ends the subroutines. This comes before the
            // comparisons so that Subrs or CharStrings can set the mode afresh.
            if (mode == Mode::Subrs)
                mode = Mode::None;
            if (isMultipleMasterKey(key)) {
                return false;
            } else if (key == "Subrs") {
                mode = Mode::Subrs;
            } else if (key == "CharStrings") {
                mode = Mode::CharStrings;
                sawCharStrings = true;
            } else if (key == "BlueValues" || key == "OtherBlues" || key == "FamilyBlues" ||
                       key == "FamilyOtherBlues" || key == "StdHW" || key == "StdVW" || key == "StemSnapH" ||
                       key == "StemSnapV") {
                std::vector<double> v;
                if (readNumbers(lx, v))
                    prog.privateArrays[key] = v;
            } else if (key == "BlueScale" || key == "BlueShift" || key == "BlueFuzz" || key == "LanguageGroup" ||
                       key == "ExpansionFactor" || key == "lenIV") {
                const Token v = lx.next();
                if (v.type == Tok::Int || v.type == Tok::Real) {
                    if (key == "lenIV")
                        prog.lenIV = int(v.number);
                    else
                        prog.privateNumbers[key] = v.number;
                }
            } else if (key == "ForceBold") {
                const Token v = lx.next();
                prog.forceBold = v.type == Tok::Name && v.text == "true";
            } else {
                // A procedure that reads a string defines another name for RD.
                Lexer peek = lx;
                Token a = peek.next();
                if (a.type == Tok::ProcOpen) {
                    // Looks ahead on the copy, so that the main loop still sees the procedure and
                    // counts its braces. In {string currentfile exch readstring pop} the fourth
                    // token settles it.
                    for (int k = 0; k < 8; ++k) {
                        const Token b = peek.next();
                        if (b.type == Tok::ProcClose || b.type == Tok::End)
                            break;
                        if (b.type == Tok::Name && b.text == "readstring") {
                            readStrings.insert(key);
                            break;
                        }
                    }
                }
            }
        }
        prev[0] = prev[1];
        prev[1] = prev[2];
        prev[2] = t;
    }
    return sawCharStrings && !prog.charStrings.empty();
}

// Undoes the layers in order: the PFB wrapper, the clear text up to eexec, the hex form if there
// is one, the cipher, and then the private part. The clear text goes first because it tells where
// the cipher starts.
std::optional<Program> parseProgram(const QByteArray& raw)
{
    const QByteArray data = unwrapPfb(raw);
    if (data.isEmpty())
        return std::nullopt;
    Program prog;
    qsizetype at = parseClearText(data, prog);
    if (at < 0 || !prog.encodingSeen)
        return std::nullopt;
    while (at < data.size() && (data[at] == ' ' || data[at] == '\t' || data[at] == '\r' || data[at] == '\n'))
        ++at;
    QByteArray cipher = data.mid(at);
    // The encrypted part may be binary or hex text. Type 1 tells them apart by the first four
    // characters: if all are hex digits, it is hex.
    if (cipher.size() >= 4 && hexValue(cipher[0]) >= 0 && hexValue(cipher[1]) >= 0 && hexValue(cipher[2]) >= 0 &&
        hexValue(cipher[3]) >= 0) {
        QByteArray bin;
        int hi = -1;
        for (char c : cipher) {
            const int v = hexValue(c);
            // Blanks between digits are skipped, and the first other character ends the data.
            if (v < 0) {
                if (isWhite(c))
                    continue;
                break;
            }
            if (hi < 0) {
                hi = v;
            } else {
                bin += char(hi * 16 + v);
                hi = -1;
            }
        }
        cipher = bin;
    }
    // The cipher's four filler bytes at least must be there.
    if (cipher.size() < 4)
        return std::nullopt;
    if (!parsePrivate(decrypt(cipher, 55665, 4), prog))
        return std::nullopt;
    return prog;
}

// A string shorter than its filler gives an empty result. As a glyph that fails in run(), for want
// of an endchar; as a subroutine it does nothing.
QByteArray decryptCharString(const QByteArray& in, int lenIV)
{
    if (lenIV < 0)
        return in;
    if (in.size() < lenIV)
        return {};
    return decrypt(in, 4330, lenIV);
}

// ---------------------------------------------------------------------------
// Charstrings in, outlines out

struct Stem {
    bool vertical = false;
    Fixed pos = 0, width = 0;
    // Horizontal stems sort before vertical ones, then by position and width. toCommands relies on
    // this: Type 2 numbers the bits of a hint mask in the order the stems are declared, horizontal
    // ones first, so the index in the sorted list is the bit number.
    bool operator<(const Stem& o) const
    {
        if (vertical != o.vertical)
            return !vertical;
        if (pos != o.pos)
            return pos < o.pos;
        return width < o.width;
    }
    bool operator==(const Stem& o) const { return vertical == o.vertical && pos == o.pos && width == o.width; }
};

struct Element {
    enum Kind { Move, Line, Curve, Flex } kind = Move;
    // The hint group in force when the element was made; toCommands writes a new hintmask where it
    // changes.
    int group = 0;
    // x and y alternate, so six points take 12 values.
    Fixed p[12] = {}; // absolute points: 1 (move, line), 3 (curve) or 6 (flex)
    Fixed fd = 0;
};

// One glyph between the two formats: Interpreter fills it and toCommands reads it. Either seac is
// set, with the four values after it, or elements holds the drawing. The first element is a Move,
// and group numbers run from 0 to groups - 1.
struct Outline {
    Fixed width = 0;
    bool seac = false;
    Fixed adx = 0, ady = 0;
    int bchar = 0, achar = 0;
    std::vector<std::pair<Stem, int>> stems; // stem, hint group
    std::vector<Element> elements;
    int groups = 1;
};

// Runs Type 1 charstrings and records what they draw. One object serves all glyphs of a font and
// shares its decrypted subroutines, which it holds by reference, so the vector must outlive it.
// For each glyph call resetGroup() and then run() with a fresh Outline.
class Interpreter {
public:
    explicit Interpreter(std::vector<QByteArray>& subrs) : m_subrs(subrs) {}

    // False when an operator is refused or when the code ends without endchar or seac; the outline
    // is then incomplete and must not be used.
    bool run(const QByteArray& cs, Outline& out)
    {
        m_out = &out;
        m_stack.clear();
        m_known = 0;
        m_flex = false;
        m_needMove = true;
        m_done = false;
        // Counts numbers and operators over the glyph and all its subroutine calls. The depth
        // limit alone would not bound the work, because subroutines that call each other
        // repeatedly multiply it.
        m_budget = 100000;
        const bool ok = exec(cs, 0);
        if (!ok || !m_done)
            return false;
        // A trailing move draws nothing.
        while (!out.elements.empty() && out.elements.back().kind == Element::Move)
            out.elements.pop_back();
        return true;
    }

private:
    bool pop(Fixed& v)
    {
        if (m_stack.empty())
            return false;
        v = m_stack.back();
        m_stack.pop_back();
        return true;
    }

    // Fails on a fraction: a value that div left at 2.5 cannot be an index or a count.
    bool popInt(int& v)
    {
        Fixed f;
        if (!pop(f) || f % kOne != 0)
            return false;
        v = int(f / kOne);
        return true;
    }

    // Sets the current point, given in absolute coordinates, and records a Move unless a flex is
    // being collected.
    void move(Fixed x, Fixed y)
    {
        m_x = x;
        m_y = y;
        if (m_flex)
            return; // flex moves only set points
        // Moves in a row collapse into the last one, since the earlier ones draw nothing. The
        // group is updated as well, so the mask written before the Move is the one its contour
        // starts with.
        if (!m_out->elements.empty() && m_out->elements.back().kind == Element::Move) {
            m_out->elements.back().p[0] = x;
            m_out->elements.back().p[1] = y;
            m_out->elements.back().group = m_group;
        } else {
            Element e;
            e.kind = Element::Move;
            e.group = m_group;
            e.p[0] = x;
            e.p[1] = y;
            m_out->elements.push_back(e);
        }
        m_needMove = false;
    }

    void beginDrawing()
    {
        // Type 1 keeps the current point after closepath, so a line may follow without a move.
        // Type 2 needs a move to start a contour, and this adds one at the current point.
        if (m_needMove)
            move(m_x, m_y);
    }

    void line(Fixed dx, Fixed dy)
    {
        beginDrawing();
        m_x += dx;
        m_y += dy;
        Element e;
        e.kind = Element::Line;
        e.group = m_group;
        e.p[0] = m_x;
        e.p[1] = m_y;
        m_out->elements.push_back(e);
    }

    // Each pair is relative to the point before it, not to the start of the curve; the sums make
    // the points absolute.
    void curve(Fixed dx1, Fixed dy1, Fixed dx2, Fixed dy2, Fixed dx3, Fixed dy3)
    {
        beginDrawing();
        Element e;
        e.kind = Element::Curve;
        e.group = m_group;
        e.p[0] = m_x + dx1;
        e.p[1] = m_y + dy1;
        e.p[2] = e.p[0] + dx2;
        e.p[3] = e.p[1] + dy2;
        e.p[4] = e.p[2] + dx3;
        e.p[5] = e.p[3] + dy3;
        m_x = e.p[4];
        m_y = e.p[5];
        m_out->elements.push_back(e);
    }

    void stem(bool vertical, Fixed pos, Fixed width)
    {
        Stem s;
        s.vertical = vertical;
        // Type 1 gives stem positions relative to the side bearing point. Type 2 counts from the
        // origin: with a side bearing of 50, a vertical stem at 30 is recorded at 80.
        s.pos = pos + (vertical ? m_sbx : m_sby);
        s.width = width;
        m_out->stems.emplace_back(s, m_group);
    }

    // Runs one charstring or subroutine. The stack, the current point and the hint group are
    // shared by all levels, so a subroutine can take operands from its caller and leave some
    // behind. m_done ends every level at once. Reaching the end of the bytes is success here;
    // run() checks that the glyph was finished.
    bool exec(const QByteArray& cs, int depth)
    {
        if (depth > 16)
            return false;
        const auto* b = reinterpret_cast<const uchar*>(cs.constData());
        const qsizetype n = cs.size();
        qsizetype i = 0;
        while (i < n && !m_done) {
            if (--m_budget < 0)
                return false;
            const int v = b[i++];
            if (v >= 32) {
                std::int64_t val;
                // Numbers take one, two or five bytes: 139 is 0, 32 to 246 give -107 to 107, and
                // 247 to 254 add a second byte for 108 to 1131 and their negatives. The bytes 250
                // 124 give 3 * 256 + 124 + 108 = 1000. 255 is followed by a whole 32-bit number,
                // not by 16.16 as in Type 2.
                if (v <= 246) {
                    val = v - 139;
                } else if (v <= 250) {
                    if (i >= n)
                        return false;
                    val = (v - 247) * 256 + b[i++] + 108;
                } else if (v <= 254) {
                    if (i >= n)
                        return false;
                    val = -(v - 251) * 256 - b[i++] - 108;
                } else {
                    if (i + 4 > n)
                        return false;
                    val = std::int32_t(quint32(b[i]) << 24 | quint32(b[i + 1]) << 16 | quint32(b[i + 2]) << 8 |
                                       quint32(b[i + 3]));
                    i += 4;
                }
                if (m_stack.size() >= 48)
                    return false;
                m_stack.push_back(fromInt(val));
                continue;
            }
            // Results of callothersubr are put on the stack at once and m_known counts those not
            // yet claimed by pop. An operator other than pop (12 17) and callsubr ends the chance
            // to claim them. Numbers never get here.
            if (m_known > 0 && !(v == 12 && i < n && b[i] == 17) && v != 10)
                m_known = 0; // results of an OtherSubr nobody popped
            // Exactly the operands an operator takes: readers differ on
            // which of more they would use.
            const auto args = [&](size_t k) { return m_stack.size() == k; };
            const auto at = [&](size_t k) { return m_stack[m_stack.size() - k]; }; // 1 = top
            switch (v) {
            case 1: // hstem
            case 3: // vstem
                if (!args(2))
                    return false;
                stem(v == 3, at(2), at(1));
                m_stack.clear();
                break;
            case 4: // vmoveto
                if (!args(1))
                    return false;
                move(m_x, m_y + at(1));
                m_stack.clear();
                break;
            case 5: // rlineto
                if (!args(2))
                    return false;
                line(at(2), at(1));
                m_stack.clear();
                break;
            case 6: // hlineto
                if (!args(1))
                    return false;
                line(at(1), 0);
                m_stack.clear();
                break;
            case 7: // vlineto
                if (!args(1))
                    return false;
                line(0, at(1));
                m_stack.clear();
                break;
            case 8: // rrcurveto
                if (!args(6))
                    return false;
                curve(at(6), at(5), at(4), at(3), at(2), at(1));
                m_stack.clear();
                break;
            case 9: // closepath
                if (!m_stack.empty())
                    return false;
                // The closing itself is not recorded, as Type 2 closes by itself. The current
                // point stays, and the flag makes the next line or curve open a new contour there.
                m_needMove = true;
                break;
            case 10: { // callsubr
                int k;
                // Only the index leaves the stack; values below it stay for the subroutine.
                if (!popInt(k) || k < 0 || size_t(k) >= m_subrs.size())
                    return false;
                if (!exec(m_subrs[size_t(k)], depth + 1))
                    return false;
                break;
            }
            case 11: // return
                // Leaves this level only. In the glyph's own charstring there is nothing to return
                // to, so it fails.
                return depth > 0;
            case 13: // hsbw
                if (!args(2))
                    return false;
                // Drawing starts at the side bearing point. With 50 600 hsbw, a following 100
                // hmoveto goes to x = 150, so the side bearing ends up inside the absolute
                // coordinates and needs no place of its own in Type 2.
                m_sbx = at(2);
                m_sby = 0;
                m_out->width = at(1);
                m_x = m_sbx;
                m_y = 0;
                m_stack.clear();
                break;
            case 14: // endchar
                if (!m_stack.empty())
                    return false;
                m_done = true;
                break;
            case 21: // rmoveto
                if (!args(2))
                    return false;
                move(m_x + at(2), m_y + at(1));
                m_stack.clear();
                break;
            case 22: // hmoveto
                if (!args(1))
                    return false;
                move(m_x + at(1), m_y);
                m_stack.clear();
                break;
            case 30: // vhcurveto
                if (!args(4))
                    return false;
                curve(0, at(4), at(3), at(2), at(1), 0);
                m_stack.clear();
                break;
            case 31: // hvcurveto
                if (!args(4))
                    return false;
                curve(at(4), 0, at(3), at(2), 0, at(1));
                m_stack.clear();
                break;
            case 12: {
                if (i >= n)
                    return false;
                const int e = b[i++];
                if (!escape(e))
                    return false;
                break;
            }
            default: return false;
            }
        }
        return true;
    }

    bool escape(int e)
    {
        const auto args = [&](size_t k) { return m_stack.size() == k; };
        const auto at = [&](size_t k) { return m_stack[m_stack.size() - k]; };
        switch (e) {
        case 0: // dotsection
            if (!m_stack.empty())
                return false;
            return true;
        case 1: // vstem3
        case 2: // hstem3
            if (!args(6))
                return false;
            // Three pairs of position and width, the deepest pair on the stack first. Type 2 gets
            // them as ordinary stems.
            stem(e == 1, at(6), at(5));
            stem(e == 1, at(4), at(3));
            stem(e == 1, at(2), at(1));
            m_stack.clear();
            return true;
        case 6: { // seac
            if (!args(5))
                return false;
            // Both are character codes, so fractions are refused.
            if (at(2) % kOne || at(1) % kOne)
                return false;
            if (m_sby != 0)
                return false;
            m_out->seac = true;
            // Type 2 takes the accent's origin; Type 1 readers place the
            // accent's side bearing point there, shifted by the composite's
            // own side bearing.
            m_out->adx = at(4) - at(5) + m_sbx;
            // The operands are the accent's side bearing, x and y offset, base code and accent
            // code, the last on top. With a side bearing of 50, an x offset of 200 and a composite
            // side bearing of 30, adx above becomes 180.
            m_out->ady = at(3);
            m_out->bchar = int(at(2) / kOne);
            m_out->achar = int(at(1) / kOne);
            m_done = true;
            m_stack.clear();
            // An accented glyph is written as a lone endchar, which would lose anything drawn
            // before it, so such a glyph fails.
            return !m_out->elements.size();
        }
        case 7: // sbw
            if (!args(4))
                return false;
            if (at(1) != 0)
                return false; // a vertical advance: CFF has none
            m_sbx = at(4);
            m_sby = at(3);
            m_out->width = at(2);
            m_x = m_sbx;
            m_y = m_sby;
            m_stack.clear();
            return true;
        case 12: { // div
            Fixed b, a;
            if (!pop(b) || !pop(a) || b == 0)
                return false;
            // FreeType's FT_DivFix: rounded to the nearest 1/65536.
            const bool negative = (a < 0) != (b < 0);
            const std::int64_t ua = a < 0 ? -a : a, ub = b < 0 ? -b : b;
            // Operands and result are 16.16, so the dividend is scaled once more and half the
            // divisor added for rounding. 3 div 2 is (196608 * 65536 + 65536) / 131072 = 98304,
            // which is 1.5. The sign is put back afterwards, so that halves round the same way on
            // both sides of 0.
            const std::int64_t q = (ua * kOne + ub / 2) / ub;
            m_stack.push_back(negative ? -q : q);
            return true;
        }
        case 16: { // callothersubr
            int other, count;
            // The procedure number is on top, its argument count below, then the arguments.
            // Nothing else may be left on the stack.
            if (!popInt(other) || !popInt(count) || count < 0 || !args(size_t(count)))
                return false;
            // Popping backwards gives the arguments in the order they were pushed: in[0] is the
            // deepest.
            std::vector<Fixed> in(static_cast<size_t>(count), Fixed(0));
            for (int k = count - 1; k >= 0; --k)
                pop(in[size_t(k)]);
            switch (other) {
            case 0: { // flex end: fd x y
                // A flex is whole only with seven points: a reference point and the six points of
                // two curves.
                if (count != 3 || !m_flex || m_flexPoints.size() != 7)
                    return false;
                // Cleared before the call to move() below, which records nothing while a flex is
                // open.
                m_flex = false;
                Element f;
                f.kind = Element::Flex;
                f.group = m_group;
                for (int k = 0; k < 6; ++k) {
                    // Point 0 is the reference point. It only served to express the others, which
                    // are absolute by now, so it is skipped.
                    f.p[2 * k] = m_flexPoints[size_t(k + 1)].first;
                    f.p[2 * k + 1] = m_flexPoints[size_t(k + 1)].second;
                }
                f.fd = in[0];
                // When the flex opens a contour, the missing Move goes to where the flex began,
                // because the current point has since travelled through its points.
                if (m_needMove)
                    move(m_flexStart.first, m_flexStart.second);
                m_out->elements.push_back(f);
                m_x = f.p[10];
                m_y = f.p[11];
                // The charstring goes on with pop pop setcurrentpoint. It gets back the traced end
                // point rather than the x and y it passed, so the current point stays in step with
                // the recorded elements.
                m_stack.push_back(m_x);
                m_stack.push_back(m_y);
                m_known = 2;
                return true;
            }
            case 1: // flex start
                if (count != 0 || m_flex)
                    return false;
                m_flex = true;
                m_flexStart = {m_x, m_y};
                m_flexPoints.clear();
                return true;
            case 2: // flex point
                if (count != 0 || !m_flex || m_flexPoints.size() >= 7)
                    return false;
                // The rmoveto before each of these calls has moved the current point without
                // recording a Move; here the point is kept.
                m_flexPoints.emplace_back(m_x, m_y);
                return true;
            case 3: // hint replacement: the subroutine number comes back
                if (count != 1 || m_flex)
                    return false;
                // Stems declared from here on belong to a new group. For 7 1 3 callothersubr pop
                // callsubr, the 7 is pushed back and callsubr runs subroutine 7, which declares
                // the new stems.
                ++m_group;
                m_out->groups = m_group + 1;
                m_stack.push_back(in[0]);
                m_known = 1;
                return true;
            case 12: // counter hints: only for hinting at small sizes
            case 13: m_stack.clear(); return true;
            default: return false; // a procedure of the font's own
            }
        }
        case 17: // pop
            // The value is already on the stack, so claiming it only lowers the count.
            if (m_known <= 0)
                return false;
            --m_known;
            return true;
        case 33: { // setcurrentpoint
            Fixed x, y;
            if (!args(2) || !pop(y) || !pop(x))
                return false;
            m_x = x;
            m_y = y;
            m_stack.clear();
            return true;
        }
        default: return false;
        }
    }

    // Decrypted subroutines, owned by the caller.
    std::vector<QByteArray>& m_subrs;
    Outline* m_out = nullptr;
    std::vector<Fixed> m_stack;
    // How many values at the top of the stack came from callothersubr and still wait for their
    // pop.
    int m_known = 0;
    Fixed m_x = 0, m_y = 0, m_sbx = 0, m_sby = 0;
    bool m_flex = false;
    // True while no contour is open: at the start of a glyph and after closepath.
    bool m_needMove = true;
    bool m_done = false;
    int m_group = 0;
    int m_budget = 0;
    std::pair<Fixed, Fixed> m_flexStart;
    std::vector<std::pair<Fixed, Fixed>> m_flexPoints;

public:
    // Needed before each run(), which does not touch m_group. The groups of a fresh Outline are
    // counted from 0, and toCommands uses them as indices into a table of that size.
    void resetGroup() { m_group = 0; }
};

// ---------------------------------------------------------------------------
// Type 2 charstrings

bool fitsNumber(Fixed v) { return v > -32768 * kOne && v < 32768 * kOne; }

// Writes v in the shortest Type 2 form. The value must have passed fitsNumber, as the longer forms
// hold 16 bits before the point. numberSize gives the length of the same choice, so the two must
// change together.
void putNumber(QByteArray& out, Fixed v)
{
    if (v % kOne == 0) {
        const std::int64_t i = v / kOne;
        if (i >= -107 && i <= 107) {
            out += char(i + 139);
            return;
        }
        // The reverse of the reading in exec(): 1000 leaves 892, which is 3 * 256 + 124, and is
        // written as 250 124.
        if (i >= 108 && i <= 1131) {
            const std::int64_t w = i - 108;
            out += char(247 + w / 256);
            out += char(w % 256);
            return;
        }
        if (i >= -1131 && i <= -108) {
            const std::int64_t w = -i - 108;
            out += char(251 + w / 256);
            out += char(w % 256);
            return;
        }
        // 28 announces a 16-bit number, highest byte first: 2000 is written as 28 7 208.
        out += char(28);
        out += char((i >> 8) & 0xFF);
        out += char(i & 0xFF);
        return;
    }
    // A value with a fraction is written as its 16.16 bits: 0.5 is 255 0 0 128 0.
    const auto f = std::uint32_t(std::int32_t(v));
    out += char(255);
    out += char(f >> 24);
    out += char((f >> 16) & 0xFF);
    out += char((f >> 8) & 0xFF);
    out += char(f & 0xFF);
}

// The number of bytes putNumber writes for v, used to compare nominal widths without writing
// anything.
int numberSize(Fixed v)
{
    if (v % kOne)
        return 5;
    const std::int64_t i = v / kOne;
    if (i >= -107 && i <= 107)
        return 1;
    if (i >= -1131 && i <= 1131)
        return 2;
    return 3;
}

// One Type 2 operator with its operands. They are kept as numbers until serialise(), so that the
// width can still be put in front.
struct Command {
    std::vector<Fixed> args;
    int op = 0;      // >= 1200: escaped (1200 + second byte)
    QByteArray mask; // hintmask bytes
};

// Type 2 allows 48 operands on the stack.
constexpr size_t kMaxArgs = 46; // leaves room for the width

// Writes the outline as Type 2 commands. False when it cannot be said in
// Type 2 (too many hints, numbers out of range).
bool toCommands(const Outline& o, std::vector<Command>& cmds)
{
    cmds.clear();
    // The composite form is an endchar with four operands. It draws the two glyphs that have these
    // codes in the standard encoding, so there are no hints or elements to write.
    if (o.seac) {
        Command c;
        c.args = {o.adx, o.ady, fromInt(o.bchar), fromInt(o.achar)};
        c.op = 14;
        cmds.push_back(c);
        return fitsNumber(o.adx) && fitsNumber(o.ady);
    }
    // Hints: only for glyphs that draw something.
    std::vector<Stem> stems;
    if (!o.elements.empty())
        for (const auto& s : o.stems)
            stems.push_back(s.first);
    // Replacement groups often repeat a stem. Type 2 declares each one once, so the list is sorted
    // and freed of duplicates, and the groups become bits that refer to it.
    std::sort(stems.begin(), stems.end());
    stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
    // The Type 2 limit on stems in one glyph.
    if (stems.size() > 96)
        return false;
    // With a single group all stems apply to the whole glyph, and no masks are needed.
    const bool masks = o.groups > 1 && !stems.empty();
    std::vector<std::vector<bool>> groupBits;
    if (masks) {
        groupBits.assign(size_t(o.groups), std::vector<bool>(stems.size(), false));
        for (const auto& [s, g] : o.stems) {
            // Every stem of o.stems is in the sorted list, so the search finds an equal one and
            // its index is the bit number.
            const size_t k = size_t(std::lower_bound(stems.begin(), stems.end(), s) - stems.begin());
            groupBits[size_t(g)][k] = true;
        }
    }
    // Horizontal stems must be declared first. The operators differ when masks follow: 18 and 23
    // in place of 1 and 3.
    for (int pass = 0; pass < 2; ++pass) { // horizontal, then vertical
        Command c;
        Fixed edge = 0;
        for (const Stem& s : stems) {
            if (s.vertical != (pass == 1))
                continue;
            // A full operator holds 23 stems; the rest go into another one, whose positions count
            // from 0 again.
            if (c.args.size() + 2 > kMaxArgs) {
                c.op = pass ? (masks ? 23 : 3) : (masks ? 18 : 1);
                cmds.push_back(c);
                c = Command();
                edge = 0;
            }
            // Each position is written from the far edge of the stem before. Stems at 0 with width
            // 20 and at 100 with width 30 become 0 20 80 30. The sorted order also makes
            // overlapping stems come out as negative steps, which is allowed.
            c.args.push_back(s.pos - edge);
            c.args.push_back(s.width);
            edge = s.pos + s.width;
        }
        if (!c.args.empty()) {
            c.op = pass ? (masks ? 23 : 3) : (masks ? 18 : 1);
            cmds.push_back(c);
        }
    }
    for (const auto& cmd : cmds)
        for (Fixed a : cmd.args)
            if (!fitsNumber(a))
                return false;

    Fixed x = 0, y = 0;
    int maskGroup = -1;
    const auto& els = o.elements;
    // i is advanced inside the cases, as one command can take several elements. Each case takes at
    // least one, so the loop ends.
    for (size_t i = 0; i < els.size();) {
        const Element& e = els[i];
        // maskGroup starts at -1, so the first element writes a mask too. Without it all stems
        // would be active at the start, those of later groups included.
        if (masks && e.group != maskGroup) {
            Command m;
            m.op = 19;
            // One bit per stem, the highest bit first. Ten stems take two bytes, and stem 9 is
            // 0x40 in the second.
            m.mask = QByteArray(int((stems.size() + 7) / 8), '\0');
            for (size_t k = 0; k < stems.size(); ++k)
                if (groupBits[size_t(e.group)][k])
                    m.mask[int(k / 8)] = char(uchar(m.mask[int(k / 8)]) | (0x80 >> (k % 8)));
            cmds.push_back(m);
            maskGroup = e.group;
        }
        // Elements are joined into one command only within a hint group, because the next group
        // needs its hintmask in between.
        const auto sameRun = [&](size_t j) { return j < els.size() && (!masks || els[j].group == maskGroup); };
        Command c;
        switch (e.kind) {
        case Element::Move: {
            // Outline points are absolute, Type 2 wants steps from the current point. x and y
            // follow that point through all cases.
            const Fixed dx = e.p[0] - x, dy = e.p[1] - y;
            if (dy == 0) {
                c.args = {dx};
                c.op = 22;
            } else if (dx == 0) {
                c.args = {dy};
                c.op = 4;
            } else {
                c.args = {dx, dy};
                c.op = 21;
            }
            x = e.p[0];
            y = e.p[1];
            ++i;
            break;
        }
        case Element::Line: {
            const Fixed dx = e.p[0] - x, dy = e.p[1] - y;
            if (dx == 0 || dy == 0) {
                // hlineto / vlineto, alternating as long as the lines do.
                bool horizontal = dy == 0 && dx != 0;
                // A line of no length counts as horizontal, giving a step of 0.
                if (dx == 0 && dy == 0)
                    horizontal = true;
                c.op = horizontal ? 6 : 7;
                bool expectH = horizontal;
                // The operator only fixes the first direction; each further operand switches it.
                // Lines from 0,0 to 100,0, to 100,50 and to 0,50 become one hlineto with 100 50
                // -100.
                while (sameRun(i) && els[i].kind == Element::Line && c.args.size() < kMaxArgs) {
                    const Fixed ddx = els[i].p[0] - x, ddy = els[i].p[1] - y;
                    if (expectH ? ddy != 0 : ddx != 0)
                        break;
                    c.args.push_back(expectH ? ddx : ddy);
                    x = els[i].p[0];
                    y = els[i].p[1];
                    expectH = !expectH;
                    ++i;
                }
            } else {
                c.op = 5;
                while (sameRun(i) && els[i].kind == Element::Line && c.args.size() + 2 <= kMaxArgs) {
                    const Fixed ddx = els[i].p[0] - x, ddy = els[i].p[1] - y;
                    // A straight line ends the run, as the shorter form above can take it. The
                    // first line of the run has both steps, so at least one is taken.
                    if (ddx == 0 || ddy == 0)
                        break;
                    c.args.push_back(ddx);
                    c.args.push_back(ddy);
                    x = els[i].p[0];
                    y = els[i].p[1];
                    ++i;
                }
            }
            break;
        }
        case Element::Curve: {
            // The six steps of a curve from the point px, py, each relative to the point before
            // it.
            const auto deltas = [&](const Element& ce, Fixed px, Fixed py, Fixed d[6]) {
                d[0] = ce.p[0] - px;
                d[1] = ce.p[1] - py;
                d[2] = ce.p[2] - ce.p[0];
                d[3] = ce.p[3] - ce.p[1];
                d[4] = ce.p[4] - ce.p[2];
                d[5] = ce.p[5] - ce.p[3];
            };
            Fixed d[6];
            deltas(e, x, y, d);
            // A curve that starts horizontally and ends vertically, or the reverse below, has two
            // steps of 0 that are left out, which saves two operands.
            if (d[1] == 0 && d[4] == 0) { // hvcurveto
                c.op = 31;
                c.args = {d[0], d[2], d[3], d[5]};
                x = e.p[4];
                y = e.p[5];
                ++i;
            } else if (d[0] == 0 && d[5] == 0) { // vhcurveto
                c.op = 30;
                c.args = {d[1], d[2], d[3], d[4]};
                x = e.p[4];
                y = e.p[5];
                ++i;
            } else {
                c.op = 8;
                // Up to seven curves of six operands fit in one command.
                while (sameRun(i) && els[i].kind == Element::Curve && c.args.size() + 6 <= kMaxArgs) {
                    deltas(els[i], x, y, d);
                    // A curve that has a four-operand form ends the run. The test on args lets the
                    // first curve through, which is known not to have one; without it the loop
                    // could stop with nothing taken.
                    if (c.args.size() && ((d[1] == 0 && d[4] == 0) || (d[0] == 0 && d[5] == 0)))
                        break;
                    c.args.insert(c.args.end(), d, d + 6);
                    x = els[i].p[4];
                    y = els[i].p[5];
                    ++i;
                }
            }
            break;
        }
        case Element::Flex: {
            // Escape 12 35. Its 13 operands are the steps to six points and the flex depth.
            c.op = 1235;
            Fixed px = x, py = y;
            for (int k = 0; k < 6; ++k) {
                c.args.push_back(e.p[2 * k] - px);
                c.args.push_back(e.p[2 * k + 1] - py);
                px = e.p[2 * k];
                py = e.p[2 * k + 1];
            }
            c.args.push_back(e.fd);
            x = px;
            y = py;
            ++i;
            break;
        }
        }
        // The points may be in range while the step between two of them is not, so the steps are
        // what is tested. One that does not fit fails the whole font.
        for (Fixed a : c.args)
            if (!fitsNumber(a))
                return false;
        cmds.push_back(c);
    }
    // An empty glyph consists of this alone, so serialise() has a command to put the width before.
    Command end;
    end.op = 14;
    cmds.push_back(end);
    return true;
}

// Turns commands into bytes: operands, operator, then mask. width is the difference from the
// nominal width, or empty when the glyph has the default width.
QByteArray serialise(const std::vector<Command>& cmds, std::optional<Fixed> width)
{
    QByteArray out;
    bool first = true;
    for (const Command& c : cmds) {
        // Readers recognise the width as one operand too many on the first operator that clears
        // the stack, so it goes before the operands of the first command and nowhere else.
        if (first && width)
            putNumber(out, *width);
        first = false;
        for (Fixed a : c.args)
            putNumber(out, a);
        if (c.op >= 1200) {
            out += char(12);
            out += char(c.op - 1200);
        } else {
            out += char(c.op);
        }
        // Mask bytes follow the operator directly and are not numbers; the reader takes their
        // count from the number of stems.
        out += c.mask;
    }
    return out;
}

// ---------------------------------------------------------------------------
// CFF structures

using cff::put32;
using cff::putDictInt;
using cff::putOp;
using cff::writeIndex;

// Whole numbers below 2e9 go out as integers, anything else as a decimal real.
void putDictNumber(QByteArray& out, double v)
{
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 2e9) {
        putDictInt(out, std::int64_t(v));
        return;
    }
    // Real: packed decimal digits.
    char text[64];
    // Each character becomes half a byte: digits as they are, a for the point, b for an exponent,
    // c for a negative exponent, e for the minus sign. 0.001 gives 0 a 0 0 1 and, with the end
    // mark f, the bytes 0a 00 1f after the 30.
    std::snprintf(text, sizeof text, "%.10g", v);
    QByteArray nibbles;
    for (const char* s = text; *s; ++s) {
        const char c = *s;
        if (c >= '0' && c <= '9') {
            nibbles += char(c - '0');
        } else if (c == '.') {
            nibbles += char(0xa);
        } else if (c == 'e' || c == 'E') {
            if (s[1] == '-') {
                nibbles += char(0xc);
                ++s;
            } else {
                nibbles += char(0xb);
                if (s[1] == '+')
                    ++s;
            }
        } else if (c == '-') {
            nibbles += char(0xe);
        }
    }
    nibbles += char(0xf);
    // A second f fills the last byte when the count is odd.
    if (nibbles.size() % 2)
        nibbles += char(0xf);
    out += char(30);
    for (qsizetype i = 0; i < nibbles.size(); i += 2)
        out += char((nibbles[i] << 4) | nibbles[i + 1]);
}

// Hands out CFF string ids. Strings in the standard table keep their fixed ids; others are
// numbered after it in the order they are first asked for. The same text gives the same id again,
// so asking twice does not lengthen items().
class Strings {
public:
    int id(const QByteArray& s)
    {
        const int standard = cff::standardStringId(s);
        if (standard >= 0)
            return standard;
        const auto it = m_ids.find(s);
        if (it != m_ids.end())
            return it.value();
        const int sid = cff::kStandardStringCount + int(m_items.size());
        m_items.push_back(s);
        m_ids.insert(s, sid);
        return sid;
    }
    const std::vector<QByteArray>& items() const { return m_items; }

private:
    std::vector<QByteArray> m_items;
    QHash<QByteArray, int> m_ids;
};

// Maps glyph ids to names. All three formats are built and the smallest is returned, the earlier
// one on a tie. For the 26 ids 34 to 59 they take 53, 4 and 5 bytes, so format 1 wins.
QByteArray charsetData(const std::vector<int>& sids) // without .notdef
{
    QByteArray f0;
    f0 += char(0);
    for (int s : sids) {
        f0 += char(s >> 8);
        f0 += char(s & 0xFF);
    }
    // Ranges of consecutive ids, with one-byte (format 1) or two-byte
    // (format 2) counts.
    QByteArray f1, f2;
    f1 += char(1);
    f2 += char(2);
    bool f1ok = true;
    for (size_t i = 0; i < sids.size();) {
        size_t j = i;
        while (j + 1 < sids.size() && sids[j + 1] == sids[j] + 1)
            ++j;
        size_t left = j - i;
        for (size_t start = i; start <= j;) {
            // The count excludes the first id and is one byte, so a range covers at most 256 ids.
            // A run of 300 is split into 256 and 44.
            const size_t chunk = std::min<size_t>(j - start, 255);
            f1 += char(sids[start] >> 8);
            f1 += char(sids[start] & 0xFF);
            f1 += char(chunk);
            start += chunk + 1;
        }
        f2 += char(sids[i] >> 8);
        f2 += char(sids[i] & 0xFF);
        f2 += char(left >> 8);
        f2 += char(left & 0xFF);
        i = j + 1;
    }
    (void)f1ok;
    QByteArray best = f0;
    if (f1.size() < best.size())
        best = f1;
    if (f2.size() < best.size())
        best = f2;
    return best;
}

// code -> glyph id for glyphs 1..n (their first codes, in order), plus
// further codes of glyphs that already have one.
QByteArray encodingData(const std::vector<int>& firstCodes, const std::vector<std::pair<int, int>>& supplements)
{
    QByteArray f0, f1;
    f0 += char(0);
    // The counts are single bytes; type1ToCff refuses more than 255 codes or supplements before it
    // calls this.
    f0 += char(firstCodes.size());
    for (int c : firstCodes)
        f0 += char(c);
    f1 += char(1);
    QByteArray ranges;
    int nRanges = 0;
    for (size_t i = 0; i < firstCodes.size();) {
        size_t j = i;
        // Only neighbouring glyphs with consecutive codes form a range. Codes 65 to 90 become the
        // pair 65 25, four bytes in all against 28 in format 0.
        while (j + 1 < firstCodes.size() && firstCodes[j + 1] == firstCodes[j] + 1)
            ++j;
        ranges += char(firstCodes[i]);
        ranges += char(j - i);
        ++nRanges;
        i = j + 1;
    }
    f1 += char(nRanges);
    f1 += ranges;
    QByteArray out = f1.size() < f0.size() ? f1 : f0;
    if (!supplements.empty()) {
        // The high bit of the format byte announces the supplements. They name a glyph by string
        // id, not by glyph id.
        out[0] = char(uchar(out[0]) | 0x80);
        out += char(supplements.size());
        for (const auto& [code, sid] : supplements) {
            out += char(code);
            out += char(sid >> 8);
            out += char(sid & 0xFF);
        }
    }
    return out;
}

// CFF stores these arrays as differences: -15 0 500 515 becomes -15 15 500 15.
QByteArray deltaArray(const std::vector<double>& v)
{
    QByteArray out;
    double prev = 0;
    for (double x : v) {
        putDictNumber(out, x - prev);
        prev = x;
    }
    return out;
}

} // namespace

// Parses the program, puts the glyphs in order, runs every charstring into an outline, chooses the
// widths, writes the charstrings and then lays out the tables. There is no partial result: one
// glyph that cannot be carried over gives nullopt for the whole font.
std::optional<QByteArray> type1ToCff(const QByteArray& program)
{
    std::optional<Program> parsed = parseProgram(program);
    if (!parsed)
        return std::nullopt;
    Program& prog = *parsed;
    // Only filled (0) and stroked (2) fonts can be carried over.
    if (prog.paintType != 0 && prog.paintType != 2)
        return std::nullopt;

    std::vector<QByteArray> subrs;
    subrs.reserve(prog.subrs.size());
    for (const QByteArray& s : prog.subrs)
        subrs.push_back(decryptCharString(s, prog.lenIV));

    // Glyphs: .notdef first, then the encoded ones by their first code, then
    // the rest in the program's order.
    std::map<QByteArray, size_t> byName;
    for (size_t i = 0; i < prog.charStrings.size(); ++i)
        byName.emplace(prog.charStrings[i].first, i); // the first of duplicates, as FreeType
    const auto notdef = byName.find(".notdef");
    // CFF requires .notdef as glyph 0.
    if (notdef == byName.end())
        return std::nullopt;

    std::map<int, QByteArray> codes; // effective encoding: code -> glyph present in the font
    if (prog.standardEncoding) {
        // Kept as CFF's predefined standard encoding.
    } else {
        // Codes whose glyph is missing from the font are dropped, so they fall to .notdef as
        // unencoded codes do. The map also puts the codes in rising order, which favours ranges.
        for (const auto& [code, name] : prog.encoding)
            if (name != ".notdef" && byName.count(name))
                codes.emplace(code, name);
    }

    // order maps new glyph ids to indices in prog.charStrings. The CFF encoding lists codes for
    // glyph 1 onwards without naming the glyphs, so encoded glyphs must come right after .notdef,
    // in the same order as firstCodes.
    std::vector<size_t> order{notdef->second};
    std::set<size_t> placed{notdef->second};
    std::vector<int> firstCodes;
    std::map<QByteArray, int> glyphCode; // first code per glyph
    for (const auto& [code, name] : codes) {
        const size_t g = byName[name];
        // A glyph reached by a second code is already placed; that code becomes a supplement
        // further down.
        if (placed.insert(g).second) {
            order.push_back(g);
            firstCodes.push_back(code);
            glyphCode.emplace(name, code);
        }
    }
    // byName holds the first index of each name, so later duplicates fail the comparison and are
    // left out.
    for (size_t i = 0; i < prog.charStrings.size(); ++i)
        if (byName[prog.charStrings[i].first] == i && placed.insert(i).second)
            order.push_back(i);
    if (order.size() > 65535)
        return std::nullopt;

    // Outlines.
    std::vector<Outline> outlines(order.size());
    Interpreter interp(subrs);
    for (size_t k = 0; k < order.size(); ++k) {
        const QByteArray cs = decryptCharString(prog.charStrings[order[k]].second, prog.lenIV);
        interp.resetGroup();
        if (!interp.run(cs, outlines[k]))
            return std::nullopt;
        // The composite form of endchar finds its parts through the standard encoding, whatever
        // encoding the font has.
        if (outlines[k].seac) {
            // Both parts must be glyphs of the font under their standard names.
            const Outline& o = outlines[k];
            const char* base = o.bchar >= 0 && o.bchar < 256 ? cff::standardEncodingName(o.bchar) : nullptr;
            const char* accent = o.achar >= 0 && o.achar < 256 ? cff::standardEncodingName(o.achar) : nullptr;
            if (!base || !accent || !byName.count(base) || !byName.count(accent))
                return std::nullopt;
        }
    }

    // Widths: the commonest is the default, the nominal one the cheapest
    // base for the rest.
    std::map<Fixed, int> widthCount;
    for (const Outline& o : outlines)
        ++widthCount[o.width];
    Fixed defaultWidth = 0;
    int most = -1;
    // On a tie the narrowest width wins, as the map runs upwards and only a larger count replaces
    // the choice.
    for (const auto& [w, n] : widthCount)
        if (n > most) {
            most = n;
            defaultWidth = w;
        }
    Fixed nominalWidth = 0;
    {
        long best = -1;
        std::vector<Fixed> candidates{0};
        for (const auto& [w, n] : widthCount)
            if (w % kOne == 0)
                candidates.push_back(w);
        // A glyph without the default width stores its difference from the nominal width, so each
        // candidate is priced by the bytes of all these differences. With 500 as default, ten
        // glyphs of 600 and five of 650 cost 30 bytes from 0, 20 from 500 and 15 from 600, so 600
        // is taken.
        for (Fixed c : candidates) {
            long cost = 0;
            for (const auto& [w, n] : widthCount)
                if (w != defaultWidth)
                    cost += long(n) * numberSize(w - c);
            if (best < 0 || cost < best) {
                best = cost;
                nominalWidth = c;
            }
        }
    }
    if (!fitsNumber(defaultWidth) || !fitsNumber(nominalWidth))
        return std::nullopt;

    std::vector<QByteArray> charStrings;
    charStrings.reserve(order.size());
    std::vector<Command> cmds;
    for (const Outline& o : outlines) {
        if (!toCommands(o, cmds))
            return std::nullopt;
        std::optional<Fixed> width;
        // Glyphs of the default width store none, and readers then fill in the default.
        if (o.width != defaultWidth) {
            width = o.width - nominalWidth;
            if (!fitsNumber(*width))
                return std::nullopt;
        }
        charStrings.push_back(serialise(cmds, width));
    }

    // Strings and the charset.
    Strings strings;
    std::vector<int> sids;
    // The charset leaves out .notdef, so it starts at glyph 1. Index k - 1 in sids belongs to
    // glyph k.
    for (size_t k = 1; k < order.size(); ++k)
        sids.push_back(strings.id(prog.charStrings[order[k]].first));

    // Stays empty only for the standard encoding; encodingData returns at least two bytes. The
    // code below uses isEmpty() for that distinction.
    QByteArray encoding;
    if (!prog.standardEncoding) {
        std::vector<std::pair<int, int>> supplements;
        // A code that is not its glyph's first one is a further way to reach it.
        for (const auto& [code, name] : codes)
            if (glyphCode[name] != code)
                supplements.emplace_back(code, strings.id(name));
        if (firstCodes.size() > 255 || supplements.size() > 255)
            return std::nullopt;
        encoding = encodingData(firstCodes, supplements);
    }

    // Private dictionary.
    QByteArray priv;
    for (const char* key : {"BlueValues", "OtherBlues", "FamilyBlues", "FamilyOtherBlues"}) {
        const auto it = prog.privateArrays.find(key);
        if (it == prog.privateArrays.end() || it->second.empty())
            continue;
        priv += deltaArray(it->second);
        putOp(priv, std::strcmp(key, "BlueValues") == 0    ? 6
                    : std::strcmp(key, "OtherBlues") == 0  ? 7
                    : std::strcmp(key, "FamilyBlues") == 0 ? 8
                                                           : 9);
    }
    for (const char* key : {"StdHW", "StdVW"}) {
        const auto it = prog.privateArrays.find(key);
        if (it == prog.privateArrays.end() || it->second.empty())
            continue;
        // Type 1 wraps this single value in an array; CFF takes the bare number.
        putDictNumber(priv, it->second.front());
        putOp(priv, std::strcmp(key, "StdHW") == 0 ? 10 : 11);
    }
    for (const char* key : {"StemSnapH", "StemSnapV"}) {
        const auto it = prog.privateArrays.find(key);
        if (it == prog.privateArrays.end() || it->second.empty())
            continue;
        priv += deltaArray(it->second);
        putOp(priv, std::strcmp(key, "StemSnapH") == 0 ? 1212 : 1213);
    }
    const struct {
        const char* key;
        int op;
        double standard;
    } numbers[] = {{"BlueScale", 1209, 0.039625},
                   {"BlueShift", 1210, 7},
                   {"BlueFuzz", 1211, 1},
                   {"LanguageGroup", 1217, 0},
                   {"ExpansionFactor", 1218, 0.06}};
    // Values equal to the CFF default are left out, since a reader assumes them anyway.
    for (const auto& n : numbers) {
        const auto it = prog.privateNumbers.find(n.key);
        if (it == prog.privateNumbers.end() || it->second == n.standard)
            continue;
        putDictNumber(priv, it->second);
        putOp(priv, n.op);
    }
    if (prog.forceBold) {
        putDictInt(priv, 1);
        putOp(priv, 1214);
    }
    // A default width of 0 need not be written, but is when nothing else is there, so that the
    // dictionary has at least one entry.
    if (defaultWidth || priv.isEmpty()) {
        putDictNumber(priv, double(defaultWidth) / kOne);
        putOp(priv, 20);
    }
    if (nominalWidth) {
        putDictNumber(priv, double(nominalWidth) / kOne);
        putOp(priv, 21);
    }

    // Top dictionary, with the offsets as five-byte numbers so that its size
    // does not depend on them.
    const auto topDict = [&](qint64 charsetAt, qint64 encodingAt, qint64 charStringsAt, qint64 privateAt) {
        // Called three times: to register its strings, to measure its size and to write the real
        // offsets. The size must be the same each time, so only the offsets may vary between
        // calls, and encodingAt must be zero in all of them or in none.
        QByteArray t;
        const struct {
            const char* key;
            int op;
        } texts[] = {{"version", 0},  {"Notice", 1},     {"Copyright", 1200},
                     {"FullName", 2}, {"FamilyName", 3}, {"Weight", 4}};
        for (const auto& tx : texts) {
            const auto it = prog.info.find(tx.key);
            if (it == prog.info.end())
                continue;
            putDictInt(t, strings.id(it->second));
            putOp(t, tx.op);
        }
        if (prog.isFixedPitch) {
            putDictInt(t, 1);
            putOp(t, 1201);
        }
        if (prog.italicAngle && *prog.italicAngle != 0) {
            putDictNumber(t, *prog.italicAngle);
            putOp(t, 1202);
        }
        if (prog.underlinePosition && *prog.underlinePosition != -100) {
            putDictNumber(t, *prog.underlinePosition);
            putOp(t, 1203);
        }
        if (prog.underlineThickness && *prog.underlineThickness != 50) {
            putDictNumber(t, *prog.underlineThickness);
            putOp(t, 1204);
        }
        // A stroked font also needs its stroke width; a filled one leaves both entries out.
        if (prog.paintType) {
            putDictInt(t, prog.paintType);
            putOp(t, 1205);
            putDictNumber(t, prog.strokeWidth);
            putOp(t, 1208);
        }
        const std::vector<double> standardMatrix{0.001, 0, 0, 0.001, 0, 0};
        if (prog.fontMatrix != standardMatrix) {
            for (double m : prog.fontMatrix)
                putDictNumber(t, m);
            putOp(t, 1207);
        }
        for (double b : prog.fontBBox)
            putDictNumber(t, b);
        putOp(t, 5);
        put32(t, charsetAt);
        putOp(t, 15);
        // No entry means offset 0, the predefined standard encoding.
        if (encodingAt) {
            put32(t, encodingAt);
            putOp(t, 16);
        }
        put32(t, charStringsAt);
        putOp(t, 17);
        // The Private entry takes two operands, the size first and then the offset.
        put32(t, priv.size());
        put32(t, privateAt);
        putOp(t, 18);
        return t;
    };

    // Every string is known once the top dictionary has been made once.
    topDict(0, encoding.isEmpty() ? 0 : 1, 0, 0);
    QByteArray name = prog.fontName.isEmpty() ? QByteArrayLiteral("Font") : prog.fontName;
    // The length is given explicitly because the second byte is zero and would end a plain C
    // string.
    const QByteArray header("\x01\x00\x04\x04", 4);
    const QByteArray nameIndex = writeIndex({name});
    // Must come after the first call of topDict, which adds the font's information strings. The
    // later calls find them all present and add none.
    const QByteArray stringIndex = writeIndex(strings.items());
    const QByteArray globalSubrs = writeIndex({});
    const QByteArray charset = charsetData(sids);
    const QByteArray charStringIndex = writeIndex(charStrings);
    // Measured with placeholder offsets. The 1 only keeps the Encoding entry in, so that the size
    // matches the final dictionary.
    const qint64 topSize = writeIndex({topDict(0, encoding.isEmpty() ? 0 : 1, 0, 0)}).size();
    // Offsets count from the start of the data, so each is the sum of what is written before it.
    // The order here must match the concatenation below.
    const qint64 charsetAt = header.size() + nameIndex.size() + topSize + stringIndex.size() + globalSubrs.size();
    const qint64 encodingAt = encoding.isEmpty() ? 0 : charsetAt + charset.size();
    const qint64 charStringsAt = charsetAt + charset.size() + encoding.size();
    const qint64 privateAt = charStringsAt + charStringIndex.size();
    QByteArray out = header + nameIndex + writeIndex({topDict(charsetAt, encodingAt, charStringsAt, privateAt)}) +
                     stringIndex + globalSubrs + charset + encoding + charStringIndex + priv;
    // Catches any mismatch between the measured layout and the one written, as every offset would
    // then point to the wrong place.
    if (out.size() != privateAt + priv.size())
        return std::nullopt;
    return out;
}

} // namespace PDFOps::compression
