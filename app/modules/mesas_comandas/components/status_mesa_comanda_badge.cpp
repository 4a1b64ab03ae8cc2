/*
 * Styles a label as a coloured pill whose text and background both come from the status helper,
 * with construction and later changes going through the same setter.
 */
#include "app/modules/mesas_comandas/components/status_mesa_comanda_badge.h"

#include <QColor>

StatusMesaComandaBadge::StatusMesaComandaBadge(EnumStatusMesaComanda status, QWidget* parent)
    : QLabel(parent), status_(status) {
    setObjectName(QStringLiteral("StatusMesaComandaBadge"));
    setAlignment(Qt::AlignCenter);
    // Twice the 12-pixel radius of the style sheet, which makes the ends half circles.
    setFixedHeight(24);
    setStatus(status);
}

void StatusMesaComandaBadge::setStatus(EnumStatusMesaComanda status) {
    status_ = status;
    const QColor fundo = QColor::fromRgba(EnumStatusMesaComandaHelper::cor(status));
    setText(EnumStatusMesaComandaHelper::descricao(status));
    // The sheet is rebuilt whole for each status; the colour's name carries no alpha, so the
    // background is opaque.
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 12px; padding: 0 10px;"
                                 " font-size: 13px; font-weight: bold; }")
                      .arg(fundo.name()));
}
