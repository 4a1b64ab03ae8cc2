/*
 * Computes the price, discount, add-ons and cancelled state of a composed line from its members
 * each time they are asked for, so no total is stored here that could go stale. Every read passes
 * through itens(), which turns the weak list into live members. What the line stores itself is its
 * quantity, unit data, note and payment shares. A discount goes down to the members, while a split
 * into shares is made on the whole and stays here. Changes to the stored fields go through set()
 * or end in notify().
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"

#include <QStringList>

#include "app/modules/pdv/submodules/venda/stores/rateio_venda.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/exceptions/pagamento_item_exception.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/parcelas_pagamento.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {
// Turns the shared list into weak references in the same order, so holding the result keeps no
// member alive.
QList<std::weak_ptr<VendaItemStore>> fracos(const VendaItemStores& itens) {
    QList<std::weak_ptr<VendaItemStore>> result;
    for (const auto& item : itens) result.append(item);
    return result;
}
}  // namespace
VendaItemComposicaoStore::VendaItemComposicaoStore(Campos campos, QObject* parent)
    : ObservableStore(parent),
      base(campos.base),
      idProduto(campos.idProduto),
      idVenda(campos.idVenda),
      descricao(campos.descricao),
      idPontoImpressaoConfig(campos.idPontoImpressaoConfig),
      tipoProdutoComposicao(campos.tipoProdutoComposicao),
      qtd_(campos.qtd),
      itens_(fracos(campos.itens)),
      descricaoUnidade_(campos.descricaoUnidade),
      casasDecimaisUnidade_(campos.casasDecimaisUnidade),
      observacao_(campos.observacao),
      parcelas_(campos.parcelas) {}

// The returned list holds strong references, so a member cannot vanish while a caller loops over
// it. Expired entries are skipped but stay in itens_.
VendaItemStores VendaItemComposicaoStore::itens() const {
    VendaItemStores vivos;
    for (const auto& fraco : itens_)
        if (auto item = fraco.lock()) vivos.append(item);
    return vivos;
}

// The member totals are added first and rounded once: 24.95 and 27.45 give 52.40. Without live
// members the result is 0.
double VendaItemComposicaoStore::valorUnitario() const {
    double soma = 0;
    for (const auto& item : itens()) soma += item->valorTotalBruto();
    return DoubleExtension::toRound(soma, 2);
}

double VendaItemComposicaoStore::valorTotalLiquido() const {
    double soma = 0;
    for (const auto& item : itens()) soma += item->valorTotalLiquido();
    return soma;
}

double VendaItemComposicaoStore::descontoReais() const {
    double soma = 0;
    for (const auto& item : itens()) soma += item->descontoReais();
    return soma;
}

// Only the first member is looked at, so the answer stands for the whole line only while the
// members are cancelled together.
bool VendaItemComposicaoStore::cancelado() const {
    const VendaItemStores membros = itens();
    return !membros.isEmpty() && membros.first()->cancelado();
}

// Each percentage is weighted by the member's quantity and rounded before it is added. Two halves
// at 10% give 5 + 5 = 10, but three members of 0.333 give 3.33 × 3 = 9.99.
double VendaItemComposicaoStore::descontoPercentual() const {
    double soma = 0;
    for (const auto& item : itens()) soma += DoubleExtension::toRound(item->descontoPercentual() * item->qtd(), 2);
    return soma;
}

VendaItemComplementoItemStores VendaItemComposicaoStore::complementosItensAll() const {
    const VendaItemStores membros = itens();
    // Joining the lists here would count an add-on once per flavour: one of 3.00 on a two-flavour
    // line would come to 6.00.
    if (tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor)
        return membros.isEmpty() ? VendaItemComplementoItemStores() : membros.first()->complementoItensAll();
    VendaItemComplementoItemStores todos;
    for (const auto& item : membros) todos += item->complementoItensAll();
    return todos;
}

// Drops the soft-deleted add-ons only. Unselected ones remain, so the callers that price or print
// them test selecionado() themselves.
VendaItemComplementoItemStores VendaItemComposicaoStore::complementosItens() const {
    VendaItemComplementoItemStores vivos;
    for (const auto& complemento : complementosItensAll())
        if (!complemento->base().isDeleted()) vivos.append(complemento);
    return vivos;
}

// An add-on without a price counts as 0. The result is for one unit of the composed product,
// before the line's quantity comes in.
double VendaItemComposicaoStore::valorComplementosProdutoUnitario() const {
    double soma = 0;
    for (const auto& complemento : complementosItens())
        if (complemento->selecionado()) soma += complemento->preco().value_or(0);
    return DoubleExtension::toRound(soma, 2);
}

double VendaItemComposicaoStore::valorTotalParaPagamento() const {
    return DoubleExtension::toRound(preco.valorTotalBruto() + valorComplementosTotal(), 2);
}

QString VendaItemComposicaoStore::itensComplementosComValoresCalculadosDisplay() const {
    QStringList textos;
    for (const auto& complemento : complementosItens()) {
        if (!complemento->selecionado()) continue;
        QString texto = QStringLiteral("*") + complemento->descricao();
        // Uses the quantity of the composed line, not of a member: a 3.50 add-on on a line of 2 is
        // shown as 7.00. Free or unpriced add-ons show their name alone.
        const double valor = complemento->preco().value_or(0) * qtd_;
        if (valor > 0) texto += QStringLiteral(" ") + DoubleExtension::money(valor);
        textos.append(texto);
    }
    return textos.join(QStringLiteral(", "));
}

void VendaItemComposicaoStore::setQtd(double qtd) { set(qtd_, qtd); }
void VendaItemComposicaoStore::setItens(const VendaItemStores& itens) {
    // Weak pointers have no equality, so the live members are compared, by pointer and order. An
    // equal list returns early and sends no notification.
    if (this->itens() == itens) return;
    itens_ = fracos(itens);
    notify();
}
void VendaItemComposicaoStore::setDescricaoUnidade(const QString& descricao) { set(descricaoUnidade_, descricao); }
void VendaItemComposicaoStore::setCasasDecimaisUnidade(int casas) { set(casasDecimaisUnidade_, casas); }
QString VendaItemComposicaoStore::setObservacao(const QString& observacao) { return set(observacao_, observacao); }

// The percentage is kept by the members alone. No field of this line changes, hence the explicit
// notify() for those who watch its totals.
double VendaItemComposicaoStore::setDescontoPercentual(double percentual) {
    action([&] {
        for (const auto& item : itens()) item->setDescontoPercentual(percentual);
        notify();
    });
    return percentual;
}

void VendaItemComposicaoStore::dividirEmParcelas(int n) {
    action([&] {
        // Tested before anything is built, so a refused split leaves the present shares as they
        // were.
        if (temPagamento()) throw PagamentoItemException::alterarDivisaoComPagamento();
        Parcelas novas = ParcelasPagamento::dividir(n, qtd_, valorTotalLiquido(), 2);
        // The shares are tied to the composed line's id, not to a member's, because they divide
        // the net value of all members together.
        for (const auto& parcela : novas) parcela->setIdVendaItemComposicao(base.id);
        setParcelas(novas);
    });
}

void VendaItemComposicaoStore::setParcelas(const Parcelas& parcelas) {
    set(parcelas_, ParcelasPagamento::substituir(parcelas_, parcelas));
}

void VendaItemComposicaoStore::marcarParcelasSelecionadasComoPagas(const QString& idVendaFormaPagamento) {
    action([&] { ParcelasPagamento::marcarSelecionadasComoPagas(parcelas_, idVendaFormaPagamento); });
}

// The slot is taken by reference, so the copy lands in the same position. That matters because
// cancelado() and the multi-flavour add-ons read the first member. An unknown id changes nothing
// and notifies nobody. The line holds the copy weakly, so someone else must own it.
void VendaItemComposicaoStore::substituirItem(const QString& idItem, const std::shared_ptr<VendaItemStore>& copia) {
    for (auto& fraco : itens_) {
        const auto item = fraco.lock();
        if (item && item->base().id == idItem) {
            fraco = copia;
            notify();
            return;
        }
    }
}

// Not const in effect, since the members are repointed. The copy must already be held by a
// shared_ptr before the members can take it as their `composicao`.
std::shared_ptr<VendaItemComposicaoStore> VendaItemComposicaoStore::clone() {
    Campos campos;
    campos.base = base.clone();
    campos.idProduto = idProduto;
    campos.idVenda = idVenda;
    campos.descricao = descricao;
    campos.descricaoUnidade = descricaoUnidade_;
    campos.casasDecimaisUnidade = casasDecimaisUnidade_;
    campos.qtd = qtd_;
    campos.tipoProdutoComposicao = tipoProdutoComposicao;
    campos.observacao = observacao_;
    campos.idPontoImpressaoConfig = idPontoImpressaoConfig;
    campos.parcelas = ParcelasPagamento::clonar(parcelas_);
    campos.itens = itens();
    auto copia = std::make_shared<VendaItemComposicaoStore>(std::move(campos));
    // These assignments may release the last owners of this line, so nothing after the loop should
    // touch its fields.
    for (const auto& item : copia->itens()) item->composicao = copia;
    return copia;
}

// Totals are worked out from the live members at the time of the call. Add-ons have no list of
// their own here: they travel inside the members' records.
VendaItemComposicaoDto VendaItemComposicaoStore::toDto(const RateioVenda& rateio) const {
    VendaItemComposicaoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idProduto = idProduto;
    dto.idVenda = idVenda;
    dto.descricao = descricao;
    dto.unidade = descricaoUnidade_;
    dto.casasDecimaisUnidade = casasDecimaisUnidade_;
    dto.tipoProdutoComposicao = tipoProdutoComposicao;
    for (const auto& item : itens()) dto.itens.append(item->toDto(rateio));
    dto.qtd = qtd_;
    dto.valorUnitario = valorUnitario();
    dto.valorTotalBruto = preco.valorTotalBruto();
    dto.descontoPercentual = descontoPercentual();
    dto.descontoReais = descontoReais();
    dto.valorTotalLiquido = valorTotalLiquido();
    dto.cancelado = cancelado();
    dto.observacao = observacao_;
    dto.idPontoImpressaoConfig = idPontoImpressaoConfig;
    dto.vendaItemPagamentoParcelas = ParcelasPagamento::toDtos(parcelas_);
    return dto;
}

// Lines are compared by id and not by pointer, so two objects with one id count as one and the
// first met is kept. Items of lines A, none, A, B give A, B.
QList<std::shared_ptr<VendaItemComposicaoStore>> VendaItemComposicaoStore::composicoesDe(const VendaItemStores& itens) {
    QList<std::shared_ptr<VendaItemComposicaoStore>> result;
    for (const auto& item : itens) {
        if (!item->composicao) continue;
        const bool vista = std::any_of(result.begin(), result.end(),
                                       [&](const auto& c) { return c->base.id == item->composicao->base.id; });
        if (!vista) result.append(item->composicao);
    }
    return result;
}
