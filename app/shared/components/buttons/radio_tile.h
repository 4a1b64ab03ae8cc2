#pragma once

#include <QWidget>

class QLabel;
class QRadioButton;

// A radio choice laid out as a row of a list: its mark, then its text wrapped to the row's
// width (a long text never runs out of a narrow dialog), and a click anywhere on the row
// chooses it. Group the rows by their radio().
class RadioTile : public QWidget {
    Q_OBJECT
public:
    explicit RadioTile(const QString& text, QWidget* parent = nullptr);

    QRadioButton* radio() const { return radio_; }
    QLabel* label() const { return label_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRadioButton* radio_;
    QLabel* label_;
};
