/*
 * Puts the child in a layout without margins, so it fills the wrapper.
 */
#include "pkg_utils/layout/mobile_will_pop_widget.h"

#include <QVBoxLayout>

MobileWillPopWidget::MobileWillPopWidget(QWidget* child, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}
