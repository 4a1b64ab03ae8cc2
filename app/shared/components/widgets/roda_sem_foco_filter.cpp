#include "app/shared/components/widgets/roda_sem_foco_filter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace roda_sem_foco_filter {

// The combo box or spin box the widget is, or is part of (a spin box's line edit).
QWidget* campoDeValor(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return w;
        if (w->isWindow()) break;
    }
    return nullptr;
}

}  // namespace roda_sem_foco_filter

bool RodaSemFocoFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
    QWidget* campo = roda_sem_foco_filter::campoDeValor(static_cast<QWidget*>(watched));
    if (!campo || campo->hasFocus() || !campo->parentWidget()) return false;
    // The widgets under the field get the turn, nearest first, as if the field were not there
    // (a forwarded wheel event is not passed on by Qt itself), until one takes it: the page's
    // scroll area.
    const auto* roda = static_cast<QWheelEvent*>(event);
    for (QWidget* w = campo->parentWidget(); w; w = w->parentWidget()) {
        QWheelEvent repassado(w->mapFromGlobal(roda->globalPosition()), roda->globalPosition(), roda->pixelDelta(),
                              roda->angleDelta(), roda->buttons(), roda->modifiers(), roda->phase(), roda->inverted(),
                              roda->source());
        repassado.accept();
        if (QApplication::sendEvent(w, &repassado) && repassado.isAccepted()) break;
        if (w->isWindow()) break;
    }
    return true;
}
