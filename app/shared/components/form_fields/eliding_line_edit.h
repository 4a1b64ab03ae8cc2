#pragma once

#include <QLineEdit>

// The text box of a form's field. While nobody can type in it, a text too long for its room
// ends in "…" where the room ends (before the buttons drawn over the box) instead of being cut
// through a letter there; the box still holds the whole text, for its readers and a copy.
class ElidingLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ElidingLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    // What the box draws: its text, shortened with "…" when it is read-only and too long.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text is drawn: the box's contents less its text margins.
    QRect textRect() const;
    // Whether the box draws a shortened text; a selection, a hidden text or a typed one are
    // drawn as the box itself draws them.
    bool elides() const;
};
