#include "app/shared/components/widgets/foco_teclado_filter.h"

#include <QFocusEvent>
#include <QStyle>
#include <QWidget>

namespace foco_teclado_filter {

void marcar(QWidget* widget, bool teclado) {
    if (widget->property("focoTeclado").toBool() == teclado) return;
    widget->setProperty("focoTeclado", teclado);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

}  // namespace foco_teclado_filter

FocoTecladoFilter::FocoTecladoFilter(QWidget* widget) : QObject(widget) {}

void FocoTecladoFilter::acompanhar(QWidget* widget) { widget->installEventFilter(new FocoTecladoFilter(widget)); }

bool FocoTecladoFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusOut) {
        foco_teclado_filter::marcar(widget, false);
        return false;
    }
    // The reason alone cannot tell the focus Qt hands a screen that opens from a Tab press: only
    // the window's mark of a keyboard move, set while a Tab key is handled, can.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
    const bool porTecla = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::ShortcutFocusReason;
    foco_teclado_filter::marcar(widget, porTecla && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange));
    return false;
}
