// The game's modal message box: a sheet of parchment in a wooden frame with
// one wooden "OK". Enter, Return and Escape close it as "OK" does. It runs a
// nested event loop, so every timer keeps ticking while it is open.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace mv {

class MessageBox : public QDialog {
public:
    MessageBox(const QString& text, QWidget* parent);

    QString text() const;
    QPushButton* okButton() const { return ok_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    QLabel* text_;
    QPushButton* ok_;
};

}  // namespace mv
