#pragma once

#include <QCoroTask>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/shared/stores/observable_store.h"
#include "pkg_pos/src/i_pos.h"

class AppController;
class VendaFormaPagamentoStore;

// One charge of a sale's payment on this device's own card terminal. The terminal's
// transaction, the acquirer's CNPJ and the card brand go into the payment store handed in;
// nothing is saved here. An abort that comes while the terminal works turns whatever it then
// answers into false.
class TransacaoController : public ObservableStore {
    Q_OBJECT
public:
    explicit TransacaoController(AppController& app);

    bool abortado() const { return abortado_; }
    const std::optional<TransacaoPOS>& transacaoPos() const { return transacaoPos_; }
    // False once a charge reached the terminal: the screen then shows the card animation.
    bool deeplink() const { return deeplink_; }
    const QString& status() const { return status_; }

    // True when the charge went through (or the terminal answered without a transaction), false
    // when the operator aborted it or the terminal cancelled it; any other failure is thrown,
    // SemTerminalPosException on a device without a terminal. `cobranca` carries the
    // instalments, the pending-transaction id and the print-failure callback.
    QCoro::Task<bool> iniciarPagamento(std::shared_ptr<VendaFormaPagamentoStore> pagamento, EnumTipoVenda tipoVenda,
                                       IPOS::Cobranca cobranca);
    // Marks the running charge aborted and asks the terminal to end it; once only.
    QCoro::Task<> abortarPagamento();
    void concluirTransacao();
    // Failures go to the "message" log only.
    QCoro::Task<> restaurarModoFuncionamento();
    // The merchant's copy of `transacao`, else of the last one taken.
    QCoro::Task<> imprimirViaLojista(std::optional<TransacaoPOS> transacao = std::nullopt);

    // The terminal's cancellation: a PlatformException coded "CANCELLED", "B018" or
    // "UNKNOWN_ERROR", or any failure whose text holds "cancelado" or "cancelada" in any case.
    static bool isPagamentoCancelado(std::exception_ptr erro);

private:
    void setStatus(const QString& status) { set(status_, status); }

    AppController& app_;
    bool abortado_ = false;
    std::optional<TransacaoPOS> transacaoPos_;
    bool deeplink_ = true;
    QString status_ = QStringLiteral("Aguarde...");
};
