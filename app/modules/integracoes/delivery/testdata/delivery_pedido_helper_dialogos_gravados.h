#pragma once

#include <QStringList>

#include "app/modules/integracoes/delivery/pages/pedido/i_delivery_pedido_helper_dialogos.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "pkg_utils/exceptions/app_exception.h"

// The order view's flow dialogs as a test answers them: each opening is recorded as a line,
// and each answer is what the test set (a dismissed dialog by default), copied before it is
// returned, as the task's return moves what it is given. The step dialog lists
// its steps' labels, then runs them in order on a worker until one fails.
class DeliveryPedidoHelperDialogosGravados : public IDeliveryPedidoHelperDialogos {
public:
    bool visivel() const override { return true; }
    QCoro::Task<> carregando(QString mensagem, std::function<QCoro::Task<>()> trabalho) override {
        abertos << mensagem;
        co_await trabalho();
    }
    QCoro::Task<> avisar(QString titulo, QString mensagem) override {
        abertos << titulo + QStringLiteral(": ") + mensagem;
        co_return;
    }
    void erro(std::exception_ptr falha) override {
        try {
            std::rethrow_exception(falha);
        } catch (const AppException& e) {
            abertos << QStringLiteral("erro: ") + e.message();
        } catch (const std::exception& e) {
            abertos << QStringLiteral("erro: ") + QString::fromUtf8(e.what());
        }
    }
    QCoro::Task<bool> confirmar(QString titulo, QString mensagem, QString botaoConfirmar, QString botaoCancelar, int) override {
        abertos << titulo + QStringLiteral(": ") + mensagem + QStringLiteral(" / ") + botaoConfirmar +
                       (botaoCancelar.isEmpty() ? QString() : QStringLiteral(" / ") + botaoCancelar);
        co_return !confirmacoes.isEmpty() && confirmacoes.takeFirst();
    }
    QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> motivoCancelamento(
        QString codigo, std::optional<EnumDeliveryPedidoStatus> status) override {
        abertos << QStringLiteral("Cancelar pedido - ") + codigo + (status ? QString() : QStringLiteral(" (disputa)"));
        std::optional<DeliveryPedidoMotivoCancelamento> escolhido = motivo;
        co_return escolhido;
    }
    QCoro::Task<bool> autorizacaoSupervisor(QString mensagem, QString detalhes) override {
        abertos << mensagem + QStringLiteral(" / ") + detalhes;
        co_return supervisorAutoriza;
    }
    QCoro::Task<std::optional<QString>> observacao(QString titulo, QString) override {
        abertos << titulo;
        std::optional<QString> digitada = observacaoDigitada;
        co_return digitada;
    }
    QCoro::Task<bool> confirmarExclusaoPedido(bool pagamentoOnline, VendaDto) override {
        abertos << (pagamentoOnline ? QStringLiteral("Excluir Pedido? (pagamento online)") : QStringLiteral("Excluir Pedido?"));
        co_return exclusaoConfirmada;
    }
    QCoro::Task<> passos(QList<std::shared_ptr<StepStore>> passos) override {
        for (const std::shared_ptr<StepStore>& p : passos) rotulosPassos << p->label();
        for (const std::shared_ptr<StepStore>& p : passos) {
            const std::shared_ptr<StepStore> passo = p;
            std::function<void()> trabalho = [passo] { passo->action()(*passo, false); };
            const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
            if (!falha) continue;
            try {
                std::rethrow_exception(falha);
            } catch (const AppException& e) {
                falhaPasso = p->label() + QStringLiteral(": ") + e.message();
            } catch (...) {
                falhaPasso = p->label();
            }
            break;
        }
    }
    QCoro::Task<> oferecerFinalizacao(QString mensagem, std::function<QCoro::Task<>()> finalizar) override {
        abertos << mensagem + QStringLiteral(" / Deseja finalizar o pedido?");
        if (finalizarNaOferta) co_await finalizar();
    }

    QStringList abertos;
    QList<bool> confirmacoes;
    std::optional<DeliveryPedidoMotivoCancelamento> motivo;
    bool supervisorAutoriza = false;
    std::optional<QString> observacaoDigitada;
    bool exclusaoConfirmada = false;
    bool finalizarNaOferta = false;
    QStringList rotulosPassos;
    QString falhaPasso;
};
