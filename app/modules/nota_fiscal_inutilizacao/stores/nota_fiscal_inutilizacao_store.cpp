/*
 * Carries one numbering range between a stored record and an editing form. A store starts from
 * novo or fromDto, the setters change one field at a time and emit changed, and toDto copies the
 * fields back into a record. No value is checked on the way, so ranges and required fields are for
 * the caller to verify.
 */
#include "app/modules/nota_fiscal_inutilizacao/stores/nota_fiscal_inutilizacao_store.h"

std::unique_ptr<NotaFiscalInutilizacaoStore> NotaFiscalInutilizacaoStore::novo(const QString& idDispositivo) {
    auto store = std::make_unique<NotaFiscalInutilizacaoStore>();
    // Engages the optional with default fields. A store made by the constructor alone would hold
    // nullopt there, and toDto passes on whichever it finds.
    store->base_ = BaseDtoFields();
    store->idDispositivo_ = idDispositivo;
    return store;
}

std::unique_ptr<NotaFiscalInutilizacaoStore> NotaFiscalInutilizacaoStore::fromDto(const NotaFiscalInutilizacaoDto& record) {
    auto store = std::make_unique<NotaFiscalInutilizacaoStore>();
    store->base_ = record.base;
    store->numeracaoInicial_ = record.numeracaoInicial;
    store->numeracaoFinal_ = record.numeracaoFinal;
    store->modelo_ = record.modelo;
    store->serie_ = record.serie;
    store->justificativa_ = record.justificativa;
    store->dataInutilizacao_ = record.dataInutilizacao;
    store->dataRecebimento_ = record.dataRecebimento;
    store->autorizacao_ = record.autorizacao;
    store->idDispositivo_ = record.idDispositivo;
    return store;
}

// Emits even when the value is the same as before, as the other setters do, so a handler of
// changed must not set the field again unconditionally.
qint64 NotaFiscalInutilizacaoStore::setNumeracaoInicial(qint64 value) {
    numeracaoInicial_ = value;
    emit changed();
    return value;
}

qint64 NotaFiscalInutilizacaoStore::setNumeracaoFinal(qint64 value) {
    numeracaoFinal_ = value;
    emit changed();
    return value;
}

std::optional<EnumModelo> NotaFiscalInutilizacaoStore::setModelo(std::optional<EnumModelo> value) {
    modelo_ = value;
    emit changed();
    return value;
}

qint64 NotaFiscalInutilizacaoStore::setSerie(qint64 value) {
    serie_ = value;
    emit changed();
    return value;
}

QString NotaFiscalInutilizacaoStore::setJustificativa(const QString& value) {
    justificativa_ = value;
    emit changed();
    return value;
}

QDateTime NotaFiscalInutilizacaoStore::setDataInutilizacao(const QDateTime& value) {
    dataInutilizacao_ = value;
    emit changed();
    return value;
}

NotaFiscalInutilizacaoDto NotaFiscalInutilizacaoStore::toDto() const {
    NotaFiscalInutilizacaoDto record;
    record.base = base_;
    record.numeracaoInicial = numeracaoInicial_;
    record.numeracaoFinal = numeracaoFinal_;
    // With no model chosen the record carries NFCe, so a caller that needs an explicit choice has
    // to test modelo() first.
    record.modelo = modelo_.value_or(EnumModelo::NFCe);
    record.serie = serie_;
    record.justificativa = justificativa_;
    record.dataInutilizacao = dataInutilizacao_;
    // The receipt time and the authorization have no setter: they leave as fromDto brought them
    // in.
    record.dataRecebimento = dataRecebimento_;
    record.autorizacao = autorizacao_;
    record.idDispositivo = idDispositivo_;
    return record;
}
