#pragma once

#include <QWidget>

class PopScopeWidget;
class QFrame;
class QLabel;

// The waiting overlay a page puts over itself while it loads: a dimmed backdrop (clear when
// transparent) and a card with a spinner above the message or "Carregando...". While shown,
// the page cannot be left with the back key.
class LoadWidget : public QWidget {
    Q_OBJECT
public:
    // `message` is shown under the spinner when given (the overlay takes it).
    explicit LoadWidget(bool visible = false, QWidget* message = nullptr, bool transparent = false,
                        QWidget* parent = nullptr);

    void setShown(bool visible);
    bool shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCard();

    bool shown_;
    bool transparent_;
    PopScopeWidget* guard_;
    QFrame* card_;
};
