#pragma once

#include "PdfTypes.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

extern "C" {
typedef struct pdf_obj pdf_obj;
}

struct PdfBorder {
    double width = 1.0;
    bool dashed = false;
    QVector<double> dashPattern;
};

// An annotation: the stand-in for the platform's PDF annotation.
//
// An annotation is an object with an identity: taken off its page and added
// again (undo), or carried to a new page, it is the same object. Bounds are in
// page space (PDF user space, y up).
class PdfAnnotation : public std::enable_shared_from_this<PdfAnnotation> {
public:
    enum class Kind {
        Text,
        FreeText,
        Highlight,
        Underline,
        StrikeOut,
        Square,
        Circle,
        Line,
        Ink,
        Stamp,
        Link,
        Widget,
        Popup,
        Other
    };

    virtual ~PdfAnnotation();

    // A new annotation of a standard kind, not yet on a page.
    static PdfAnnotationPtr create(Kind kind, const QRectF& bounds);

    Kind kind() const;
    QString subtype() const; // the /Subtype name ("Square", ...)
    PdfPagePtr page() const; // nullptr when on no page

    QRectF bounds() const;
    void setBounds(const QRectF& bounds);
    // Moves the annotation with everything that holds absolute positions
    // (quad points, ink, vertices, line ends, its pop-up).
    void translate(double dx, double dy);

    QColor color() const; // /C with /CA as alpha; invalid when none
    void setColor(const QColor& color);
    QColor interiorColor() const; // /IC; invalid when none
    void setInteriorColor(const QColor& color);
    PdfBorder border() const;
    void setBorder(const PdfBorder& border);
    QString contents() const;                   // null when it has none
    void setContents(const QString& text);      // a null string removes it
    QString richContents() const;               // /RC (string or stream); null when none
    void setRichContents(const QString& xhtml); // a null string removes it
    QString userName() const;                   // /T
    void setUserName(const QString& name);
    QString iconName() const; // /Name: a note's icon ("Comment", "Note", ...)
    void setIconName(const QString& name);
    double fontSize() const; // free text; 0 when unknown
    void setFontSize(double points);
    void setQuadPoints(const QList<QPolygonF>& quads); // page space, one quad per line
    QList<QPolygonF> quadPoints() const;
    bool isHidden() const; // /F hidden or no-view

    // Redraws the appearance stream after a change, where the layer knows how.
    virtual void updateAppearance();
    // Draws the appearance again from the annotation's properties, also for
    // notes and free text that came with the file: free text in the
    // layer's font (which has the Turkish letters MuPDF's Helvetica lacks),
    // wrapped into the bounds; other kinds as MuPDF draws them.
    void redraw();
    // The free text's colour from its default appearance (/DA); black when
    // it names none.
    QColor fontColor() const;
    // The padding of free text drawn by the layer, in points: left and right,
    // and top and bottom.
    static constexpr double freeTextPaddingX = 6;
    static constexpr double freeTextPaddingY = 4;
    // How far a line of free text may reach into the right padding before
    // it wraps: a box measured to its text stays wide enough for it when
    // its width comes back from the file a little narrower.
    static constexpr double freeTextSlack = 2;
    // The box free text needs at `size` points, padding included: lines
    // wrapped at `wrapWidth` (the width of the text, padding left out) and
    // at line breaks, as wide as the longest line, as high as the lines.
    static QSizeF freeTextSize(const QString& text, double size, double wrapWidth);
    // Free text: the box fitted to its text again (after the text changed),
    // its top left corner kept, lines wrapped at the wider of `wrapWidth`
    // and the box's present text width, and drawn again.
    void fitFreeText(double wrapWidth);
    // Free text: a new box and font size together, drawn again once.
    void setFreeTextLayout(const QRectF& bounds, double fontSize);

    // --- for the layer's own use ---
    const mu::StorePtr& store() const { return m_store; }
    pdf_obj* object() const { return m_obj; }
    void rebind(mu::StorePtr store, pdf_obj* obj);
    void setPage(const PdfPagePtr& page);
    static PdfAnnotationPtr wrap(mu::StorePtr store, pdf_obj* obj); // recognises the custom kinds
    // Sets a raw appearance: `content` drawn in the (0, 0, w, h) box that
    // maps onto the bounds; `resources` is a dictionary in the same store.
    void setAppearance(const QByteArray& content, pdf_obj* resources);
    // A link's destination (/Dest or a /GoTo action) names a page of its
    // own document; carried into another document the annotation leaves it
    // behind (so that nothing of that page is pulled along) and gets it back
    // once it returns there, e.g. on a redrawn page put in place of the old.
    void leaveDestination(mu::StorePtr home, pdf_obj* key, pdf_obj* value); // takes `value`
    void restoreDestination();
    // Draws the appearance that could not be drawn while the page was
    // outside any page tree.
    void updatePendingAppearance();

protected:
    // Raises the revision of the page it is on.
    void changed();
    // Free text is drawn wrapped into its box at its font size; where the
    // lines need more height than the box has, the box grows downwards
    // (its top edge kept), so that no line is cut off.
    void drawFreeText();
    void synthesise();
    bool hasBorder() const;
    PdfAnnotation() = default;
    void initNew(const char* subtype, const QRectF& bounds);
    bool m_ownAppearance = false; // the layer draws it, MuPDF must not
    bool m_synthesise = false;    // made here: let MuPDF draw it

private:
    void putRect(const QRectF& bounds); // /Rect and what follows it, nothing drawn
    void putFontSize(double points);    // /DA's size, nothing drawn
    mu::StorePtr m_store;
    pdf_obj* m_obj = nullptr;
    std::weak_ptr<PdfPage> m_page;
    mu::StorePtr m_destHome;          // where the left-behind destination lives
    pdf_obj* m_destKey = nullptr;     // PDF_NAME(Dest) or PDF_NAME(A)
    pdf_obj* m_destValue = nullptr;   // kept
    int m_appearanceNum = 0;          // the appearance stream setAppearance() made last
    bool m_appearancePending = false; // updateAppearance() could not run
    friend class PdfPage;
};

// An area the user marked for black-out. Recognised again after a reload by
// its user name.
class RedactionMark : public PdfAnnotation {
public:
    static std::shared_ptr<RedactionMark> create(const QRectF& rect);
    static constexpr const char* userNameValue = "Kivora-karartma";
    void updateAppearance() override;

private:
    friend class PdfAnnotation;
    RedactionMark() = default;
};

// A placed signature picture, stretched into its bounds.
class StampAnnotation : public PdfAnnotation {
public:
    static std::shared_ptr<StampAnnotation> create(const QImage& image, const QRectF& rect);
    static constexpr const char* userNameValue = "Kivora-imza";
    static constexpr const char* iconName = "KivoraImza";

    // The signature picture; read back from the appearance after a reload.
    QImage image() const;
    void updateAppearance() override;

private:
    friend class PdfAnnotation;
    StampAnnotation() = default;
    mutable QImage m_image;
    mutable bool m_imageLoaded = false;
};
