// Fonts in compression: Type 1 programs rewritten as CFF, TrueType programs
// cut down to the glyphs shown, and the rule that a font is replaced only
// when nothing it draws changes. Fonts are made here (a small Type 1
// assembler, DejaVu from the system) or come from real pdfTeX files; the
// judges are FreeType, pdffonts, pdftotext, qpdf and renderings by poppler
// and MuPDF's own tool.
#include "Operations/Compress.h"
#include "Operations/Files.h"
#include "Platform/Pdf/Filters/Fonts.h"
#include "Platform/Pdf/Pdf.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <functional>
#include <map>

using namespace PDFOps;
using namespace PDFOps::compression;

namespace {

// ---------------------------------------------------------------------------
// Type 1 fonts made here

// A Type 1 charstring from its text: numbers and operator names.
QByteArray charString(const QByteArray& text)
{
    static const std::map<QByteArray, std::vector<int>> ops = {
        {"hstem", {1}},
        {"vstem", {3}},
        {"vmoveto", {4}},
        {"rlineto", {5}},
        {"hlineto", {6}},
        {"vlineto", {7}},
        {"rrcurveto", {8}},
        {"closepath", {9}},
        {"callsubr", {10}},
        {"return", {11}},
        {"hsbw", {13}},
        {"endchar", {14}},
        {"rmoveto", {21}},
        {"hmoveto", {22}},
        {"vhcurveto", {30}},
        {"hvcurveto", {31}},
        {"dotsection", {12, 0}},
        {"vstem3", {12, 1}},
        {"hstem3", {12, 2}},
        {"seac", {12, 6}},
        {"sbw", {12, 7}},
        {"div", {12, 12}},
        {"callothersubr", {12, 16}},
        {"pop", {12, 17}},
        {"setcurrentpoint", {12, 33}},
    };
    QByteArray out;
    for (const QByteArray& word : text.simplified().split(' ')) {
        bool number = false;
        const int v = word.toInt(&number);
        if (!number) {
            const auto it = ops.find(word);
            if (it == ops.end())
                qFatal("unknown charstring operator %s", word.constData());
            for (int b : it->second)
                out += char(b);
        } else if (v >= -107 && v <= 107) {
            out += char(v + 139);
        } else if (v >= 108 && v <= 1131) {
            out += char((v - 108) / 256 + 247);
            out += char((v - 108) % 256);
        } else if (v >= -1131 && v <= -108) {
            out += char((-v - 108) / 256 + 251);
            out += char((-v - 108) % 256);
        } else {
            out += char(255);
            for (int k = 3; k >= 0; --k)
                out += char((quint32(v) >> (8 * k)) & 0xFF);
        }
    }
    return out;
}

QByteArray encrypt(const QByteArray& plain, quint16 r, int prefix)
{
    QByteArray in = QByteArray(prefix, '\0') + plain, out;
    for (char ch : in) {
        const uchar c = uchar(uchar(ch) ^ (r >> 8));
        out += char(c);
        r = quint16((c + r) * 52845u + 22719u);
    }
    return out;
}

struct Type1 {
    QByteArray name = "KVTest";
    bool standardEncoding = false;
    std::map<int, QByteArray> encoding;
    std::vector<std::pair<QByteArray, QByteArray>> glyphs; // name, charstring text
    std::vector<QByteArray> subrs;                         // charstring texts
    QByteArray clearExtra, privateExtra;
    enum Form { Binary, Hex, Pfb } form = Binary;
    int lenIV = 4;
};

// The standard flex and hint replacement subroutines, then two hint sets
// and a piece of path.
std::vector<QByteArray> standardSubrs()
{
    return {"3 0 callothersubr pop pop setcurrentpoint return",
            "0 1 callothersubr return",
            "0 2 callothersubr return",
            "return",
            "1 3 callothersubr pop callsubr return",
            "0 60 hstem 80 90 vstem return",
            "640 60 hstem 520 90 vstem return",
            "0 120 rlineto return"};
}

// A font of shapes that use every construct the rewrite has to carry over.
Type1 testFont()
{
    Type1 f;
    f.subrs = standardSubrs();
    f.encoding = {{32, "space"}, {65, "A"},  {66, "B"},       {68, "D"},      {69, "E"},      {70, "F"},
                  {79, "O"},     {100, "d"}, {193, "Aacute"}, {194, "acute"}, {201, "Aacute"}};
    f.glyphs = {
        {".notdef", "0 500 hsbw endchar"},
        {"space", "0 250 hsbw endchar"},
        // Lines and stems.
        {"A", "20 640 hsbw 0 60 hstem 0 90 vstem 540 90 vstem 0 0 rmoveto 300 700 rlineto 300 -700 rlineto "
              "-100 0 rlineto -200 480 rlineto -200 -480 rlineto closepath 200 200 rmoveto 200 0 rlineto "
              "0 60 rlineto -200 0 rlineto closepath endchar"},
        // Curves of every form, and hints replaced half way.
        {"O", "40 720 hsbw 5 4 callsubr 0 350 rmoveto 0 200 150 150 170 0 rrcurveto 170 0 150 -150 0 -200 "
              "rrcurveto 6 4 callsubr -200 -150 -150 -170 vhcurveto -170 -150 150 200 hvcurveto "
              "closepath 90 0 rmoveto 0 150 60 90 80 0 rrcurveto 80 0 60 -90 0 -150 rrcurveto "
              "0 -150 -60 -90 -80 0 rrcurveto -80 0 -60 90 0 150 rrcurveto closepath endchar"},
        // Flex, through the standard subroutines.
        {"B", "30 640 hsbw 0 0 rmoveto 0 700 rlineto 200 0 rlineto 1 callsubr 100 0 rmoveto 2 callsubr "
              "-50 -10 rmoveto 2 callsubr 25 -10 rmoveto 2 callsubr 25 0 rmoveto 2 callsubr 25 0 rmoveto "
              "2 callsubr 25 10 rmoveto 2 callsubr 50 10 rmoveto 2 callsubr 50 460 700 0 callsubr "
              "0 -700 rlineto closepath endchar"},
        // Fractions from div, a side bearing point off the baseline (sbw),
        // three-stem hints and a subroutine that draws.
        {"d", "50 560 hsbw 0 0 rmoveto 1000 3 div 0 rlineto 0 500 rlineto 7 callsubr -1000 3 div 0 rlineto "
              "closepath endchar"},
        {"E", "60 0 600 0 sbw 0 80 300 80 620 80 hstem3 0 100 200 100 400 100 vstem3 0 -60 rmoveto "
              "480 0 rlineto 0 80 rlineto -380 0 rlineto 0 230 rlineto 300 0 rlineto 0 80 rlineto -300 0 rlineto "
              "0 230 rlineto 380 0 rlineto 0 80 rlineto -480 0 rlineto closepath dotsection endchar"},
        {"F", "60 560 hsbw 0 0 rmoveto 100 hlineto 320 vlineto 250 hlineto 80 vlineto -250 hlineto 220 vlineto "
              "300 hlineto 80 vlineto -400 hlineto closepath endchar"},
        {"D", "40 680 hsbw 0 0 rmoveto 250 0 rlineto 200 0 150 150 0 200 rrcurveto 0 200 -150 150 -200 0 "
              "rrcurveto -250 0 rlineto closepath 100 100 rmoveto 0 500 rlineto 150 0 rlineto 120 0 100 -100 "
              "0 -150 rrcurveto 0 -150 -100 -100 -120 0 rrcurveto closepath endchar"},
        // An accented letter made of two others (the accent's side bearing is 100).
        {"acute", "100 300 hsbw 0 560 rmoveto 100 150 rlineto 50 -25 rlineto -110 -125 rlineto closepath "
                  "endchar"},
        {"Aacute", "20 640 hsbw 100 220 150 65 194 seac"},
    };
    return f;
}

QByteArray type1Program(const Type1& f)
{
    QByteArray clear = "%!PS-AdobeFont-1.0: " + f.name +
                       " 001.000\n"
                       "%%Title: " +
                       f.name +
                       "\n"
                       "FontDirectory/" +
                       f.name + " known{/" + f.name +
                       " findfont dup/UniqueID known{dup\n"
                       "/UniqueID get 4999999 eq exch/FontType get 1 eq and}{pop false}ifelse\n"
                       "{save true}{false}ifelse}{false}ifelse\n"
                       "11 dict begin\n/FontType 1 def\n/FontMatrix [0.001 0 0 0.001 0 0 ]readonly def\n"
                       "/FontName /" +
                       f.name +
                       " def\n/FontBBox {-20 -200 1000 900 }readonly def\n"
                       "/PaintType 0 def\n/FontInfo 4 dict dup begin\n/version (001.000) readonly def\n"
                       "/Notice (Made for a test \\050of compression\\051.) readonly def\n"
                       "/FullName (Kivora Test) readonly def\n/ItalicAngle 0 def\nend readonly def\n";
    if (f.standardEncoding) {
        clear += "/Encoding StandardEncoding def\n";
    } else {
        clear += "/Encoding 256 array\n0 1 255 {1 index exch /.notdef put} for\n";
        for (const auto& [code, name] : f.encoding)
            clear += "dup " + QByteArray::number(code) + " /" + name + " put\n";
        clear += "readonly def\n";
    }
    clear += f.clearExtra + "currentdict end\ncurrentfile eexec\n";

    const auto cs = [&](const QByteArray& text) {
        const QByteArray plain = charString(text);
        return f.lenIV < 0 ? plain : encrypt(plain, 4330, f.lenIV);
    };
    QByteArray priv = "dup /Private 10 dict dup begin\n/RD{string currentfile exch readstring pop}executeonly def\n"
                      "/ND{noaccess def}executeonly def\n/NP{noaccess put}executeonly def\n"
                      "/BlueValues [-20 0 500 520 700 720 ] def\n/OtherBlues [-220 -200 ] def\n"
                      "/BlueScale 0.04379 def\n/StdHW [60 ] def\n/StdVW [90 ] def\n/StemSnapH [60 80 ] def\n"
                      "/ForceBold false def\n/MinFeature{16 16}def\n/password 5839 def\n";
    if (f.lenIV != 4)
        priv += "/lenIV " + QByteArray::number(f.lenIV) + " def\n";
    priv += f.privateExtra;
    priv += "/Subrs " + QByteArray::number(qsizetype(f.subrs.size())) + " array\n";
    for (size_t i = 0; i < f.subrs.size(); ++i) {
        const QByteArray data = cs(f.subrs[i]);
        priv +=
            "dup " + QByteArray::number(qsizetype(i)) + " " + QByteArray::number(data.size()) + " RD " + data + " NP\n";
    }
    priv += "ND\n2 index /CharStrings " + QByteArray::number(qsizetype(f.glyphs.size())) + " dict dup begin\n";
    for (const auto& [name, text] : f.glyphs) {
        const QByteArray data = cs(text);
        priv += "/" + name + " " + QByteArray::number(data.size()) + " RD " + data + " ND\n";
    }
    priv += "end\nend\nreadonly put\nnoaccess put\ndup/FontName get exch definefont pop\n"
            "mark currentfile closefile\n";
    const QByteArray encrypted = encrypt(priv, 55665, 4);
    QByteArray trailer;
    for (int i = 0; i < 8; ++i)
        trailer += QByteArray(64, '0') + "\n";
    trailer += "cleartomark\n";

    if (f.form == Type1::Hex) {
        const QByteArray hex = encrypted.toHex();
        QByteArray lines;
        for (qsizetype i = 0; i < hex.size(); i += 64)
            lines += hex.mid(i, 64) + "\n";
        return clear + lines + trailer;
    }
    if (f.form == Type1::Pfb) {
        const auto segment = [](int type, const QByteArray& data) {
            QByteArray s;
            s += char(0x80);
            s += char(type);
            const quint32 n = quint32(data.size());
            for (int k = 0; k < 4; ++k)
                s += char((n >> (8 * k)) & 0xFF);
            return s + data;
        };
        return segment(1, clear) + segment(2, encrypted) + segment(1, trailer) + QByteArray("\x80\x03", 2);
    }
    return clear + encrypted + trailer;
}

// ---------------------------------------------------------------------------
// PDFs written object by object

using fixtures::RawPdf;

// The pages the documents below are made of.
RawPdf fontPdf() { return RawPdf("1.4", "0 0 500 300"); }

// A page showing `text` in the Type 1 font (no /Encoding: the program's own).
QByteArray type1Pdf(const Type1& font, const QByteArray& text)
{
    RawPdf pdf = fontPdf();
    const QByteArray program = type1Program(font);
    const int file = pdf.addStream("/Length1 " + QByteArray::number(program.indexOf("eexec") + 6) + " /Length2 " +
                                       QByteArray::number(program.size()) + " /Length3 0",
                                   program);
    const int fd = pdf.add("<< /Type /FontDescriptor /FontName /" + font.name +
                           " /Flags 4 /FontBBox [-20 -200 1000 900] /ItalicAngle 0 /Ascent 900 /Descent -200 "
                           "/CapHeight 700 /StemV 90 /FontFile " +
                           QByteArray::number(file) + " 0 R >>");
    // Widths as the glyphs give them (code -> advance).
    std::map<int, int> widths;
    for (const auto& [code, name] : font.encoding)
        for (const auto& [gname, cs] : font.glyphs)
            if (gname == name) {
                const QList<QByteArray> w = cs.simplified().split(' ');
                widths[code] = w[1] == "0" && w.size() > 3 && w[4] == "sbw" ? w[2].toInt() : w[1].toInt();
            }
    QByteArray ws;
    for (int c = 32; c <= 255; ++c)
        ws += QByteArray::number(widths.count(c) ? widths[c] : 500) + " ";
    const int fontNum =
        pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /" + font.name + " /FirstChar 32 /LastChar 255 /Widths [" +
                ws + "] /FontDescriptor " + QByteArray::number(fd) + " 0 R >>");
    QByteArray escaped;
    for (char c : text) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    const QByteArray content =
        "BT /F1 40 Tf 20 200 Td (" + escaped + ") Tj 0 -90 Td 0.6 g 1 Tr (" + escaped + ") Tj ET";
    return pdf.build({{content, "<< /Font << /F1 " + QByteArray::number(fontNum) + " 0 R >> >>"}});
}

// ---------------------------------------------------------------------------
// A whole TrueType font embedded

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Glyph ids of the characters, from the font's Unicode map.
QList<unsigned> glyphIds(const QByteArray& font, const QString& text)
{
    QList<unsigned> ids;
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) == 0 && FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(font.constData()),
                                                          FT_Long(font.size()), 0, &face) == 0) {
        for (const uint u : text.toUcs4())
            ids << FT_Get_Char_Index(face, u);
        FT_Done_Face(face);
    }
    if (lib)
        FT_Done_FreeType(lib);
    return ids;
}

enum class Embedding { Simple, Cid };

struct TrueTypeDoc {
    Embedding embedding = Embedding::Simple;
    QString text;
    bool viaForm = false; // the text is shown by a form drawn with the page's font
    bool field = false;   // a text field whose default font is the same font
    bool pattern = false; // a pattern shows text with no font of its own
    bool pdfA = false;    // metadata claiming PDF/A-1b
};

QByteArray trueTypePdf(const TrueTypeDoc& d)
{
    const QByteArray program = tools::readFile(kDejaVu);
    RawPdf pdf = fontPdf();
    const int file = pdf.addStream("/Length1 " + QByteArray::number(program.size()), program);
    const int fd = pdf.add("<< /Type /FontDescriptor /FontName /DejaVuSans /Flags 32 /FontBBox [-1021 -463 1793 1232] "
                           "/ItalicAngle 0 /Ascent 928 /Descent -236 /CapHeight 729 /StemV 80 /FontFile2 " +
                           QByteArray::number(file) + " 0 R >>");
    // The form shows letters the page does not.
    const QString formText = QString::fromUtf8("QXZ ÇĞ");
    const QString all = d.text + formText;
    int font = 0;
    std::function<QByteArray(const QString&)> operand;
    if (d.embedding == Embedding::Simple) {
        font = pdf.add("<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSans /Encoding /WinAnsiEncoding "
                       "/FirstChar 32 /LastChar 255 /Widths [" +
                       QByteArray(" 600").repeated(224) + "] /FontDescriptor " + QByteArray::number(fd) + " 0 R >>");
        operand = [](const QString& t) {
            QByteArray escaped;
            for (char c : t.toLatin1()) {
                if (c == '(' || c == ')' || c == '\\')
                    escaped += '\\';
                escaped += c;
            }
            return "(" + escaped + ")";
        };
    } else {
        const QList<unsigned> ids = glyphIds(program, all);
        const QList<uint> chars = all.toUcs4();
        QByteArray map;
        std::map<uint, unsigned> gidOf;
        for (int i = 0; i < ids.size(); ++i) {
            gidOf[chars[i]] = ids[i];
            map += "<" + QByteArray::number(ids[i], 16).rightJustified(4, '0') + "> <" +
                   QByteArray::number(chars[i], 16).rightJustified(4, '0') + ">\n";
        }
        operand = [gidOf](const QString& t) {
            QByteArray hex;
            for (uint c : t.toUcs4())
                hex += QByteArray::number(gidOf.at(c), 16).rightJustified(4, '0');
            return "<" + hex + ">";
        };
        const QByteArray cmap = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                                "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                                "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                                "1 begincodespacerange <0000> <FFFF> endcodespacerange\n" +
                                QByteArray::number(ids.size()) + " beginbfchar\n" + map +
                                "endbfchar\nendcmap CMapName currentdict /CMap defineresource pop end end";
        const int toUnicode = pdf.addStream({}, cmap);
        const int cid = pdf.add("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /DejaVuSans /CIDSystemInfo "
                                "<< /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /DW 600 "
                                "/CIDToGIDMap /Identity /FontDescriptor " +
                                QByteArray::number(fd) + " 0 R >>");
        font = pdf.add("<< /Type /Font /Subtype /Type0 /BaseFont /DejaVuSans /Encoding /Identity-H "
                       "/DescendantFonts [" +
                       QByteArray::number(cid) + " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>");
    }
    const QByteArray shown = operand(d.text);
    const QByteArray fontRef = QByteArray::number(font) + " 0 R";
    QByteArray resources = "<< /Font << /F1 " + fontRef + " >>";
    QByteArray content = "BT /F1 24 Tf 20 200 Td " + shown + " Tj ET\n";
    if (d.viaForm) {
        const int form = pdf.addStream("/Type /XObject /Subtype /Form /BBox [0 0 500 300] /Resources << >>",
                                       "BT 20 120 Td " + operand(formText) + " Tj ET");
        resources += " /XObject << /Fm1 " + QByteArray::number(form) + " 0 R >>";
        content += "BT /F1 18 Tf ET /Fm1 Do\n";
    }
    if (d.pattern) {
        const int pattern = pdf.addStream("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 200 40] /XStep 200 "
                                          "/YStep 40 /Resources << /Font << /F1 " +
                                              fontRef + " >> >>",
                                          "BT 0 10 Td " + shown + " Tj ET");
        resources += " /Pattern << /P1 " + QByteArray::number(pattern) + " 0 R >>";
        content += "/Pattern cs /P1 scn 0 0 500 60 re f\n";
    }
    resources += " >>";
    QByteArray catalog;
    if (d.field) {
        const int ap = pdf.addStream("/Type /XObject /Subtype /Form /BBox [0 0 200 30] /Resources " + resources,
                                     "/Tx BMC BT /F1 12 Tf 2 10 Td (Ad) Tj ET EMC");
        const int widget = pdf.add("<< /Type /Annot /Subtype /Widget /FT /Tx /T (ad) /V (Ad) /Rect [20 20 220 50] "
                                   "/DA (/F1 12 Tf 0 g) /AP << /N " +
                                   QByteArray::number(ap) + " 0 R >> >>");
        catalog = "/AcroForm << /Fields [" + QByteArray::number(widget) + " 0 R] /DR << /Font << /F1 " + fontRef +
                  " >> >> /DA (/F1 12 Tf 0 g) >>";
        return pdf.build({{content, resources}}, "/Annots [" + QByteArray::number(widget) + " 0 R]", catalog);
    }
    if (d.pdfA) {
        const QByteArray xmp = "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                               "rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"><pdfaid:part>1"
                               "</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance></rdf:Description>"
                               "</rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
        catalog += " /Metadata " + QByteArray::number(pdf.addStream("/Type /Metadata /Subtype /XML", xmp)) + " 0 R";
    }
    return pdf.build({{content, resources}}, {}, catalog);
}

// The lengths of the TrueType programs in the file, decoded.
QList<int> trueTypeLengths(const QString& pdf)
{
    const auto r = tools::run("qpdf", {"--qdf", "--object-streams=disable", pdf, "-"});
    QList<int> lengths;
    const QRegularExpression length1("/Length1 (\\d+)");
    auto it = length1.globalMatch(QString::fromLatin1(r.out));
    while (it.hasNext())
        lengths << it.next().captured(1).toInt();
    return lengths;
}

// ---------------------------------------------------------------------------
// Judges

struct ListedFont {
    QString name, type;
    bool subset = false;
};

QList<ListedFont> listFonts(const QString& pdf)
{
    const auto r = tools::run("pdffonts", {pdf});
    QList<ListedFont> fonts;
    const QStringList lines = QString::fromUtf8(r.out).split('\n');
    if (r.exitCode != 0 || lines.size() < 2)
        return fonts;
    // Column widths from the dashes under the header.
    QList<int> widths;
    for (const QString& dashes : lines[1].split(' ', Qt::SkipEmptyParts))
        widths << int(dashes.size());
    for (int i = 2; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (l.trimmed().isEmpty() || widths.size() < 5)
            continue;
        ListedFont f;
        int at = 0;
        f.name = l.mid(at, widths[0]).trimmed();
        at += widths[0] + 1;
        f.type = l.mid(at, widths[1]).trimmed();
        at += widths[1] + 1 + widths[2] + 1 + widths[3] + 1;
        f.subset = l.mid(at, widths[4]).trimmed() == "yes";
        fonts << f;
    }
    return fonts;
}

QStringList fontTypes(const QString& pdf)
{
    QStringList types;
    for (const ListedFont& f : listFonts(pdf))
        types << f.type;
    return types;
}

// Every page at 150 dpi in grey, by poppler ("pdftoppm") or MuPDF's tool
// ("mutool").
QList<QImage> renderPages(const QString& tool, const QString& pdf, const QString& folder)
{
    QDir dir(folder);
    dir.mkpath(".");
    for (const QString& f : dir.entryList(QDir::Files))
        dir.remove(f);
    if (tool == "pdftoppm")
        tools::run("pdftoppm", {"-r", "150", "-gray", pdf, dir.filePath("p")});
    else
        tools::run("mutool", {"draw", "-q", "-r", "150", "-c", "gray", "-o", dir.filePath("p-%04d.pgm"), pdf});
    QList<QImage> pages;
    QStringList files = dir.entryList({"p-*.pgm"}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        pages << QImage(dir.filePath(f)).convertToFormat(QImage::Format_Grayscale8);
    return pages;
}

// Whether two files render alike: the same pages, and at most one pixel
// in 10 000 differing by more than 16 levels.
bool rendersAlike(const QString& a, const QString& b, const QString& work, QString* why)
{
    for (const QString tool : {"pdftoppm", "mutool"}) {
        const QList<QImage> pa = renderPages(tool, a, work + "/a"), pb = renderPages(tool, b, work + "/b");
        if (pa.isEmpty() || pa.size() != pb.size()) {
            *why = QStringLiteral("%1: %2 pages against %3").arg(tool).arg(pa.size()).arg(pb.size());
            return false;
        }
        for (int i = 0; i < pa.size(); ++i) {
            if (pa[i].size() != pb[i].size()) {
                *why = QStringLiteral("%1: page %2 sizes differ").arg(tool).arg(i + 1);
                return false;
            }
            qint64 off = 0;
            int worst = 0;
            for (int y = 0; y < pa[i].height(); ++y) {
                const uchar* p = pa[i].constScanLine(y);
                const uchar* q = pb[i].constScanLine(y);
                for (int x = 0; x < pa[i].width(); ++x) {
                    const int d = std::abs(int(p[x]) - int(q[x]));
                    worst = std::max(worst, d);
                    if (d > 16)
                        ++off;
                }
            }
            const qint64 pixels = qint64(pa[i].width()) * pa[i].height();
            if (off * 10000 > pixels) {
                *why = QStringLiteral("%1: page %2: %3 of %4 pixels differ (by up to %5)")
                           .arg(tool)
                           .arg(i + 1)
                           .arg(off)
                           .arg(pixels)
                           .arg(worst);
                return false;
            }
        }
    }
    return true;
}

QString extracted(const QString& pdf) { return QString::fromUtf8(tools::run("pdftotext", {pdf, "-"}).out); }

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void type1Converts_data();
    void type1Converts();
    void type1Refused_data();
    void type1Refused();
    void comparisonSeesChanges_data();
    void comparisonSeesChanges();
    void systemType1Fonts();
    void type1InDocument_data();
    void type1InDocument();
    void refusedFontStaysType1();
    void plainWriteKeepsType1();
    void pdfTeXCorpus_data();
    void pdfTeXCorpus();
    void trueTypeSubset_data();
    void trueTypeSubset();
    void fieldFontStaysWhole();
    void fontsKeepEveryGlyph_data();
    void fontsKeepEveryGlyph();
    void subsetsLoseOnlyTables_data();
    void subsetsLoseOnlyTables();
    void cidKeyedSubset();
    void ownTextFontIsCut();
    void wholeType1IsCut();

private:
    QTemporaryDir m_tmp;
    QTemporaryDir m_dir;
};

void TestFonts::initTestCase()
{
    QVERIFY(m_tmp.isValid() && m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
}

void TestFonts::type1Converts_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<int>("lenIV");
    QTest::newRow("binary, own encoding") << int(Type1::Binary) << false << 4;
    QTest::newRow("hex") << int(Type1::Hex) << false << 4;
    QTest::newRow("PFB segments") << int(Type1::Pfb) << false << 4;
    QTest::newRow("standard encoding") << int(Type1::Binary) << true << 4;
    QTest::newRow("charstrings not encrypted") << int(Type1::Binary) << false << -1;
    QTest::newRow("longer charstring prefix") << int(Type1::Binary) << false << 0;
}

void TestFonts::type1Converts()
{
    QFETCH(int, form);
    QFETCH(bool, standard);
    QFETCH(int, lenIV);
    Type1 f = testFont();
    f.form = Type1::Form(form);
    f.standardEncoding = standard;
    f.lenIV = lenIV;
    const QByteArray program = type1Program(f);
    const std::optional<QByteArray> cff = type1ToCff(program);
    QVERIFY(cff);
    QCOMPARE(cff->left(1), QByteArray("\x01", 1)); // CFF major version
    const GlyphComparison c = compareGlyphs(program, *cff);
    QVERIFY(c.loaded);
    QVERIFY(c.sameNames);
    QVERIFY(c.sameEncoding);
    QVERIFY(c.sameWidths);
    QVERIFY(c.sameOutlines);
    QVERIFY(cff->size() < program.size());
}

void TestFonts::type1Refused_data()
{
    QTest::addColumn<QByteArray>("clearExtra");
    QTest::addColumn<QByteArray>("privateExtra");
    QTest::addColumn<QByteArray>("glyph"); // replaces "F"
    QTest::newRow("multiple masters") << QByteArray("/BlendAxisTypes [/Weight ] def\n") << QByteArray() << QByteArray();
    QTest::newRow("an OtherSubr of the font's own")
        << QByteArray() << QByteArray()
        << QByteArray("60 560 hsbw 10 20 2 25 callothersubr pop pop rmoveto "
                      "100 hlineto 100 vlineto closepath endchar");
    QTest::newRow("vertical advance") << QByteArray() << QByteArray()
                                      << QByteArray("60 0 560 -1000 sbw 0 0 rmoveto 100 hlineto 100 vlineto "
                                                    "closepath endchar");
    QTest::newRow("charstring that underflows")
        << QByteArray() << QByteArray() << QByteArray("60 560 hsbw rlineto endchar");
    QTest::newRow("operands left over") << QByteArray() << QByteArray()
                                        << QByteArray("60 560 hsbw 0 0 0 rmoveto 100 hlineto closepath endchar");
    QTest::newRow("no endchar") << QByteArray() << QByteArray() << QByteArray("60 560 hsbw 0 0 rmoveto");
    QTest::newRow("flex with too few points")
        << QByteArray() << QByteArray()
        << QByteArray("60 560 hsbw 0 0 rmoveto 1 callsubr 10 0 rmoveto 2 callsubr 10 0 rmoveto 2 callsubr "
                      "50 30 0 0 callsubr endchar");
    QByteArray stems = "60 560 hsbw ";
    for (int i = 0; i < 97; ++i)
        stems += QByteArray::number(i * 8) + " 4 hstem ";
    QTest::newRow("more hints than Type 2 allows")
        << QByteArray() << QByteArray() << stems + "0 0 rmoveto 100 hlineto 100 vlineto closepath endchar";
}

void TestFonts::type1Refused()
{
    QFETCH(QByteArray, clearExtra);
    QFETCH(QByteArray, privateExtra);
    QFETCH(QByteArray, glyph);
    Type1 f = testFont();
    f.clearExtra = clearExtra;
    f.privateExtra = privateExtra;
    if (!glyph.isEmpty())
        for (auto& g : f.glyphs)
            if (g.first == "F")
                g.second = glyph;
    QVERIFY(!type1ToCff(type1Program(f)));
}

void TestFonts::comparisonSeesChanges_data()
{
    QTest::addColumn<QByteArray>("glyph");  // "F" as changed
    QTest::addColumn<int>("code65");        // the glyph code 65 names, 0: as it was
    QTest::addColumn<QByteArray>("rename"); // "F" renamed to this
    QTest::addColumn<QString>("differs");   // which check must fail, "" none
    const QByteArray f = "60 560 hsbw 0 0 rmoveto 100 hlineto 320 vlineto 250 hlineto 80 vlineto -250 hlineto "
                         "220 vlineto 300 hlineto 80 vlineto -400 hlineto closepath endchar";
    QTest::newRow("same") << f << 0 << QByteArray() << "";
    QTest::newRow("a point moved") << QByteArray(f).replace("250 hlineto 80", "253 hlineto 80") << 0 << QByteArray()
                                   << "outlines";
    QTest::newRow("another advance") << QByteArray(f).replace("60 560 hsbw", "60 580 hsbw") << 0 << QByteArray()
                                     << "widths";
    QTest::newRow("another code") << f << 66 << QByteArray() << "encoding";
    QTest::newRow("another name") << f << 0 << QByteArray("Fnew") << "names";
}

void TestFonts::comparisonSeesChanges()
{
    QFETCH(QByteArray, glyph);
    QFETCH(int, code65);
    QFETCH(QByteArray, rename);
    QFETCH(QString, differs);
    const Type1 original = testFont();
    Type1 changed = original;
    for (auto& g : changed.glyphs)
        if (g.first == "F") {
            g.second = glyph;
            if (!rename.isEmpty())
                g.first = rename;
        }
    if (!rename.isEmpty())
        changed.encoding[70] = rename;
    if (code65)
        changed.encoding[65] = changed.encoding[code65];
    const std::optional<QByteArray> cff = type1ToCff(type1Program(changed));
    QVERIFY(cff);
    const GlyphComparison c = compareGlyphs(type1Program(original), *cff);
    QVERIFY(c.loaded);
    QCOMPARE(c.same(), differs.isEmpty());
    if (differs == "outlines")
        QVERIFY(!c.sameOutlines && c.sameWidths && c.sameNames);
    if (differs == "widths")
        QVERIFY(!c.sameWidths && c.sameNames);
    if (differs == "encoding")
        QVERIFY(!c.sameEncoding && c.sameNames);
    if (differs == "names")
        QVERIFY(!c.sameNames);
}

void TestFonts::systemType1Fonts()
{
    // Whole fonts from a real foundry, with every construct real fonts use.
    const QDir dir("/usr/share/fonts/type1/urw-base35");
    const QStringList files = dir.entryList({"*.t1"}, QDir::Files);
    if (files.isEmpty())
        QSKIP("the URW base 35 Type 1 fonts are not installed (fonts-urw-base35)");
    for (const QString& name : files) {
        const QByteArray program = tools::readFile(dir.filePath(name));
        const std::optional<QByteArray> cff = type1ToCff(program);
        QVERIFY2(cff, qPrintable(name));
        const GlyphComparison c = compareGlyphs(program, *cff);
        QVERIFY2(c.same(), qPrintable(QStringLiteral("%1: names %2 encoding %3 widths %4 outlines %5")
                                          .arg(name)
                                          .arg(c.sameNames)
                                          .arg(c.sameEncoding)
                                          .arg(c.sameWidths)
                                          .arg(c.sameOutlines)));
    }
}

void TestFonts::type1InDocument_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<int>("level");
    QTest::newRow("own encoding, balanced") << false << int(CompressLevel::balanced);
    QTest::newRow("standard encoding, high") << true << int(CompressLevel::high);
}

void TestFonts::type1InDocument()
{
    QFETCH(bool, standard);
    QFETCH(int, level);
    Type1 f = testFont();
    f.standardEncoding = standard;
    // Standard encoding: É is code 193 nowhere, so the accented letter is
    // shown only through the program's own encoding.
    const QByteArray shown = standard ? "ABOdEF D A" : "ABOdEF D \xc1\xc9 A";
    const QString in = m_dir.filePath("t1.pdf"), out = m_dir.filePath("t1-out.pdf");
    QVERIFY(tools::writeFile(in, type1Pdf(f, shown)));
    QCOMPARE(fontTypes(in), QStringList{"Type 1"});

    const CompressResult r = compress(in, CompressLevel(level), false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    QCOMPARE(fontTypes(out), QStringList{"Type 1C"});
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
    QCOMPARE(extracted(out), extracted(in));
    QVERIFY(extracted(in).contains(standard ? "ABOdEF D A" : QString::fromUtf8("ABOdEF D ÁÁ A")));
    QString why;
    QVERIFY2(rendersAlike(in, out, m_dir.filePath("render"), &why), qPrintable(why));
}

void TestFonts::refusedFontStaysType1()
{
    Type1 f = testFont();
    for (auto& g : f.glyphs)
        if (g.first == "F")
            g.second = "60 560 hsbw 10 20 2 25 callothersubr pop pop rmoveto 100 hlineto 100 vlineto closepath endchar";
    const QString in = m_dir.filePath("refused.pdf"), out = m_dir.filePath("refused-out.pdf");
    QVERIFY(tools::writeFile(in, type1Pdf(f, "ABOdEF")));
    compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QCOMPARE(fontTypes(out), QStringList{"Type 1"});
    QCOMPARE(extracted(out), extracted(in));
}

void TestFonts::plainWriteKeepsType1()
{
    // Saving is not compressing: the font program is written as it was.
    const QString in = m_dir.filePath("plain.pdf"), out = m_dir.filePath("plain-out.pdf");
    QVERIFY(tools::writeFile(in, type1Pdf(testFont(), "ABOdEF")));
    PDFOps::write(*load(in), out);
    QCOMPARE(fontTypes(out), QStringList{"Type 1"});
}

void TestFonts::pdfTeXCorpus_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("one font") << "001-trivial/minimal-document.pdf";
    QTest::newRow("four pages") << "004-pdflatex-4-pages/pdflatex-4-pages.pdf";
    QTest::newRow("outline") << "006-pdflatex-outline/pdflatex-outline.pdf";
    QTest::newRow("form") << "010-pdflatex-forms/pdflatex-forms.pdf";
    QTest::newRow("six fonts") << "026-latex-multicolumn/multicolumn.pdf";
}

void TestFonts::pdfTeXCorpus()
{
    QFETCH(QString, file);
    KIVORA_CORPUS_FILE(in, file);
    const QString out = m_dir.filePath("corpus-" + QFileInfo(file).fileName());
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    const QStringList before = fontTypes(in), after = fontTypes(out);
    QVERIFY(!before.isEmpty() && before.count("Type 1") == before.size());
    QCOMPARE(after.count("Type 1C"), before.size());
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
    QCOMPARE(extracted(out), extracted(in));
    QString why;
    QVERIFY2(rendersAlike(in, out, m_dir.filePath("render"), &why), qPrintable(why));
    // Most of a pdfTeX file is its fonts: at least a third goes.
    QVERIFY2(r.after * 3 < r.before * 2, qPrintable(QStringLiteral("%1 -> %2").arg(r.before).arg(r.after)));
}

void TestFonts::trueTypeSubset_data()
{
    QTest::addColumn<int>("embedding");
    QTest::addColumn<bool>("viaForm");
    const QString turkish = QString::fromUtf8("Sıkıştırma: ğüşöçİ ve 0123");
    QTest::addColumn<QString>("shownText");
    QTest::newRow("simple, WinAnsi") << int(Embedding::Simple) << false << QString::fromUtf8("Grüße, Çok güzel! 0123");
    QTest::newRow("Type 0, identity") << int(Embedding::Cid) << false << turkish;
    QTest::newRow("shown by a form with the page's font") << int(Embedding::Cid) << true << turkish;
}

void TestFonts::trueTypeSubset()
{
    QFETCH(int, embedding);
    QFETCH(bool, viaForm);
    QFETCH(QString, shownText);
    if (!QFile::exists(kDejaVu))
        QSKIP("DejaVu Sans is not installed (fonts-dejavu-core)");
    TrueTypeDoc d;
    d.embedding = Embedding(embedding);
    d.text = shownText;
    d.viaForm = viaForm;
    const QString in = m_dir.filePath("tt.pdf"), out = m_dir.filePath("tt-out.pdf");
    QVERIFY(tools::writeFile(in, trueTypePdf(d)));
    const QList<ListedFont> before = listFonts(in);
    QCOMPARE(before.size(), 1);
    QVERIFY(!before[0].subset);

    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    const QList<ListedFont> after = listFonts(out);
    QCOMPARE(after.size(), 1);
    QCOMPARE(after[0].type, before[0].type);
    QVERIFY(after[0].subset);
    QVERIFY(after[0].name.endsWith("+DejaVuSans"));
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
    QCOMPARE(extracted(out), extracted(in));
    QVERIFY(extracted(in).contains(shownText));
    QString why;
    QVERIFY2(rendersAlike(in, out, m_dir.filePath("render"), &why), qPrintable(why));
    // 740 KB of font for a line of text.
    qInfo("%lld -> %lld", r.before, r.after);
    QVERIFY2(r.after < 60000, qPrintable(QString::number(r.after)));
}

void TestFonts::fieldFontStaysWhole()
{
    // A field may be typed into with any letter of its font.
    if (!QFile::exists(kDejaVu))
        QSKIP("DejaVu Sans is not installed (fonts-dejavu-core)");
    TrueTypeDoc d;
    d.text = "Ad soyad";
    d.field = true;
    const QString in = m_dir.filePath("field.pdf"), out = m_dir.filePath("field-out.pdf");
    QVERIFY(tools::writeFile(in, trueTypePdf(d)));
    compress(in, CompressLevel::balanced, false, std::nullopt, out);
    const int whole = int(QFileInfo(kDejaVu).size());
    QCOMPARE(trueTypeLengths(out), QList<int>{whole});
    QVERIFY(!listFonts(out).value(0).subset);
    QCOMPARE(extracted(out), extracted(in));
}

void TestFonts::fontsKeepEveryGlyph_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pattern");
    QTest::addColumn<bool>("pdfA");
    QTest::addColumn<QString>("file");
    // A pattern showing text without choosing a font: which font that is
    // depends on whoever draws it, so no glyph of any font may go.
    QTest::newRow("textOfUnknownFontKeepsEveryGlyph") << QString("Desen") << true << false << QString("pattern");
    // PDF/A lists the glyphs of subset fonts in their descriptors: a font
    // cut down there would leave the file no longer what it claims.
    QTest::newRow("pdfAFontsKeepEveryGlyph") << QString("Arşiv") << false << true << QString("pdfa");
}

void TestFonts::fontsKeepEveryGlyph()
{
    // Fonts that must stay whole, whatever the pages show with them.
    if (!QFile::exists(kDejaVu))
        QSKIP("DejaVu Sans is not installed (fonts-dejavu-core)");
    QFETCH(QString, text);
    QFETCH(bool, pattern);
    QFETCH(bool, pdfA);
    QFETCH(QString, file);
    TrueTypeDoc d;
    d.embedding = Embedding::Cid;
    d.text = text;
    d.pattern = pattern;
    d.pdfA = pdfA;
    const QString in = m_dir.filePath(file + ".pdf"), out = m_dir.filePath(file + "-out.pdf");
    QVERIFY(tools::writeFile(in, trueTypePdf(d)));
    compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!listFonts(out).value(0).subset);
    QString why;
    QVERIFY2(rendersAlike(in, out, m_dir.filePath("render"), &why), qPrintable(why));
    QCOMPARE(extracted(out), extracted(in));
}

void TestFonts::subsetsLoseOnlyTables_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("LibreOffice") << "002-trivial-libre-office-writer/002-trivial-libre-office-writer.pdf";
    QTest::newRow("LibreOffice, link") << "016-libre-office-link/libre-office-link.pdf";
    QTest::newRow("right to left") << "015-arabic/habibi.pdf";
    QTest::newRow("pdfkit") << "022-pdfkit/pdfkit.pdf";
}

void TestFonts::subsetsLoseOnlyTables()
{
    // Fonts already cut down by their producer keep every glyph; what goes
    // are tables no reader draws with.
    QFETCH(QString, file);
    KIVORA_CORPUS_FILE(in, file);
    const QString out = m_dir.filePath("subset-" + QFileInfo(file).fileName());
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    QList<ListedFont> before = listFonts(in), after = listFonts(out);
    const auto byName = [](const ListedFont& a, const ListedFont& b) { return a.name < b.name; };
    std::sort(before.begin(), before.end(), byName);
    std::sort(after.begin(), after.end(), byName);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].name, before[i].name);
        QCOMPARE(after[i].type, before[i].type);
    }
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
    QCOMPARE(extracted(out), extracted(in));
    QString why;
    QVERIFY2(rendersAlike(in, out, m_dir.filePath("render"), &why), qPrintable(why));
}

void TestFonts::cidKeyedSubset()
{
    const std::optional<QByteArray> cff = type1ToCff(type1Program(testFont()));
    QVERIFY(cff);
    const std::set<unsigned> shown = cffGlyphsFor(*cff, {65, 66, 79}, {});
    QCOMPARE(shown.size(), size_t(4)); // A, B, O and .notdef
    const std::optional<QByteArray> cid = cffToCid(*cff, shown, "Adobe", "Identity", 0);
    QVERIFY(cid);
    QVERIFY(cid->size() < cff->size());
    QVERIFY(sameCidGlyphs(*cff, *cid, shown));
    // A glyph left out draws nothing under its CID.
    std::set<unsigned> more = shown;
    more.merge(cffGlyphsFor(*cff, {100}, {}));
    QVERIFY(!sameCidGlyphs(*cff, *cid, more));
    // An accented letter is made by name from others: not without names.
    QVERIFY(!cffToCid(*cff, cffGlyphsFor(*cff, {193}, {}), "Adobe", "Identity", 0));
}

void TestFonts::ownTextFontIsCut()
{
    // What this system draws text with (watermarks, recognised text, notes)
    // embeds its built-in font whole.
    const QString in = m_dir.filePath("own.pdf"), out = m_dir.filePath("own-out.pdf");
    {
        auto doc = PdfDocument::create();
        auto page = PdfPage::blank(QRectF(0, 0, 500, 300))
                        ->redrawn([](const PdfAnnotation&) { return false; },
                                  [](PdfCanvas& canvas) {
                                      canvas.setFillColor(Qt::black);
                                      canvas.showText(QString::fromUtf8("Gizli: ğüşıöçİ 42"), PdfCanvas::Font::Regular,
                                                      28, QTransform::fromTranslate(20, 200));
                                  });
        QVERIFY(page);
        doc->insertPage(page, 0);
        QVERIFY(doc->write(in));
    }
    const QList<ListedFont> before = listFonts(in);
    QCOMPARE(before.size(), 1);
    QVERIFY(!before[0].subset);
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    const QList<ListedFont> after = listFonts(out);
    QCOMPARE(after.size(), 1);
    QCOMPARE(after[0].type, before[0].type);
    QVERIFY(after[0].subset);
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
    QCOMPARE(extracted(out), extracted(in));
    QString why;
    QVERIFY2(rendersAlike(in, out, m_dir.filePath("render"), &why), qPrintable(why));
    // Of its 27 KB (deflated), the font keeps what the text draws.
    QVERIFY2(r.before - r.after > 20000, qPrintable(QStringLiteral("%1 -> %2").arg(r.before).arg(r.after)));
}

void TestFonts::wholeType1IsCut()
{
    // A whole Type 1 font becomes CFF, then loses the glyphs not shown; an
    // accented letter keeps the parts it is made of although neither is
    // shown on its own.
    Type1 f = testFont();
    for (int i = 0; i < 40; ++i) // glyphs nobody shows
        f.glyphs.emplace_back("unused" + QByteArray::number(i), "20 600 hsbw 0 0 rmoveto 500 0 rlineto 0 " +
                                                                    QByteArray::number(100 + 10 * i) +
                                                                    " rlineto -500 0 rlineto closepath endchar");
    const QString in = m_dir.filePath("whole.pdf"), out = m_dir.filePath("whole-out.pdf");
    QVERIFY(tools::writeFile(in, type1Pdf(f, "BOd \xc1")));
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    const QList<ListedFont> after = listFonts(out);
    QCOMPARE(after.size(), 1);
    QCOMPARE(after[0].type, QStringLiteral("Type 1C"));
    QVERIFY(after[0].subset);
    QCOMPARE(extracted(out), extracted(in));
    QString why;
    QVERIFY2(rendersAlike(in, out, m_dir.filePath("render"), &why), qPrintable(why));
}

QTEST_GUILESS_MAIN(TestFonts)
#include "tst_fonts.moc"
