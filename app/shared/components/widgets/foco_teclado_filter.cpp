#include "app/shared/components/widgets/foco_teclado_filter.h"

#include <QFocusEvent>
#include <QStyle>
#include <QWidget>

namespace {

void marcar(QWidget* widget, bool teclado) {
    if (widget->property("focoTeclado").toBool() == teclado) return;
    widget->setProperty("focoTeclado", teclado);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

}  // namespace

FocoTecladoFilter::FocoTecladoFilter(QWidget* widget) : QObject(widget) {}

void FocoTecladoFilter::acompanhar(QWidget* widget) { widget->installEventFilter(new FocoTecladoFilter(widget)); }

bool FocoTecladoFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
    // A menu or a dialog borrows the focus and gives it back with the same reason: the circle a
    // key drew comes back with it, so the keyboard user still sees where he is.
    const bool emprestimo = motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason;
    if (event->type() == QEvent::FocusOut) {
        devolver_ = emprestimo && widget->property("focoTeclado").toBool();
        marcar(widget, false);
        return false;
    }
    if (emprestimo) {
        marcar(widget, devolver_);
        devolver_ = false;
        return false;
    }
    devolver_ = false;
    // The reason alone cannot tell the focus Qt hands a screen that opens from a Tab press: only
    // the window's mark of a keyboard move, set while a Tab key is handled, can.
    const bool porTecla = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::ShortcutFocusReason;
    marcar(widget, porTecla && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange));
    return false;
}
