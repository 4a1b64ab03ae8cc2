/*
 * Ties the three stages of an invoice's stock entry to their stored integers and Portuguese
 * labels, and turns an integer back into a stage. The labels, the list and the bounds of the
 * reverse lookup are written out by hand, so a new stage must be added to each of them.
 */
#pragma once

#include <QList>
#include <QString>
#include <optional>

// How far a purchase invoice's stock entry has gone, stored by its integer value.
enum class EnumSituacaoNotaFiscalCompra { aguardandoXml = 1, entradaPendente = 2, entradaRealizada = 3 };

namespace EnumSituacaoNotaFiscalCompraExtension {
inline int value(EnumSituacaoNotaFiscalCompra situacao) { return static_cast<int>(situacao); }
inline QString descricao(EnumSituacaoNotaFiscalCompra situacao) {
    switch (situacao) {
    case EnumSituacaoNotaFiscalCompra::aguardandoXml: return QStringLiteral("Aguardando XML");
    case EnumSituacaoNotaFiscalCompra::entradaPendente: return QStringLiteral("Entrada pendente");
    case EnumSituacaoNotaFiscalCompra::entradaRealizada: return QStringLiteral("Entrada realizada");
    }
    // Reached only by an integer cast to the enum that no member has, which gets a null label.
    return QString();
}
inline const QList<EnumSituacaoNotaFiscalCompra>& values() {
    static const QList<EnumSituacaoNotaFiscalCompra> todas{EnumSituacaoNotaFiscalCompra::aguardandoXml,
                                                           EnumSituacaoNotaFiscalCompra::entradaPendente,
                                                           EnumSituacaoNotaFiscalCompra::entradaRealizada};
    return todas;
}
// None for a value no member has, and for none.
inline std::optional<EnumSituacaoNotaFiscalCompra> getByValue(std::optional<int> value) {
    // The members run from 1 to 3 without a gap, so the bounds suffice: 2 gives entradaPendente, 0
    // and 4 give none.
    if (!value || *value < 1 || *value > 3) return std::nullopt;
    return static_cast<EnumSituacaoNotaFiscalCompra>(*value);
}
}  // namespace EnumSituacaoNotaFiscalCompraExtension
