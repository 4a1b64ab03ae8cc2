/*
 * Gives each filter kind its screen text, reads a stored integer back into a kind and translates
 * it to the sale kind to search for.
 */
#include "app/modules/relatorios/submodules/vendas/enums/enum_tipo_venda_filtro.h"

QString EnumTipoVendaFiltroHelper::descricao(EnumTipoVendaFiltro tipo) {
    switch (tipo) {
        case EnumTipoVendaFiltro::caixa: return QStringLiteral("Caixa");
        case EnumTipoVendaFiltro::delivery: return QStringLiteral("Delivery");
        case EnumTipoVendaFiltro::atendimento: return QStringLiteral("Atendimento");
        case EnumTipoVendaFiltro::qualquer: return QStringLiteral("Qualquer");
        case EnumTipoVendaFiltro::autoatendimento: return QStringLiteral("Autoatendimento");
    }
    // Reached only by an integer cast to a value outside the enumerators; the text is then empty.
    return {};
}

std::optional<EnumTipoVendaFiltro> EnumTipoVendaFiltroHelper::getByValue(std::optional<int> value) {
    // The bounds are the enumerators' own, 0 to 4, so 5, -1 or no value gives none; a new
    // enumerator has to raise the upper one.
    if (!value || *value < 0 || *value > 4) return std::nullopt;
    return static_cast<EnumTipoVendaFiltro>(*value);
}

std::optional<EnumTipoVenda> EnumTipoVendaFiltroHelper::tipoVenda(EnumTipoVendaFiltro tipo) {
    switch (tipo) {
        case EnumTipoVendaFiltro::caixa: return EnumTipoVenda::negociacao;
        case EnumTipoVendaFiltro::delivery: return EnumTipoVenda::delivery;
        case EnumTipoVendaFiltro::atendimento: return EnumTipoVenda::atendimento;
        case EnumTipoVendaFiltro::autoatendimento: return EnumTipoVenda::autoatendimento;
        case EnumTipoVendaFiltro::qualquer: return std::nullopt;
    }
    return std::nullopt;
}
