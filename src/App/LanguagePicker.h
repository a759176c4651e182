#pragma once

#include <QWidget>

class QComboBox;

// The interface-language row of the settings: a globe badge, "Dil /
// Language" and a pop-up of the system language and the eight offered
// languages. A change is stored at once and takes effect at the next start;
// the row offers to restart now.
class LanguagePicker : public QWidget {
    Q_OBJECT
public:
    explicit LanguagePicker(QWidget* parent = nullptr);
    QComboBox* picker() const { return m_combo; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void chosen(int index);

    QComboBox* m_combo;
    QString m_lang;
};
