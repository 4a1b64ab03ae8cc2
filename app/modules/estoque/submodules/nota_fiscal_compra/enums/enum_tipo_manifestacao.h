#pragma once

#include <QString>

// The recipient's manifestation events the shop sends for an invoice known by its summary, each
// by its event code.
enum class EnumTipoManifestacao { confirmacaoOperacao = 210200, cienciaOperacao = 210210 };

namespace EnumTipoManifestacaoExtension {
// The event's tpEvento.
inline QString codigo(EnumTipoManifestacao tipo) { return QString::number(static_cast<int>(tipo)); }
// The event's descEvento, which the layout accepts only without accents.
inline QString descricao(EnumTipoManifestacao tipo) {
    return tipo == EnumTipoManifestacao::confirmacaoOperacao ? QStringLiteral("Confirmacao da Operacao")
                                                             : QStringLiteral("Ciencia da Operacao");
}
}  // namespace EnumTipoManifestacaoExtension
