/*
 * Copies a created charge into the store, then lets its status and end-to-end identifier be
 * updated with a signal for real changes.
 */
#include "app/modules/integracoes/conta_digital/stores/conta_digital_cobranca_store.h"

ContaDigitalCobrancaStore::ContaDigitalCobrancaStore(const ContaDigitalCobrancaDto& dto, QObject* parent)
    : QObject(parent),
      idFatura_(dto.id),
      codigoExterno_(dto.codigoExterno),
      nomeFantasia_(dto.nomeFantasia),
      origem_(dto.origem),
      tipo_(dto.tipo),
      pixQrcode_(dto.pixQrcode),
      pixEndToEndId_(dto.pixEndToEndId),
      dataHoraCriado_(dto.criadoEm),
      instituicaoFinanceiraCnpj_(dto.instituicaoFinanceiraCnpj),
      instituicaoFinanceiraNome_(dto.instituicaoFinanceiraNome),
      valorCobrado_(dto.valorCobrado),
      status_(dto.status) {}

void ContaDigitalCobrancaStore::setStatus(EnumStatusContaDigitalConbranca status) {
    // Setting the value already held emits nothing. Otherwise the field is assigned before the
    // signal, so a slot connected directly reads the new value.
    if (status_ == status) return;
    status_ = status;
    emit changed();
}

void ContaDigitalCobrancaStore::setPixEndToEndId(const QString& id) {
    if (pixEndToEndId_ == id) return;
    pixEndToEndId_ = id;
    emit changed();
}
