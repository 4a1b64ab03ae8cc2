#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_config_pos_dto.h"

class VendaClienteStore;
class VendaStore;

// The dialogs and pages the board's order actions open. The controller only awaits their
// answers, so its rules run and are tested without a window; each default is what a screen
// that cannot show the dialog answers.
class IDeliveryDialogos {
public:
    virtual ~IDeliveryDialogos() = default;

    // --- A new order and an order edited at the counter. ---

    // The delivery customer pane with its "PULAR": the customer chosen, or none when it was
    // left or skipped (skipping opens the counter itself, without a customer).
    virtual QCoro::Task<std::shared_ptr<VendaClienteStore>> clienteNovoDelivery() { co_return std::shared_ptr<VendaClienteStore>(); }
    // The counter opened with `argumentos`; ends when it closes.
    virtual QCoro::Task<> abrirPdv(QVariantMap argumentos) {
        (void)argumentos;
        co_return;
    }

    // "Nenhum entregador foi selecionado" / "Deseja selecionar um entregador?": true for
    // "SELECIONAR ENTREGADOR", false for "CONTINUAR".
    virtual QCoro::Task<bool> perguntarSelecionarEntregador() { co_return false; }
    // The driver search; none when left without a choice.
    virtual QCoro::Task<std::optional<EntregadorConfigDto>> selecionarEntregador() { co_return std::nullopt; }
    // "Ordem de Pagamento": the POS among `terminais`, or the record named "IGNORAR" (POS number
    // 0) when `possuiIgnorar`; none when closed.
    virtual QCoro::Task<std::optional<OrdemPagamentoConfigPosDto>> selecionarPosOrdemPagamento(
        QList<OrdemPagamentoConfigPosDto> terminais, bool possuiIgnorar) {
        (void)terminais, (void)possuiIgnorar;
        co_return std::nullopt;
    }
    // `trabalho` under the waiting overlay with `mensagem`; its failure passes on.
    virtual QCoro::Task<> carregando(QString mensagem, std::function<QCoro::Task<>()> trabalho) {
        (void)mensagem;
        co_await trabalho();
    }
    // A confirmation titled `titulo`; true on `botaoConfirmar`.
    virtual QCoro::Task<bool> confirmar(QString titulo, QString mensagem, QString botaoConfirmar) {
        (void)titulo, (void)mensagem, (void)botaoConfirmar;
        co_return false;
    }
    // A message with one "OK"; ends when it closes.
    virtual QCoro::Task<> avisar(QString titulo, QString mensagem) {
        (void)titulo, (void)mensagem;
        co_return;
    }
    // The counter's delivery payment page over `venda`; true when the sale was finished there.
    virtual QCoro::Task<bool> pagamentoDelivery(std::shared_ptr<VendaStore> venda) {
        (void)venda;
        co_return false;
    }
    // The one-step stepper "Erro ao finalizar entrega, deseja continuar mesmo assim?" running
    // `tentar` ("Tentando se conectar com o entregador..."): it closes by itself once a try
    // succeeds, and its "FINALIZAR", always enabled, closes it whatever the tries gave.
    virtual QCoro::Task<> finalizarEntregaNovamente(std::function<QCoro::Task<>()> tentar) {
        (void)tentar;
        co_return;
    }
};
