/*
 * Copies a coupon field by field between its record and its edit store, in both directions. The
 * way in fills a base part, which carries the record's identity, and a Campos value, then hands
 * both to the store; the way out reads the store's getters. Absent values are settled on the way
 * in, so a field added to the coupon has to be copied in both functions or it is lost on the first
 * edit.
 */
#include "app/modules/administrativo/catalogo_online/factories/catalogo_cupom_factory.h"

namespace CatalogoCupomFactory {

std::shared_ptr<CatalogoCupomStore> novoStore() {
    return std::make_shared<CatalogoCupomStore>(BaseStoreFields(), CatalogoCupomStore::Campos{});
}

std::shared_ptr<CatalogoCupomStore> fromDto(const CatalogoCupomDto& dto) {
    BaseStoreFields base;
    base.fromBaseDtoFields(dto.base);
    CatalogoCupomStore::Campos c;
    // A null QString is not the same as an empty one, so a missing code is made empty but not
    // null.
    c.codigoCupom = dto.codigoCupom.isNull() ? QStringLiteral("") : dto.codigoCupom;
    // Settled before the discount choice below, which tests it: a record without a kind is
    // therefore handled as free delivery there too.
    c.tipoAplicacaoCupom = dto.tipoAplicacaoCupom.value_or(EnumAplicacaoCupom::entregaGratis);
    // A free-delivery coupon is saved without a discount choice, which its row can only keep as
    // "not a percentage": it comes back without one, as it was saved.
    if (c.tipoAplicacaoCupom != EnumAplicacaoCupom::entregaGratis || dto.isDescontoPercentual)
        c.isDescontoPercentual = dto.isDescontoPercentual;
    c.valorDesconto = dto.valorDesconto;
    c.habilitarPrazoValidade = dto.habilitarPrazoValidade;
    c.dataInicioValidade = dto.dataInicioValidade;
    c.dataTerminoValidade = dto.dataTerminoValidade;
    c.habilitarValorMinimo = dto.habilitarValorMinimo;
    c.valorMinimo = dto.valorMinimo;
    c.habilitarLimiteUsoGeral = dto.habilitarLimiteUsoGeral;
    c.habilitarLimiteUsoCliente = dto.habilitarLimiteUsoCliente;
    // A 0 here may stand for an absent limit; whether the limit applies is kept apart, in its own
    // switch.
    c.limiteUsoGeral = dto.limiteUsoGeral.value_or(0);
    c.vezesUtilizado = dto.quantidadeUsoCupom.value_or(0);
    c.limiteUsoCliente = dto.limiteUsoCliente.value_or(0);
    c.descricaoCupom = dto.descricaoCupom;
    c.formasPagamentoCupom = dto.formasPagamentoCupom;
    return std::make_shared<CatalogoCupomStore>(std::move(base), std::move(c));
}

CatalogoCupomDto toDto(const CatalogoCupomStore& s) {
    CatalogoCupomDto dto;
    dto.base = s.base.toBaseDtoFields();
    dto.codigoCupom = s.codigoCupom();
    dto.tipoAplicacaoCupom = s.tipoAplicacaoCupom();
    // No choice becomes false. For a free-delivery coupon fromDto turns that false back into no
    // choice; for an order discount it stays false, an amount.
    dto.isDescontoPercentual = s.isDescontoPercentual().value_or(false);
    dto.valorDesconto = s.valorDesconto();
    dto.habilitarPrazoValidade = s.habilitarPrazoValidade();
    dto.dataInicioValidade = s.dataInicioValidade();
    dto.dataTerminoValidade = s.dataTerminoValidade();
    dto.habilitarValorMinimo = s.habilitarValorMinimo();
    dto.valorMinimo = s.valorMinimo();
    dto.habilitarLimiteUsoGeral = s.habilitarLimiteUsoGeral();
    dto.habilitarLimiteUsoCliente = s.habilitarLimiteUsoCliente();
    dto.limiteUsoGeral = s.limiteUsoGeral();
    dto.quantidadeUsoCupom = s.vezesUtilizado();
    dto.limiteUsoCliente = s.limiteUsoCliente();
    dto.descricaoCupom = s.descricaoCupom();
    dto.formasPagamentoCupom = s.formasPagamentoCupom();
    return dto;
}

}  // namespace CatalogoCupomFactory
