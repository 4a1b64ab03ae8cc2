/*
 * Builds the frameless scroll area and measures the width its vertical bar takes.
 */
#include "app/shared/components/widgets/scroll_area.h"

#include <QScrollArea>
#include <QScrollBar>

QScrollArea* newScrollArea(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    if (content) scroll->setWidget(content);
    return scroll;
}

// Asks the size hint because a hidden bar's actual width may not be laid out.
int faixaDaBarraDeRolagem(const QScrollArea* area) { return area->verticalScrollBar()->sizeHint().width(); }
