/*
 * Keeps one fee line of a sale and the shares its payment is split into. The arithmetic and
 * filtering of shares are left to ParcelasPagamento, while the store decides when a change is
 * allowed and makes it through set or action of ObservableStore. A split comes first, then shares
 * are toggled, then the selected ones are marked as paid; from then on a new split is refused. The
 * filtered lists are worked out on each call from parcelas_, and they point to the same share
 * objects.
 */
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"

#include <algorithm>

#include "app/modules/pdv/submodules/venda/stores/preco_venda.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/exceptions/pagamento_item_exception.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/parcelas_pagamento.h"

VendaTaxaServicoStore::VendaTaxaServicoStore(Campos campos, QObject* parent)
    : ObservableStore(parent),
      base(campos.base),
      idVenda(campos.idVenda),
      idTaxaServico(campos.idTaxaServico),
      nome(campos.nome),
      tipo(campos.tipo),
      valor(campos.valor),
      obrigatoria(campos.obrigatoria),
      gorjeta(campos.gorjeta),
      selecionada_(campos.selecionada),
      parcelas_(campos.parcelas) {}

// The parameter hides the member base, which holds the record's fields. With tipo percentual and
// valor 10, a base of 87.30 gives 8.73; with tipo valor the argument has no effect.
double VendaTaxaServicoStore::calcularValor(double base) const {
    switch (tipo) {
        case EnumTipoTaxaServico::valor: return valor;
        case EnumTipoTaxaServico::percentual: return base * valor / 100;
    }
    throw AppException(QStringLiteral("Tipo de cálculo de taxa não implementado"));
}

VendaTaxaServicoStore::Parcelas VendaTaxaServicoStore::parcelasNaoDeletadas() const {
    return ParcelasPagamento::naoDeletadas(parcelas_);
}
VendaTaxaServicoStore::Parcelas VendaTaxaServicoStore::parcelasPagas() const {
    return ParcelasPagamento::pagas(parcelas_);
}
VendaTaxaServicoStore::Parcelas VendaTaxaServicoStore::parcelasSelecionadas() const {
    return ParcelasPagamento::selecionadas(parcelas_);
}

bool VendaTaxaServicoStore::temParcelasSelecionadas() const {
    // Kept in a local so that begin and end come from the same list; two calls would give
    // iterators of two different lists.
    const Parcelas vivas = parcelasNaoDeletadas();
    return std::any_of(vivas.begin(), vivas.end(), [](const auto& p) { return p->selecionado(); });
}

bool VendaTaxaServicoStore::possuiEssaFormaDePagamento(const QString& idVendaFormaPagamento) const {
    return ParcelasPagamento::possuiPagamento(parcelasNaoDeletadas(), idVendaFormaPagamento);
}

// The obrigatoria flag is not looked at here, so a caller that must respect it checks before
// calling.
bool VendaTaxaServicoStore::setSelecionada(bool selecionada) { return set(selecionada_, selecionada); }

void VendaTaxaServicoStore::dividirEmParcelas(int n) {
    action([&] {
        // Checked before anything is built, so a refused split leaves the present shares as they
        // were.
        if (temPagamento())
            throw PagamentoItemException(QStringLiteral(
                "Já existem pagamentos para esta taxa de serviço. Remova os pagamentos para poder alterar a divisão "
                "da taxa de serviço."));
        // A fee of 10 in 3 gives quantities 0.33, 0.33, 0.34 and values 3.33, 3.33, 3.34. An n of
        // 0 throws here, before parcelas_ is touched.
        Parcelas novas = ParcelasPagamento::dividir(n, 1, valor, 2);
        // The link is this line's own id, not idTaxaServico, and is set before the shares enter
        // the store.
        for (const auto& parcela : novas) parcela->setIdTaxaServico(base.id);
        setParcelas(novas);
    });
}

// The old shares are handed over with the new ones because recorded shares stay in the list as
// soft-deleted: 2 of them split again in 3 leave 5, of which 3 are live.
void VendaTaxaServicoStore::setParcelas(const Parcelas& parcelas) {
    set(parcelas_, ParcelasPagamento::substituir(parcelas_, parcelas));
}

void VendaTaxaServicoStore::toggleSelecionadoParcela(VendaItemPagamentoParcelaStore& parcela) {
    action([&] {
        parcela.setSelecionado(!parcela.selecionado());
        // The flag lives in the share, so parcelas_ itself does not change and observers have to
        // be told explicitly.
        notify();
    });
}

void VendaTaxaServicoStore::marcarParcelasSelecionadasComoPagas(const QString& idVendaFormaPagamento) {
    action([&] { ParcelasPagamento::marcarSelecionadasComoPagas(parcelas_, idVendaFormaPagamento); });
}

std::shared_ptr<VendaTaxaServicoStore> VendaTaxaServicoStore::clone() const {
    Campos campos;
    campos.base = base;
    campos.gorjeta = gorjeta;
    campos.idTaxaServico = idTaxaServico;
    campos.idVenda = idVenda;
    campos.nome = nome;
    campos.obrigatoria = obrigatoria;
    // Copying the list alone would share the pointers, and a toggle on the clone would then show
    // in the original.
    campos.parcelas = ParcelasPagamento::clonar(parcelas_);
    campos.selecionada = selecionada_;
    campos.tipo = tipo;
    campos.valor = valor;
    return std::make_shared<VendaTaxaServicoStore>(std::move(campos));
}

VendaTaxaServicoDto VendaTaxaServicoStore::toDto(const PrecoVenda& venda) const {
    VendaTaxaServicoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idVenda = idVenda;
    dto.idTaxaServico = idTaxaServico;
    dto.nome = nome;
    dto.tipo = tipo;
    dto.valor = valor;
    // The two kinds take different paths: a percentage is asked of the sale, while for a fixed fee
    // calcularValor returns valor whatever the items total.
    dto.valorTotal = isPercentual() ? venda.valorTaxaServicoPercentual(*this) : calcularValor(venda.valorTotalLiquidoItens());
    dto.obrigatoria = obrigatoria;
    dto.gorjeta = gorjeta;
    dto.selecionada = selecionada_;
    dto.parcelas = ParcelasPagamento::toDtos(parcelas_);
    return dto;
}
