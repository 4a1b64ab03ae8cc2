#include "app/modules/pdv/submodules/venda/services/pdv_pagamento_integrado_transacao.h"

#include <memory>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/exceptions/operation_canceled_exception.h"

namespace pdv_pagamento_integrado_detalhe {
const QString kTituloPagamentoIntegrado = QStringLiteral("Pagamento Integrado");
}  // namespace pdv_pagamento_integrado_detalhe

using namespace pdv_pagamento_integrado_detalhe;

QCoro::Task<bool> PdvPagamentoIntegradoTransacao::mostrarDialogTimeout(QWidget* context, QPointer<DialogRoute>* aberto) {
    auto* route = new DialogRoute(context);
    QPointer<DialogRoute> guarda(route);
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("PagamentoIntegradoTimeoutDialog");
    frame.title = kTituloPagamentoIntegrado;
    frame.isConfirmation = true;
    frame.showCancelButton = false;
    frame.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("SIM"), QStringLiteral("btn_confirmar"),
                                 [guarda] { if (guarda) guarda->closeRoute(true); }),
        DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("btn_cancelar"),
                                 [guarda] { if (guarda) guarda->closeRoute(false); }, DialogTextButton::Tone::Cancel)};
    auto* conteudo = new DefaultDialog(
        DialogTexts::message(QStringLiteral("O pagamento está demorando para responder.\n\nDeseja continuar aguardando?")),
        frame);
    route->setCard(new PopScopeWidget(conteudo, false));
    if (aberto) *aberto = guarda;
    const std::optional<QVariant> resposta = co_await DialogRoute::launch(route);
    if (aberto) *aberto = nullptr;
    co_return !resposta || !resposta->isValid() || resposta->toBool();
}

QCoro::Task<PdvPagamentoIntegradoTransacao::Resultado> PdvPagamentoIntegradoTransacao::cobrar(IPagamentoHub& hub,
                                                                                             Escolhas escolhas,
                                                                                             Argumentos a) {
    const QString identificacao =
        QStringLiteral("Forma de pagamento ") + QString::number(a.posicao) + u'/' + QString::number(a.quantidade);
    PagamentoIntegradoPOSDto pos;
    if (a.aplicativos.size() == 1) {
        pos = a.aplicativos.first();
    } else {
        const std::optional<PagamentoIntegradoPOSDto> escolhido =
            co_await escolhas.aplicativoPos(a.context, a.aplicativos, kTituloPagamentoIntegrado, a.pagamento, identificacao);
        if (!escolhido) throw OperationCanceledException();
        pos = *escolhido;
    }

    PagamentoHubDto pedido;
    const EnumFormaPagamento forma = a.pagamento.formaPagamento.value_or(EnumFormaPagamento::outros);
    if (forma == EnumFormaPagamento::cartaoCredito) {
        if (a.tipoVenda == EnumTipoVenda::autoatendimento) {
            pedido.tipoParcelamento = EnumTipoParcelamentoPos::aVista;
        } else {
            const std::optional<Parcelamento> parcelamento =
                co_await escolhas.parcelamento(a.context, a.posicao, a.quantidade);
            if (!parcelamento) throw OperationCanceledException();
            pedido.tipoParcelamento = parcelamento->tipoParcelamento;
            pedido.numeroParcelas = parcelamento->numeroParcelas;
        }
    }
    pedido.valor = a.pagamento.valor;
    pedido.tipo = EnumFormaPagamentoExtension::value(forma);
    pedido.codigoExterno = a.pagamento.base ? a.pagamento.base->id : QString();
    pedido.tipoVenda = a.tipoVenda;

    // The waiting dialog open right now, if any: an answer that comes while it shows closes it.
    auto aberto = std::make_shared<QPointer<DialogRoute>>();
    auto perguntar = escolhas.continuarAguardando;
    QWidget* context = a.context;
    IPagamentoHub::Cobranca cobranca;
    cobranca.pedido = pedido;
    cobranca.pos = pos;
    cobranca.loading = a.loading;
    cobranca.aoAvisar = a.aviso;
    cobranca.aoExpirar = [aberto, perguntar, context]() -> QCoro::Task<bool> {
        if (perguntar) co_return co_await perguntar(context);
        co_return co_await mostrarDialogTimeout(context, aberto.get());
    };
    const auto fecharEspera = [aberto] {
        if (*aberto) (*aberto)->closeRoute();
    };
    TransacaoHubDto transacao;
    try {
        transacao = co_await hub.cobrar(cobranca);
        if (transacao.serialCliente != hub.serialCliente() || transacao.codigoExterno != pedido.codigoExterno)
            throw AppException(QStringLiteral("Transação recebida diferente da transação esperada."));
    } catch (...) {
        fecharEspera();
        throw;
    }
    fecharEspera();
    co_return Resultado{pos, transacao};
}
