#pragma once

#include <QStringList>
#include <functional>

#include "app/modules/integracoes/delivery/controllers/i_delivery_dialogos.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

// The board's dialogs as a test answers them: each opening is recorded as a line, and each
// answer is what the test set (a closed dialog by default), the same every time it is asked: an
// answer is copied before it is returned, as the task's return moves what it is given.
class DeliveryDialogosGravados : public IDeliveryDialogos {
public:
    // The counter, recorded with the id of the sale it opened.
    QCoro::Task<> abrirPdv(QVariantMap argumentos) override {
        const auto venda = argumentos.value(QStringLiteral("venda")).value<std::shared_ptr<VendaStore>>();
        abertos << QStringLiteral("PDV ") + (venda ? venda->base().id : QString());
        co_return;
    }
    QCoro::Task<bool> perguntarSelecionarEntregador() override {
        abertos << QStringLiteral("Nenhum entregador foi selecionado");
        const bool resposta = selecionarEntregadorResposta;
        co_return resposta;
    }
    QCoro::Task<std::optional<EntregadorConfigDto>> selecionarEntregador() override {
        abertos << QStringLiteral("buscar entregador");
        std::optional<EntregadorConfigDto> escolhido = entregadorEscolhido;
        co_return escolhido;
    }
    QCoro::Task<std::optional<OrdemPagamentoConfigPosDto>> selecionarPosOrdemPagamento(QList<OrdemPagamentoConfigPosDto> terminais,
                                                                                        bool possuiIgnorar) override {
        abertos << QStringLiteral("Ordem de Pagamento (%1 POS%2)").arg(terminais.size()).arg(possuiIgnorar ? ", IGNORAR" : "");
        std::optional<OrdemPagamentoConfigPosDto> escolhido = posEscolhido;
        co_return escolhido;
    }
    QCoro::Task<> carregando(QString mensagem, std::function<QCoro::Task<>()> trabalho) override {
        abertos << mensagem;
        co_await trabalho();
    }
    QCoro::Task<bool> confirmar(QString titulo, QString mensagem, QString botaoConfirmar) override {
        abertos << titulo + QStringLiteral(": ") + mensagem + QStringLiteral(" / ") + botaoConfirmar;
        const bool sim = !confirmacoes.isEmpty() && confirmacoes.takeFirst();
        co_return sim;
    }
    QCoro::Task<> avisar(QString titulo, QString mensagem) override {
        abertos << titulo + QStringLiteral(": ") + mensagem;
        co_return;
    }
    QCoro::Task<bool> pagamentoDelivery(std::shared_ptr<VendaStore> venda) override {
        abertos << QStringLiteral("pagamento");
        vendaNoPagamento = venda;
        if (aoPagar) aoPagar(*venda);
        const bool finalizada = finalizarNoPagamento;
        co_return finalizada;
    }
    QCoro::Task<> finalizarEntregaNovamente(std::function<QCoro::Task<>()> tentar) override {
        abertos << QStringLiteral("Erro ao finalizar entrega, deseja continuar mesmo assim?");
        for (int i = 0; i < tentativasNoStepper; ++i) {
            try {
                co_await tentar();
                break;
            } catch (const std::exception&) {
                ++falhasNoStepper;
            }
        }
    }

    QStringList abertos;
    bool selecionarEntregadorResposta = false;
    std::optional<EntregadorConfigDto> entregadorEscolhido;
    std::optional<OrdemPagamentoConfigPosDto> posEscolhido;
    // The answers of the confirmations in turn; false once used up.
    QList<bool> confirmacoes;
    bool finalizarNoPagamento = false;
    std::shared_ptr<VendaStore> vendaNoPagamento;
    // What the payment page does to the sale before it answers (finishing it, say).
    std::function<void(VendaStore&)> aoPagar;
    // How many times the stepper's step is run before "FINALIZAR" is pressed.
    int tentativasNoStepper = 0;
    int falhasNoStepper = 0;
};
