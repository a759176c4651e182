#pragma once

#include "PdfTypes.h"

#include "Platform/Executor/OneThreadAtATime.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Access rights of an encrypted document, as bits of one integer.
namespace PdfAccess {
enum : unsigned {
    LowQualityPrinting = 1u << 0,
    HighQualityPrinting = 1u << 1,
    DocumentChanges = 1u << 2,
    DocumentAssembly = 1u << 3,
    ContentCopying = 1u << 4,
    ContentAccessibility = 1u << 5,
    Commenting = 1u << 6,
    FormFieldEntry = 1u << 7,
    All = 0xFFu,
};
// The PDF /P value that grants exactly these rights.
int toPdfPermissions(unsigned access);
}

// A pass over the document copy that is about to be written (image
// re-encoding, for one). Returns false to make the write fail.
class PdfWriteFilter {
public:
    virtual ~PdfWriteFilter() = default;
    virtual bool apply(PdfDocument& outgoing) = 0;
};

// How a document is written. A document written without a password is
// written without encryption, whatever the source had; with a password it is
// encrypted with AES-256.
struct PdfWriteOptions {
    std::optional<QString> userPassword;
    std::optional<QString> ownerPassword;
    std::optional<unsigned> access;                       // PdfAccess bits; all when absent
    std::vector<std::shared_ptr<PdfWriteFilter>> filters; // run in order
    // Objects packed into compressed object streams where that makes the
    // file smaller (not for encrypted files, nor PDF/A-1, which may not
    // have them).
    bool objectStreams = false;
};

// Document information entries.
struct PdfAttributes {
    QMap<QString, QString> entries; // "Title", "Author", "Subject", ...
    bool isEmpty() const { return entries.isEmpty(); }
};

// A PDF document: the stand-in for the platform's PDF document object.
//
// Pages are objects with an identity: page(i) gives the same object until the
// page is removed, and a removed page can be inserted again (here or in
// another document) with its annotations. Not thread-safe: one thread at a
// time (builds without NDEBUG stop at a second one); background work uses
// copy().
class PdfDocument : public std::enable_shared_from_this<PdfDocument> {
public:
    ~PdfDocument();

    static PdfDocumentPtr create();                      // new, empty
    static PdfDocumentPtr open(const QString& path);     // nullptr: not a readable PDF
    static PdfDocumentPtr open(const QByteArray& bytes); // nullptr: not a readable PDF

    // An independent copy with the same content and unlock state.
    PdfDocumentPtr copy() const;

    QString path() const; // empty when not from a file

    bool isLocked() const;                // needs a password before pages can be read
    bool isEncrypted() const;             // carries any encryption
    bool unlock(const QString& password); // true on success (also when not locked)
    QString password() const;             // what unlocked it, if anything
    // Whether `password` gives the right to take the encryption off: the
    // owner password, or the user password of a document that needs one to
    // open (an empty user password proves nothing). False for a document
    // without encryption. Changes nothing.
    bool checkPassword(const QString& password) const;

    int pageCount() const;
    PdfPagePtr page(int index) const;       // nullptr outside 0..count-1
    int indexOf(const PdfPage* page) const; // -1 when not in this document
    QList<PdfPagePtr> pages() const;

    // Moves `page` into this document at `index` (clamped to 0..count). A page
    // that belongs to another document is taken out of it first; its objects
    // are copied into this document and the page object keeps its identity.
    void insertPage(const PdfPagePtr& page, int index);
    // Takes the page out; it lives on as a free-standing page.
    PdfPagePtr removePage(int index);
    void exchangePages(int a, int b);
    // Puts `replacement` in place of the page at `index`, keeping the page's
    // place for everything that points at it (bookmarks, links, named
    // destinations). The old page object lives on free-standing with its old
    // content.
    bool replacePage(int index, const PdfPagePtr& replacement);

    // Appends copies of pages of `source` (in the given order) as one batch:
    // annotations and form fields come along, links between the copied
    // pages keep working, and links to pages left behind are dropped.
    // Returns the new pages.
    QList<PdfPagePtr> insertCopies(const PdfDocument& source, const QList<int>& indexes, int at = -1);
    // Free-standing copies of pages of `source`, copied as one batch (links
    // between them survive, as above).
    static QList<PdfPagePtr> copyPages(const PdfDocument& source, const QList<int>& indexes);
    // Moves several pages in at `index`, in order, as insertPage() does; pages
    // that come from one other document are copied as one batch.
    void insertPages(const QList<PdfPagePtr>& pages, int index);

    PdfAttributes attributes() const;
    void setAttributes(const PdfAttributes& attributes);

    // The text of every page, pages separated by a line break.
    QString text() const;

    // Runs every text the document holds about itself through `edit`: the
    // outline titles (the items keep their targets), the document
    // information entries and the text properties of the XMP metadata
    // packets (their character data and attribute values). Dates,
    // identifiers and XMP values that are not text (formats, languages,
    // conformance, thumbnails, schema descriptions) are left out. What
    // `edit` changes is written back (an XMP packet that is not well-formed
    // XML and in which `edit` changes anything is emptied). Returns how
    // many texts changed.
    int editMetadataTexts(const std::function<QString(const QString&)>& edit);

    // Writes the document (file or bytes). The document itself is not changed.
    bool write(const QString& path, const PdfWriteOptions& options = {}, QString* error = nullptr) const;
    std::optional<QByteArray> data(const PdfWriteOptions& options = {}, QString* error = nullptr) const;

    // --- for the layer's own use ---
    const mu::StorePtr& store() const { return m_store; }
    void adoptStore(mu::StorePtr store);

private:
    PdfDocument() = default;
    static PdfDocumentPtr fromStore(mu::StorePtr store);
    void loadPages();
    void detachAll();

    mu::StorePtr m_store;
    mutable std::vector<PdfPagePtr> m_pages;
    bool m_pagesLoaded = false;
    // One thread at a time, checked in builds without NDEBUG.
    mutable OneThreadAtATime m_use;
    friend class PdfPage;
};
