/*
 * Hides a widget, or shows it only once it has a parent.
 */
#include "app/shared/components/widgets/visibilidade.h"

#include <QWidget>

void aplicarVisibilidade(QWidget* peca, bool visivel) {
    if (!visivel) {
        peca->hide();
    } else if (peca->parentWidget()) {
        if (peca->isHidden()) peca->show();
    } else {
        // Forgets an earlier explicit hide, which would otherwise keep the layout from showing the
        // piece.
        peca->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
}
