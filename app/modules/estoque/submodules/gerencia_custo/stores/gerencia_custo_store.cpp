#include "app/modules/estoque/submodules/gerencia_custo/stores/gerencia_custo_store.h"

#include "app/modules/pdv/components/informar_preco_venda_dialog.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace gerencia_custo_store {
namespace {

// What an input emptied by the operator reads as.
const QString kZero = QStringLiteral("0,00");

double valorDoTexto(QString& texto) {
    if (texto.isEmpty()) texto = kZero;
    return StringExtension::convertToDouble(texto);
}

}  // namespace
}  // namespace gerencia_custo_store

GerenciaCustoStore::GerenciaCustoStore(std::unique_ptr<ProdutoStore> produto, double precoCusto, double precoVenda, double margem)
    : produto_(std::move(produto)),
      precoCusto_(precoCusto),
      precoVenda_(precoVenda),
      margem_(margem),
      precoVendaTexto_(DoubleExtension::moneyWithoutSymbol(precoVenda)),
      margemTexto_(DoubleExtension::moneyWithoutSymbol(margem)) {}

std::pair<double, double> GerenciaCustoStore::calculado(double precoVenda, double margem, EnumOrigemCalculoPrecoVenda origem) {
    if (!calculo_) calculo_ = produto_->clone();
    calculo_->setPrecoCusto(precoCusto_);
    calculo_->setPrecoVenda(precoVenda);
    calculo_->setMargem(margem);
    calculo_->calcularPrecoVenda(origem);
    return {calculo_->precoVenda(), calculo_->margem()};
}

void GerenciaCustoStore::calcular(EnumOrigemCalculoPrecoVenda origem) {
    const auto [precoVenda, margem] = calculado(precoVenda_, margem_, origem);
    set(precoVenda_, precoVenda);
    set(margem_, margem);
    // The inputs show the values, whichever way they were set: the keypad sets them directly.
    set(precoVendaTexto_, DoubleExtension::moneyWithoutSymbol(precoVenda_));
    set(margemTexto_, DoubleExtension::moneyWithoutSymbol(margem_));
}

void GerenciaCustoStore::setPrecoVenda(double precoVenda) {
    action([&] {
        set(precoVenda_, precoVenda);
        calcular(EnumOrigemCalculoPrecoVenda::PrecoVenda);
    });
}

void GerenciaCustoStore::setMargem(double margem) {
    action([&] {
        set(margem_, margem);
        calcular(EnumOrigemCalculoPrecoVenda::Margem);
    });
}

void GerenciaCustoStore::setPrecoVendaTexto(const QString& texto) {
    QString lido = texto;
    const double valor = gerencia_custo_store::valorDoTexto(lido);
    InformarPrecoVendaDialog::validarMaximo(valor);
    action([&] {
        setPrecoVenda(valor);
        set(precoVendaTexto_, lido);
    });
}

void GerenciaCustoStore::setMargemTexto(const QString& texto) {
    QString lido = texto;
    const double valor = gerencia_custo_store::valorDoTexto(lido);
    InformarPrecoVendaDialog::validarMaximo(calculado(precoVenda_, valor, EnumOrigemCalculoPrecoVenda::Margem).first);
    action([&] {
        setMargem(valor);
        set(margemTexto_, lido);
    });
}

std::unique_ptr<GerenciaCustoStore> GerenciaCustoStore::clone() const {
    return std::make_unique<GerenciaCustoStore>(produto_->clone(), precoCusto_, precoVenda_, margem_);
}

GerenciaCustoDto GerenciaCustoStore::toDto() const { return GerenciaCustoDto{produto_->toDto(), precoCusto_, precoVenda_, margem_}; }
