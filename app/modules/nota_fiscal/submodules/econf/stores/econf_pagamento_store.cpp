/*
 * Writes to a payment line all pass through `definir`, which stores a value and emits `changed`
 * only when it differs from the current one. The authorisation code and the institution's CNPJ are
 * normalised before that comparison, so two spellings of one value count as no change. `toDto` and
 * `clone` go the other way: the fields are copied into a record, and the factory builds a second
 * store from it.
 */
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store.h"

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store_factory.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {
// Folds an empty text into nullopt, so "no value" has one form; otherwise a cleared field would
// differ from an absent one and emit `changed`.
std::optional<QString> econfTextoOuNada(const std::optional<QString>& texto) {
    if (!texto || texto->isEmpty()) return std::nullopt;
    return texto;
}
}  // namespace

void EconfPagamentoStore::setIdEconf(const QString& value) { definir(idEconf_, value); }
void EconfPagamentoStore::setIndicadorPagamento(EnumIndicadorPagamento value) { definir(indicadorPagamento_, value); }
void EconfPagamentoStore::setFormaPagamento(EnumFormaPagamento value) { definir(formaPagamento_, value); }
void EconfPagamentoStore::setValor(double value) { definir(valor_, value); }
void EconfPagamentoStore::setDataPagamento(const QDateTime& value) { definir(dataPagamento_, value); }
void EconfPagamentoStore::setBandeira(std::optional<EnumBandeiraCartao> value) { definir(bandeira_, value); }

void EconfPagamentoStore::setCodigoAutorizacao(const std::optional<QString>& value) {
    definir(codigoAutorizacao_, econfTextoOuNada(value));
}

void EconfPagamentoStore::setCnpjInstituicaoFinanceira(const std::optional<QString>& value) {
    // The mask goes first and the empty test second, so a text with nothing left after unmasking
    // also becomes nullopt.
    definir(cnpjInstituicaoFinanceira_,
            econfTextoOuNada(value ? std::optional<QString>(StringExtension::removerMaskCpfCnpj(*value)) : std::nullopt));
}

void EconfPagamentoStore::setPagador(const std::optional<QString>& cnpj, const std::optional<QString>& uf) {
    // The two fields are compared and announced one by one: a new CNPJ with a new UF emits
    // `changed` twice, the first time with the old UF still in place.
    definir(cnpjPagador_, cnpj);
    definir(ufPagador_, uf);
}

// A field added to the store has to be added here and in `EconfPagamentoStoreFactory::fromDto`, or
// `clone` drops it.
EconfPagamentoDto EconfPagamentoStore::toDto() const {
    EconfPagamentoDto dto;
    dto.base = base_;
    dto.idEconf = idEconf_;
    dto.indicadorPagamento = indicadorPagamento_;
    dto.formaPagamento = formaPagamento_;
    dto.valor = valor_;
    dto.dataPagamento = dataPagamento_;
    dto.cnpjPagador = cnpjPagador_;
    dto.ufPagador = ufPagador_;
    dto.cnpjInstituicaoFinanceira = cnpjInstituicaoFinanceira_;
    dto.bandeira = bandeira_;
    dto.codigoAutorizacao = codigoAutorizacao_;
    return dto;
}

// The copy is the record read back: every field copied once, in one place.
std::shared_ptr<EconfPagamentoStore> EconfPagamentoStore::clone() const { return EconfPagamentoStoreFactory::fromDto(toDto()); }
