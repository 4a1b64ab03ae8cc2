#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The delivery status the driver app reports for an order, stored by its integer value in
// venda.delivery_status_entrega_rovix.
enum class EnumStatusEntregaRovix { pendente = 0, aceito = 1, finalizado = 2, recusado = 3 };

namespace EnumStatusEntregaRovixHelper {
inline int value(EnumStatusEntregaRovix status) { return static_cast<int>(status); }
// The badge text.
QString descricao(EnumStatusEntregaRovix status);
// True for every status but finalizado.
inline bool naoFinalizado(EnumStatusEntregaRovix status) { return status != EnumStatusEntregaRovix::finalizado; }
// The badge's text and background colours; only finalizado is drawn on an opaque badge.
QColor foregroundColor(EnumStatusEntregaRovix status);
QColor backgroundColor(EnumStatusEntregaRovix status);
QString toString(EnumStatusEntregaRovix status);
std::optional<EnumStatusEntregaRovix> getByValue(std::optional<int> value);
}  // namespace EnumStatusEntregaRovixHelper
