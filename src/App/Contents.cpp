/*
 * Builds the contents of each kind of window. Callers pass in the model and a close callback, and
 * the callback is moved or captured into the widget that will call it. The home, document, tool
 * and signature widgets are created without a parent, so whoever receives one must place or delete
 * it.
 */
#include "Contents.h"

#include "Document/DocModel.h"
#include "Document/DocView.h"
#include "Signatures/SignaturePad.h"
#include "Signatures/Signatures.h"
#include "Tools/Ui/HomeView.h"
#include "Tools/Ui/JobsWindowView.h"
#include "Tools/Ui/ToolWindow.h"
#include "UiKit/IconBadge.h"
#include "UiKit/Theme.h"
#include "Update/Core/Updater.h"
#include "Update/Ui/UpdateBanner.h"
#include "Workbench/WindowRegistry.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Contents {

QWidget* home()
{
    auto* view = new HomeView;
    // The update banner at the end of the title row.
    view->bannerSlot()->layout()->addWidget(new UpdateBanner(Updater::shared(), view->bannerSlot()));
    return view;
}

QWidget* document(DocModel* model, DocWindow*) { return new DocView(model); }

QDialog* tool(ToolKind kind, DocModel* model, const QStringList& files, std::function<void()> close)
{
    return new ToolWindow(kind, model, files, std::move(close));
}

QDialog* jobs(const QString& title, const QStringList& items, JobWork work, std::function<void()> close)
{
    return makeJobsWindow(title, items, std::move(work), std::move(close));
}

QDialog* signaturePad(DocModel* model, std::function<void()> close)
{
    auto* d = new QDialog;
    auto* layout = new QVBoxLayout(d);
    layout->setContentsMargins(0, 0, 0, 0);
    // The pad grows and shrinks with its saved signatures.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Guards the callback below: if the dialog is destroyed first, this reads null and reject() is
    // skipped.
    QPointer<QDialog> dialog(d);
    layout->addWidget(new SignaturePad(
        Signatures::shared(), model,
        [dialog, close] {
            // A caller's close replaces reject(), so the dialog then stays open unless that
            // function closes it.
            if (close)
                close();
            else if (dialog)
                dialog->reject();
        },
        d));
    return d;
}

} // namespace Contents
