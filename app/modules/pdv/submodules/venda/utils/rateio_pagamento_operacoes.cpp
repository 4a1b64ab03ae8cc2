/*
 * Distributes the payments of a sale over its operations in a fixed order: the return, then the
 * instalments, then the sale. calcular first makes sure the operation entries exist, zeroes
 * earlier shares, and builds the sorted sources and the destinations. alocar then fills one
 * destination at a time, while each Fonte remembers what earlier destinations took from it. The
 * last destination absorbs whatever remains, and operation entries left without a share are
 * removed at the end.
 */
#include "app/modules/pdv/submodules/venda/utils/rateio_pagamento_operacoes.h"

#include <algorithm>

#include "app/modules/pdv/submodules/venda/stores/venda_operacao_store.h"
#include "pkg_utils/extensions/generic_extension.h"

namespace rateio_pagamento_operacoes_cpp {

// A payment with the part of it already handed out, so usado carries over from one destination to
// the next.
struct Fonte {
    std::shared_ptr<VendaFormaPagamentoStore> pagamento;
    double usado = 0;
};

struct Destino {
    IPdvOperacao* operacao;
    double alocado = 0;
};

// The order in which payments are drawn on: the operation entries first, then deferred
// credit, the cards together, cash, PIX and others.
int grupo(EnumFormaPagamento forma) {
    using F = EnumFormaPagamento;
    // Cards share one number, and the stable sort in calcular keeps them in the order they were
    // added.
    switch (forma) {
        case F::venda: return 0;
        case F::devolucao: return 1;
        case F::recebimento: return 2;
        case F::crediario: return 3;
        case F::cartaoCredito:
        case F::cartaoDebito:
        case F::valeAlimentacao:
        case F::valeRefeicao: return 4;
        case F::dinheiro: return 5;
        case F::pix: return 6;
        case F::outros: return 7;
    }
    return 8;
}

// Adds an entry only if none of that kind exists and the value is positive; an existing one keeps
// its amount.
void garantirEntradaOperacao(const RateioPagamentoOperacoes::Entrada& e, EnumFormaPagamento forma, double valor) {
    for (const auto& f : e.pagamento->formasPagamentosComOperacoes()) {
        if (f->formaPagamento() == forma) return;
    }
    if (valor > 0) e.pagamento->adicionarPagamento(VendaFormaPagamentoStore::novo(forma, e.idDispositivo, e.idVenda, valor));
}

void alocar(Destino& destino, QList<Fonte>& fontes, bool ultima) {
    IPdvOperacao& op = *destino.operacao;
    const TipoPdvOperacao tipo = op.tipoOperacao();
    for (Fonte& fonte : fontes) {
        VendaFormaPagamentoStore& p = *fonte.pagamento;
        // A payment can settle only an operation of the opposite sign, so the sale's own entry
        // never pays the sale but can pay a return. Used-up payments are skipped as well.
        if (p.isPositivo() == TipoPdvOperacaoExtension::isPositivo(tipo) || !(p.valor() > fonte.usado)) continue;
        const double restanteOperacao = op.valorOperacao() - destino.alocado;
        const double restoPagamento = p.valor() - fonte.usado;
        const double a = std::min(restanteOperacao, restoPagamento);
        // The last operation takes all that is left, even beyond its value: a sale of 100 paid
        // with 120 in cash records 120.
        const double tomado = ultima ? restoPagamento : a;
        // The operation is full, so the later payments are left for the next destination.
        if (!ultima && !(a > 0)) return;
        p.addValorOperacao(tipo, tomado);
        fonte.usado += tomado;
        destino.alocado += tomado;
        // Settles with a, not tomado, so an overpayment never raises the settled amount above the
        // operation's value. Payments that are isFlutuante settle nothing.
        if (!p.isFlutuante() && op.valorLiquidado() && a > 0) op.setValorLiquidado(*op.valorLiquidado() + a);
    }
}

}  // namespace rateio_pagamento_operacoes_cpp

void RateioPagamentoOperacoes::calcular(const Entrada& e) {
    using namespace rateio_pagamento_operacoes_cpp;
    if (!e.pagamento) return;
    using F = EnumFormaPagamento;

    garantirEntradaOperacao(e, F::venda, e.venda->valorOperacao());
    garantirEntradaOperacao(e, F::devolucao, e.valorTotalLiquidoDevolucoes);
    garantirEntradaOperacao(e, F::recebimento, e.valorTotalLiquidoRecebimentos);

    // Taken after the entries are created, so the new ones are zeroed and used as sources too.
    const FormasPagamentoStores vivas = e.pagamento->formasPagamentosComOperacoes();
    for (const auto& f : vivas) {
        f->setValorVenda(0);
        f->setValorRecebimento(0);
        f->setValorDevolucao(0);
    }
    if (e.recebimentos) {
        for (const auto& r : *e.recebimentos) r->setValorLiquidado(0);
    }

    QList<Fonte> fontes;
    for (const auto& f : vivas) fontes.append({f});
    std::stable_sort(fontes.begin(), fontes.end(), [](const Fonte& a, const Fonte& b) {
        return grupo(a.pagamento->formaPagamento()) < grupo(b.pagamento->formaPagamento());
    });

    // Must outlive destinos, which holds only a raw pointer to it.
    VendaOperacaoStore devolucao(TipoPdvOperacao::Devolucao, e.valorTotalLiquidoDevolucoes);
    QList<Destino> destinos;
    if (e.valorTotalLiquidoDevolucoes > 0) destinos.append({&devolucao});
    if (e.recebimentos && !e.recebimentos->isEmpty()) {
        RecebimentosStores ordenados = *e.recebimentos;
        // The latest due date first; the earliest, or one without a date, takes what is left.
        const auto vencimento = [](const RecebimentoPagamentoStore& r) {
            const QDateTime& v = r.contaPagarReceber.vencimento;
            return v.isNull() ? std::optional<QDateTime>() : std::optional<QDateTime>(v);
        };
        std::stable_sort(ordenados.begin(), ordenados.end(), [&](const auto& a, const auto& b) {
            return compareToWithNullable(vencimento(*b), vencimento(*a)) < 0;
        });
        // The raw pointers stay valid after the sorted copy is gone, because the caller's list
        // still shares ownership of the instalments.
        for (const auto& r : ordenados) destinos.append({r.get()});
    }
    // Items fully discounted still make the sale a destination, even with a value of 0.
    if (e.temItemNaoCancelado || e.valorTotalTaxasServico > 0) destinos.append({e.venda});

    for (int i = 0; i < destinos.size(); ++i) alocar(destinos[i], fontes, i == destinos.size() - 1);

    for (const auto& f : e.pagamento->formasPagamentosComOperacoes()) {
        // Only operation entries are dropped; a customer's payment stays even when it got no
        // share.
        if (f->isOperacao() && f->valorVenda() == 0 && f->valorRecebimento() == 0 && f->valorDevolucao() == 0) {
            e.pagamento->removerPagamento(f);
        }
    }
}
