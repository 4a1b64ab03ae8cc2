#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"

#include "app/shared/stores/store_field.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {
double round2(double value) { return DoubleExtension::toRound(value, 2); }
}  // namespace

VendaItemStore::VendaItemStore(BaseStoreFields base, QString idProduto, QString descricao, double valorUnitario,
                               double qtd, int casasDecimaisUnidade, Complementos complementos, QObject* parent)
    : QObject(parent),
      base(std::move(base)),
      idProduto(std::move(idProduto)),
      descricao(std::move(descricao)),
      valorUnitario_(valorUnitario),
      qtd_(qtd),
      casasDecimaisUnidade_(casasDecimaisUnidade),
      complementoItens_(std::move(complementos)) {}

VendaItemStore::Complementos VendaItemStore::complementoItens() const {
    Complementos vivos;
    for (const auto& complemento : complementoItens_)
        if (!complemento->base().isDeleted()) vivos.append(complemento);
    return vivos;
}

double VendaItemStore::valorComplementosProdutoUnitario() const {
    double soma = 0;
    for (const auto& complemento : complementoItens_)
        if (complemento->selecionado() && !complemento->base().isDeleted()) soma += complemento->preco().value_or(0);
    return round2(soma);
}

double VendaItemStore::valorTotalBruto() const { return round2(valorUnitario_ * qtd_); }

double VendaItemStore::valorComplementosTotal() const { return round2(valorComplementosProdutoUnitario() * qtd_); }

double VendaItemStore::descontoReais() const {
    return round2((valorTotalBruto() + valorComplementosTotal()) * descontoPercentual_ / 100);
}

double VendaItemStore::valorTotalLiquido() const {
    return valorTotalBruto() + valorComplementosTotal() - descontoReais();
}

void VendaItemStore::setValorUnitario(double valor) { StoreField::set(*this, valorUnitario_, valor); }
void VendaItemStore::setQtd(std::optional<double> qtd) { StoreField::set(*this, qtd_, qtd.value_or(0)); }
void VendaItemStore::setDescontoPercentual(double percentual) { StoreField::set(*this, descontoPercentual_, percentual); }
void VendaItemStore::setCasasDecimaisUnidade() { StoreField::set(*this, casasDecimaisUnidade_, 2); }
void VendaItemStore::setComplementoItens(Complementos complementos) {
    StoreField::set(*this, complementoItens_, complementos);
}

std::shared_ptr<VendaItemStore> VendaItemStore::clone() const {
    Complementos copias;
    for (const auto& complemento : complementoItens_) copias.append(complemento->clone());
    auto copia = std::make_shared<VendaItemStore>(base.clone(), idProduto, descricao, valorUnitario_, qtd_,
                                                  casasDecimaisUnidade_, copias);
    copia->descontoPercentual_ = descontoPercentual_;
    return copia;
}
