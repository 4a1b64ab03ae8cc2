/*
 * Gives a delivery status its badge text, badge colours and qualified name, and turns a stored
 * integer back into a status. The switches have no default: a value outside the enum yields a null
 * QString or an invalid QColor.
 */
#include "app/modules/pdv/submodules/venda/enums/enum_status_entrega_rovix.h"

namespace EnumStatusEntregaRovixHelper {

using S = EnumStatusEntregaRovix;

namespace {
QColor withOpacity(const char* rgb, double opacity) {
    QColor color(QString::fromLatin1(rgb));
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}
}  // namespace

QString descricao(EnumStatusEntregaRovix status) {
    switch (status) {
        case S::pendente: return QStringLiteral("Aguardando entregador");
        case S::aceito: return QStringLiteral("Aceito pelo entregador");
        case S::finalizado: return QStringLiteral("Finalizado");
        case S::recusado: return QStringLiteral("Recusado pelo entregador");
    }
    return QString();
}

QColor foregroundColor(EnumStatusEntregaRovix status) {
    switch (status) {
        case S::pendente: return QColor(QStringLiteral("#F9A825"));
        case S::aceito: return QColor(QStringLiteral("#2E7D32"));
        case S::finalizado: return QColor(QStringLiteral("#FFFFFF"));
        case S::recusado: return QColor(QStringLiteral("#C62828"));
    }
    return QColor();
}

QColor backgroundColor(EnumStatusEntregaRovix status) {
    switch (status) {
        case S::pendente: return withOpacity("#FFB300", 0.1);
        case S::aceito: return withOpacity("#43A047", 0.1);
        // A solid fill, since this status has white text; the others put a dark text colour on a
        // 10% tint.
        case S::finalizado: return QColor(QStringLiteral("#3F51B5"));
        case S::recusado: return withOpacity("#E53935", 0.1);
    }
    return QColor();
}

QString toString(EnumStatusEntregaRovix status) {
    switch (status) {
        case S::pendente: return QStringLiteral("EnumStatusEntregaRovix.pendente");
        case S::aceito: return QStringLiteral("EnumStatusEntregaRovix.aceito");
        case S::finalizado: return QStringLiteral("EnumStatusEntregaRovix.finalizado");
        case S::recusado: return QStringLiteral("EnumStatusEntregaRovix.recusado");
    }
    return QString();
}

std::optional<EnumStatusEntregaRovix> getByValue(std::optional<int> value) {
    // The range test must come before the cast, which would accept 4 and produce a status that no
    // switch handles. The upper bound is the value of recusado, so a member added after it needs a
    // new bound here.
    if (!value || *value < 0 || *value > 3) return std::nullopt;
    return static_cast<S>(*value);
}

}  // namespace EnumStatusEntregaRovixHelper
