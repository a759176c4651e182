#pragma once

// The widgets of a tool panel, shared by the files that build, refresh and
// run it.

#include "Controls.h"
#include "FileList.h"
#include "ToolPanel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

class ElidedLabel;
class JobRows;
class SymbolView;

struct ToolPanel::Ui {
    // Document form
    ToolControls::Text* docTitle = nullptr;
    ToolControls::Text* docPages = nullptr;
    // Folder form
    ElidedLabel* folderPath = nullptr;
    QAbstractButton* folderButton = nullptr;
    QCheckBox* subfolders = nullptr;
    QLabel* folderCount = nullptr;
    // File list form
    FileList* fileList = nullptr;
    QAbstractButton* addButton = nullptr;
    QAbstractButton* clearButton = nullptr;
    QToolButton* sortButton = nullptr;
    // frame
    QLabel* error = nullptr;
    QScrollArea* jobsArea = nullptr;
    JobRows* jobRows = nullptr;
    QPushButton* secondary = nullptr;
    QPushButton* run = nullptr;
};
