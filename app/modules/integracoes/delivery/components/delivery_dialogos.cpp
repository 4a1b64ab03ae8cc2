/*
 * Shows the delivery board's dialogs and pages and turns what the operator did into plain results
 * for the calling coroutine. Dialogs open over the window returned by `contexto`, while whole
 * pages are pushed by route name through `Modular`. The methods suspend until the dialog or page
 * is done, and a dismissed one comes back as an empty optional or false where there is a result.
 * Parameters are taken by value so that they stay alive in the coroutine across the suspension.
 */
#include "app/modules/integracoes/delivery/components/delivery_dialogos.h"

#include "app/modules/integracoes/delivery/components/finalizar_entrega_stepper_dialog.h"
#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_widget.h"
#include "app/modules/pdv/components/selecionar_aplicativo_pos_vinculado_dialog.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"

// Looked up again at each use: the `QPointer` turns null when its widget is destroyed, and the
// main window then takes its place.
QWidget* DeliveryDialogos::contexto() const {
    if (contexto_) return contexto_;
    return Navigator::instance().mainWindow();
}

QCoro::Task<std::shared_ptr<VendaClienteStore>> DeliveryDialogos::clienteNovoDelivery() {
    PdvClienteDeliveryController::Entrada entrada;
    entrada.cidadeService = cadastros_.cidades;
    // The function is empty when no registries were given, and calling an empty `std::function`
    // throws.
    if (cadastros_.cidadeEmpresa) entrada.cidadeEmpresa = cadastros_.cidadeEmpresa();
    entrada.clienteService = cadastros_.clientes;
    entrada.exibirPular = true;
    QCoro::Task<std::shared_ptr<VendaClienteStore>> painel = PdvClienteDeliveryWidget::abrir(std::move(entrada));
    co_return co_await std::move(painel);
}

QCoro::Task<> DeliveryDialogos::abrirPdv(QVariantMap argumentos) {
    const RouteResult pdv = Modular::instance().pushNamed(QStringLiteral("/pdv/"), argumentos);
    co_await pdv;
}

QCoro::Task<bool> DeliveryDialogos::perguntarSelecionarEntregador() {
    ConfirmDialogOptions o;
    // The cancel button reads "CONTINUAR", so false means going on without a courier and true
    // means that one is to be chosen.
    o.textCancelButton = QStringLiteral("CONTINUAR");
    o.textConfirmButton = QStringLiteral("SELECIONAR ENTREGADOR");
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(contexto(), QStringLiteral("Nenhum entregador foi selecionado"),
                                                       QStringLiteral("Deseja selecionar um entregador?"), o);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<EntregadorConfigDto>> DeliveryDialogos::selecionarEntregador() {
    const RouteResult pagina = Modular::instance().pushNamed(QStringLiteral("/configuracoes/entregador/buscar"), {});
    const std::optional<QVariant> resposta = co_await pagina;
    // The page may close without an answer or with a value of another type. Comparing the exact
    // type first keeps `value` from handing back a default courier as if it had been chosen.
    if (!resposta || resposta->metaType() != QMetaType::fromType<EntregadorConfigDto>()) co_return std::nullopt;
    co_return resposta->value<EntregadorConfigDto>();
}

QCoro::Task<std::optional<OrdemPagamentoConfigPosDto>> DeliveryDialogos::selecionarPosOrdemPagamento(
    QList<OrdemPagamentoConfigPosDto> terminais, bool possuiIgnorar) {
    QList<SelecionarAplicativoPosVinculadoDialog::Opcao> opcoes;
    // The dialog answers with a position, so the options must stay in the order of `terminais`:
    // answer 1 is the second terminal.
    for (const OrdemPagamentoConfigPosDto& pos : terminais) opcoes << SelecionarAplicativoPosVinculadoDialog::Opcao{pos.nome, pos.base.id};
    QCoro::Task<std::optional<int>> dialogo = SelecionarAplicativoPosVinculadoDialog::show(
        contexto(), std::move(opcoes), QStringLiteral("Ordem de Pagamento"),
        QStringLiteral("Selecione o POS que realizará a cobrança:"), possuiIgnorar);
    const std::optional<int> escolhido = co_await std::move(dialogo);
    if (!escolhido) co_return std::nullopt;
    // Tested before the lookup, since this answer is a marker and not a position. It comes back as
    // a terminal whose id, name and serial read "IGNORAR", which keeps it apart from the empty
    // result of a closed dialog.
    if (*escolhido == SelecionarAplicativoPosVinculadoDialog::kIgnorar) {
        const QString ignorar = QStringLiteral("IGNORAR");
        co_return OrdemPagamentoConfigPosDto{.base = {.id = ignorar}, .idPos = 0, .nome = ignorar, .serial = ignorar};
    }
    co_return terminais.value(*escolhido);
}

QCoro::Task<> DeliveryDialogos::carregando(QString mensagem, std::function<QCoro::Task<>()> trabalho) {
    // Adapts work that takes no argument to the signature the loading dialog expects. The copy of
    // `trabalho` lives inside `fluxo`, so the callable stays available while its task runs.
    std::function<QCoro::Task<>(LoadingDialogController&)> fluxo = [trabalho](LoadingDialogController&) { return trabalho(); };
    QCoro::Task<> espera = LoadingDialog::whileAwaiting(contexto(), std::move(mensagem), std::move(fluxo));
    co_await std::move(espera);
}

QCoro::Task<bool> DeliveryDialogos::confirmar(QString titulo, QString mensagem, QString botaoConfirmar) {
    ConfirmDialogOptions o;
    o.textConfirmButton = botaoConfirmar;
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(contexto(), titulo, mensagem, o);
    co_return co_await std::move(dialogo);
}

QCoro::Task<> DeliveryDialogos::avisar(QString titulo, QString mensagem) {
    // `ok` takes the message before the title, the reverse of `confirm`; both are strings, so a
    // swap would compile.
    QCoro::Task<bool> dialogo = ConfirmDialog::ok(contexto(), mensagem, titulo);
    co_await std::move(dialogo);
}

QCoro::Task<bool> DeliveryDialogos::pagamentoDelivery(std::shared_ptr<VendaStore> venda) {
    // The shared pointer travels inside the `QVariant`, so the payment page works on the caller's
    // own sale, not on a copy.
    const RouteResult pagina =
        Modular::instance().pushNamed(QStringLiteral("/pdv/pdv_pagamento"), {{QStringLiteral("venda"), QVariant::fromValue(venda)}});
    const std::optional<QVariant> resposta = co_await pagina;
    // Leaving the page without an answer counts as not paid.
    co_return resposta && resposta->toBool();
}

QCoro::Task<> DeliveryDialogos::finalizarEntregaNovamente(std::function<QCoro::Task<>()> tentar) {
    QCoro::Task<> dialogo = FinalizarEntregaStepperDialog::show(contexto(), std::move(tentar));
    co_await std::move(dialogo);
}
