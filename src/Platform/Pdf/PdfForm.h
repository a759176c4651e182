#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

// Where a link on a page leads.
struct PdfLink {
    QRectF bounds; // page space
    // The 0-based index of a page of the same document; -1 when the link
    // leads elsewhere (or nowhere).
    int page = -1;
    // Anything else as a URI, exactly as the file gives it ("https://...",
    // "mailto:..."); a launch or a link into another file becomes "file:"
    // plus its file name, a script "javascript:". Empty for a link to a
    // page, or one that leads nowhere.
    QString uri;
};

// One widget of a form field on a page.
struct PdfFormField {
    enum class Type { Unknown, PushButton, CheckBox, RadioButton, Text, ComboBox, ListBox, Signature };

    Type type = Type::Unknown;
    QString name;           // the field's full name ("kisi.ad")
    QRectF bounds;          // page space
    QString value;          // text, chosen item, or the state of a button
    bool on = false;        // check boxes and radio buttons: ticked
    QStringList options;    // choice fields: the items, as shown
    bool multiline = false; // text fields
    bool readOnly = false;
    int maxLength = 0;   // text fields: 0 when unlimited
    double fontSize = 0; // text fields: 0 for "fit the box"
    int widget = 0;      // identifies the widget on its page (the layer's own use)
};
