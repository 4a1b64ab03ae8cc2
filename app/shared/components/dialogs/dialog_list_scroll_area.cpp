/*
 * Puts a list in a frameless scroll area that also scrolls by dragging.
 */
#include "app/shared/components/dialogs/dialog_list_scroll_area.h"

#include <QFrame>
#include <QScrollArea>
#include <QScroller>
#include <QWidget>
#include <algorithm>

QScrollArea* dialogListScrollArea(QWidget* content, const QString& objectName, int alturaMaxima) {
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(objectName);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem->setWidget(content);
    // On the dialog's white card, not the window's grey.
    rolagem->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which turns the content's background filling on.
    content->setAutoFillBackground(false);
    // Rows needing 120 under a limit of 300 give 120; rows needing 900 give 300. The hint is read
    // once, so the rows must already be in `content`.
    rolagem->setMinimumHeight(std::min(content->sizeHint().height(), alturaMaxima));
    QScroller::grabGesture(rolagem->viewport(), QScroller::LeftMouseButtonGesture);
    return rolagem;
}
