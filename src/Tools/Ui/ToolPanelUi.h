#pragma once

// The widgets of a tool panel, shared by the files that build, refresh and
// run it.

#include "Controls.h"
#include "FileList.h"
#include "ToolPanel.h"
#include "WatermarkPreview.h"

#include "Operations/Compress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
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
    // split
    ToolControls::Segmented* splitMode = nullptr;
    QLineEdit* ranges = nullptr;
    QLabel* rangesNote = nullptr;
    QSpinBox* everyN = nullptr;
    // compress
    QMap<PDFOps::CompressLevel, ToolControls::LevelRow*> levels;
    QCheckBox* gray = nullptr;
    // imagesToPDF
    QCheckBox* a4 = nullptr;
    // pdfToImages
    ToolControls::Segmented* imgFormat = nullptr;
    QComboBox* dpi = nullptr;
    // protect, unlock
    QLineEdit* pw1 = nullptr;
    QLineEdit* pw2 = nullptr;
    ToolControls::Text* mismatch = nullptr;
    QLineEdit* ownerPw = nullptr;
    QCheckBox* allowPrint = nullptr;
    QCheckBox* allowCopy = nullptr;
    // watermark
    QLineEdit* wmText = nullptr;
    QList<QAbstractButton*> presets;
    ToolControls::Slider* wmOpacity = nullptr;
    ToolControls::Slider* wmSize = nullptr;
    ToolControls::ColorWell* wmColor = nullptr;
    QCheckBox* wmDiagonal = nullptr;
    WatermarkPreview* preview = nullptr;
    // redactFind
    QMap<PDFOps::Pattern, QCheckBox*> patterns;
    QLineEdit* findText = nullptr;
    QLabel* foundLine = nullptr;
    // batch
    ToolControls::Segmented* batchOp = nullptr;
    QWidget* batchLevelRow = nullptr;
    QComboBox* batchLevel = nullptr;
    // frame
    QLabel* error = nullptr;
    QScrollArea* jobsArea = nullptr;
    JobRows* jobRows = nullptr;
    QPushButton* secondary = nullptr;
    QPushButton* run = nullptr;
};
