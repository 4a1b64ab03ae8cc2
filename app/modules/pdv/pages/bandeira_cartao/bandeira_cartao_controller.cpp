/*
 * Builds the brand list from the EnumBandeiraCartao values and keeps its order and search
 * consistent: sorting and matching both go through chaveBandeira, so accents and case count in
 * neither.
 */
#include "app/modules/pdv/pages/bandeira_cartao/bandeira_cartao_controller.h"

#include <algorithm>

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {
QString chaveBandeira(const QString& texto) { return removerAcentos(texto).toLower(); }
}  // namespace

QList<BandeiraCartaoDto> BandeiraCartaoController::fetch() {
    QList<BandeiraCartaoDto> lista;
    for (EnumBandeiraCartao bandeira : EnumBandeiraCartaoHelper::values()) {
        BandeiraCartaoDto dto;
        dto.descricao = EnumBandeiraCartaoHelper::descricao(bandeira);
        dto.valor = EnumBandeiraCartaoHelper::value(bandeira);
        lista << dto;
    }
    sort(lista);
    return lista;
}

QList<BandeiraCartaoDto> BandeiraCartaoController::where(const QList<BandeiraCartaoDto>& records, const QString& text) const {
    // An empty text gives an empty query, which every description contains, so the whole list
    // comes back; a text of blanks only skips the accent removal.
    const QString consulta = text.trimmed().isEmpty() ? text.toLower() : chaveBandeira(text);
    QList<BandeiraCartaoDto> achados;
    for (const BandeiraCartaoDto& r : records)
        if (chaveBandeira(r.descricao).contains(consulta)) achados << r;
    return achados;
}

void BandeiraCartaoController::sort(QList<BandeiraCartaoDto>& records) const {
    // Stable, so brands whose keys are equal keep their incoming order.
    std::stable_sort(records.begin(), records.end(), [](const BandeiraCartaoDto& a, const BandeiraCartaoDto& b) {
        return chaveBandeira(a.descricao) < chaveBandeira(b.descricao);
    });
}
