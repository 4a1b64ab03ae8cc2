#include "app/modules/nota_fiscal/enums/enum_situacao_nota_fiscal.h"

namespace EnumSituacaoNotaFiscalHelper {

QString descricao(EnumSituacaoNotaFiscal situacao) {
    switch (situacao) {
    case EnumSituacaoNotaFiscal::naoEnviada: return QStringLiteral("Não enviada");
    case EnumSituacaoNotaFiscal::autorizada: return QStringLiteral("Autorizada");
    case EnumSituacaoNotaFiscal::denegada: return QStringLiteral("Denegada");
    case EnumSituacaoNotaFiscal::cancelada: return QStringLiteral("Cancelada");
    case EnumSituacaoNotaFiscal::loteEmProcessamento: return QStringLiteral("Lote em processamento");
    case EnumSituacaoNotaFiscal::indefinida: return QStringLiteral("Indefinida");
    }
    return {};
}

std::optional<EnumSituacaoNotaFiscal> getByValue(std::optional<qint64> value) {
    if (!value) return std::nullopt;
    for (const auto s : {EnumSituacaoNotaFiscal::naoEnviada, EnumSituacaoNotaFiscal::autorizada,
                         EnumSituacaoNotaFiscal::denegada, EnumSituacaoNotaFiscal::cancelada,
                         EnumSituacaoNotaFiscal::loteEmProcessamento, EnumSituacaoNotaFiscal::indefinida}) {
        if (static_cast<qint64>(s) == *value) return s;
    }
    return std::nullopt;
}

}  // namespace EnumSituacaoNotaFiscalHelper
