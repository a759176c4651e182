/*
 * Turns the reported failures into the text the user sees. An error carries only a code and a
 * payload; the text is looked up when asked for, and what() goes through the virtual
 * description(), so derived errors need no override of their own.
 */
#include "OpError.h"

#include <QCoreApplication>

namespace PDFOps {

const char* Error::what() const noexcept
{
    // Kept in the object, since the returned pointer must outlive this call; the next what()
    // replaces it.
    m_what = description().toUtf8();
    return m_what.constData();
}

QString OpError::description() const
{
    switch (m_code) {
    case Code::Open:
        return QCoreApplication::translate("PDFOps", "“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.")
            .arg(m_payload);
    case Code::Locked:
        return QCoreApplication::translate("PDFOps",
                                           "“%1” parolalı. Önce parolasını kaldır ya da belgeyi açıp parolayı gir.")
            .arg(m_payload);
    case Code::Write:
        return QCoreApplication::translate("PDFOps", "“%1” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.")
            .arg(m_payload);
    case Code::BadRange:
        return QCoreApplication::translate("PDFOps", "Sayfa aralığı anlaşılamadı: “%1”. Örnek: 1-3, 5, 8-10")
            .arg(m_payload);
    case Code::Empty: return QCoreApplication::translate("PDFOps", "İşlenecek sayfa yok.");
    case Code::WrongPassword: return QCoreApplication::translate("PDFOps", "Parola yanlış.");
    case Code::NotLocked: return QCoreApplication::translate("PDFOps", "Bu belgede parola yok.");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace PDFOps
