/*
 * Declares the factories that make window contents. The model and window types are only
 * forward-declared, so including this does not pull in the document headers; ToolKind and JobWork
 * come from the Workbench headers.
 */
#pragma once

#include "Workbench/ToolKind.h"
#include "Workbench/WindowRegistry.h"

#include <QString>
#include <QStringList>

#include <functional>

class DocModel;
class DocWindow;
class QDialog;
class QWidget;

// The contents of the application's windows, made for the registry.
namespace Contents {
QWidget* home();
QWidget* document(DocModel* model, DocWindow* window);
QDialog* tool(ToolKind kind, DocModel* model, const QStringList& files, std::function<void()> close);
QDialog* jobs(const QString& title, const QStringList& items, JobWork work, std::function<void()> close);
QDialog* signaturePad(DocModel* model, std::function<void()> close);
}
