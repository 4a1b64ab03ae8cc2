#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <initializer_list>

#include "app/shared/components/widgets/load_widget.h"

// The caption of the waiting overlay shown over the whole of `pagina`: one that covers every
// pixel of it and lies on top of its other children, so a tap anywhere lands on the overlay,
// with its caption shown whole. Empty while no such overlay is shown.
inline QString legendaDaEspera(QWidget* pagina) {
    for (LoadWidget* overlay : pagina->findChildren<LoadWidget*>()) {
        if (!overlay->shown() || !overlay->isVisible()) continue;
        if (QRect(overlay->mapTo(pagina, QPoint(0, 0)), overlay->size()) != pagina->rect()) continue;
        const QRect r = pagina->rect();
        bool porCima = true;
        for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
            QWidget* tocado = pagina->childAt(p);
            porCima = porCima && (tocado == overlay || overlay->isAncestorOf(tocado));
        }
        if (!porCima) continue;
        // A caption cut short does not count as read.
        for (const QLabel* l : overlay->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty() && l->width() >= l->sizeHint().width()) return l->text();
    }
    return QString();
}
