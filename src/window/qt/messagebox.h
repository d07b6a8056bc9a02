// The game's modal message box: a sheet of parchment in a wooden frame with
// one wooden "OK". Enter, Return and Escape close it as "OK" does. It runs a
// nested event loop, so every timer keeps ticking while it is open.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace mv {

class MessageBox : public QDialog {
public:
    MessageBox(const QString& text, QWidget* parent);

    QString text() const;
    QPushButton* okButton() const { return ok_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    // A key held down presses no answer (keyboard.h: a held key presses once).
    void keyPressEvent(QKeyEvent*) override;

private:
    QLabel* text_;
    QPushButton* ok_;
};

// The game's modal question: the same sheet with one wooden button per
// answer. Escape, or closing the box, gives the cancelling answer; timers
// keep ticking while it is open, as under the message box.
class QuestionBox : public QDialog {
public:
    QuestionBox(const QString& text, const QStringList& answers, int cancel, QWidget* parent);

    QString text() const;
    const std::vector<QPushButton*>& buttons() const { return buttons_; }
    // The answer chosen; the cancelling one until another is pressed.
    int answer() const { return answer_; }
    // Escape and closing the box: the cancelling answer.
    void reject() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    // A key held down presses no answer (keyboard.h: a held key presses once).
    void keyPressEvent(QKeyEvent*) override;

private:
    QLabel* text_;
    std::vector<QPushButton*> buttons_;
    int cancel_, answer_;
};

// The help sheet: the same parchment, large, with a text in Markdown that
// scrolls (the arrow keys, Page Up and Page Down, the wheel) and a wooden
// "Close". Escape closes it as "Close" does. It is modal to the game's
// window but opened without a nested loop: the game goes on beneath it.
class HelpBox : public QDialog {
public:
    HelpBox(const QString& markdown, QWidget* parent);

    void setMarkdown(const QString& markdown);
    QTextBrowser* page() const { return page_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    QTextBrowser* page_;
    QPushButton* close_;
};

}  // namespace mv
