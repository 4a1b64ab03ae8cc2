#include "app/modules/administrativo/config_conta_digital/stores/conta_digital_config_store.h"

namespace conta_digital_config_store {

template <typename E>
QList<E> comForma(QList<E> formas, bool valor, E forma) {
    if (valor)
        formas.append(forma);
    else
        formas.removeAll(forma);
    return formas;
}

}  // namespace conta_digital_config_store

EnumTipoChave ContaDigitalConfigStore::setTipoChave(std::optional<EnumTipoChave> tipo) {
    return set(d_.tipoChave, tipo.value_or(EnumTipoChave::cpfOuCnpj));
}

void ContaDigitalConfigStore::habilitarFormaPagamentoCatalogo(bool valor, EnumCatalogoFormaPagamento forma) {
    set(d_.catalogoFormasPagamento, conta_digital_config_store::comForma(d_.catalogoFormasPagamento, valor, forma));
}

void ContaDigitalConfigStore::habilitarFormaPagamentoCaixa(bool valor) {
    set(d_.caixaFormasPagamento, conta_digital_config_store::comForma(d_.caixaFormasPagamento, valor, EnumFormaPagamento::pix));
}

void ContaDigitalConfigStore::habilitarFormaPagamentoAutoatendimento(bool valor) {
    set(d_.autoatendimentoFormasPagamento,
        conta_digital_config_store::comForma(d_.autoatendimentoFormasPagamento, valor, EnumFormaPagamento::pix));
}

void ContaDigitalConfigStore::habilitarFormaPagamentoRovix(bool valor) {
    set(d_.entregadorFormasPagamento, conta_digital_config_store::comForma(d_.entregadorFormasPagamento, valor,
                                                                          EnumEntregadorFormasPagamentoEntrega::pix));
}

ContaDigitalConfigDto ContaDigitalConfigStore::toDto() const {
    ContaDigitalConfigDto dto = d_;
    dto.base = base.toBaseDtoFields();
    return dto;
}

std::shared_ptr<ContaDigitalConfigStore> ContaDigitalConfigStore::clone() const {
    auto copia = std::make_shared<ContaDigitalConfigStore>();
    copia->base = base.clone();
    copia->d_ = d_;
    return copia;
}

std::shared_ptr<ContaDigitalConfigStore> contaDigitalConfigStoreOf(const ContaDigitalConfigDto& dto) {
    auto store = std::make_shared<ContaDigitalConfigStore>();
    store->base.fromBaseDtoFields(dto.base);
    store->d_ = dto;
    store->d_.base.reset();
    if (store->d_.token.isNull()) store->d_.token = QStringLiteral("");
    return store;
}

namespace ContaDigitalConfigStoreFactory {

std::shared_ptr<ContaDigitalConfigStore> novo() {
    ContaDigitalConfigDto vazio;
    vazio.chavePix = QStringLiteral("");
    return contaDigitalConfigStoreOf(vazio);
}

std::shared_ptr<ContaDigitalConfigStore> fromDto(const std::optional<ContaDigitalConfigDto>& dto) {
    return dto ? contaDigitalConfigStoreOf(*dto) : novo();
}

}  // namespace ContaDigitalConfigStoreFactory
