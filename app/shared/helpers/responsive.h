#pragma once

#include <QWidget>

class QStackedLayout;

// The width classes every responsive choice uses, in logical pixels.
enum class WidthClass { extraSmall, small, medium, large, extraLarge };

// extra small below 576, small below 768, medium below 992, large below 1200, else extra large.
WidthClass widthClassOf(double width);

// Shows one of up to four pieces by the width it is given. Missing pieces fall back to the
// next narrower one that exists; the extra-small piece is required and also serves "small".
class Responsive : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of the pieces; every one but extraSmall may be null.
    explicit Responsive(QWidget* extraSmall, QWidget* medium = nullptr, QWidget* large = nullptr,
                        QWidget* extraLarge = nullptr, QWidget* parent = nullptr);

    // The piece shown at that width.
    QWidget* pieceFor(double width) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* extraSmall_;
    QWidget* medium_;
    QWidget* large_;
    QWidget* extraLarge_;
    QStackedLayout* stack_;
};
