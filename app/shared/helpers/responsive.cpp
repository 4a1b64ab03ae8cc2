/*
 * Turns a width into a class and shows the matching piece of a stacked layout. Resize events drive
 * the choice: the new width goes through pieceFor, and the stack changes page only when the answer
 * differs from the piece on show.
 */
#include "app/shared/helpers/responsive.h"

#include <QResizeEvent>
#include <QStackedLayout>
#include <initializer_list>

// The tests run upwards and each limit is exclusive, so 576 is already small and 1200 already
// extra large.
WidthClass widthClassOf(double width) {
    if (width < 576) return WidthClass::extraSmall;
    if (width < 768) return WidthClass::small;
    if (width < 992) return WidthClass::medium;
    if (width < 1200) return WidthClass::large;
    return WidthClass::extraLarge;
}

namespace responsive_widget {
QWidget* firstPresent(std::initializer_list<QWidget*> pieces) {
    for (QWidget* piece : pieces) {
        if (piece) return piece;
    }
    return nullptr;
}
}  // namespace responsive_widget

Responsive::Responsive(QWidget* extraSmall, QWidget* medium, QWidget* large,
                       QWidget* extraLarge, QWidget* parent)
    : QWidget(parent),
      extraSmall_(extraSmall),
      medium_(medium),
      large_(large),
      extraLarge_(extraLarge),
      stack_(new QStackedLayout(this)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    for (QWidget* piece : {extraSmall_, medium_, large_, extraLarge_}) {
        // Adding a piece to the layout makes it a child of this widget, which is how ownership
        // passes. Absent pieces are skipped and never become pages.
        if (piece) stack_->addWidget(piece);
    }
    // Provisional choice until the first resize event brings a real width.
    stack_->setCurrentWidget(extraSmall_);
}

QWidget* Responsive::pieceFor(double width) const {
    using responsive_widget::firstPresent;
    switch (widthClassOf(width)) {
        case WidthClass::extraSmall:
        case WidthClass::small:
            return extraSmall_;
        case WidthClass::medium:
            return firstPresent({medium_, extraSmall_});
        case WidthClass::large:
            return firstPresent({large_, medium_, extraSmall_});
        case WidthClass::extraLarge:
            return firstPresent({extraLarge_, large_, medium_, extraSmall_});
    }
    return extraSmall_;
}

void Responsive::resizeEvent(QResizeEvent* event) {
    QWidget* piece = pieceFor(event->size().width());
    // The stack accepts only widgets it holds; pieceFor meets that because it picks among the
    // pieces added in the constructor.
    if (stack_->currentWidget() != piece) stack_->setCurrentWidget(piece);
    QWidget::resizeEvent(event);
}
