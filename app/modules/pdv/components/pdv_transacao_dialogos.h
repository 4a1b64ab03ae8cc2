#pragma once

#include "app/modules/pdv/interfaces/i_pdv_transacao_dialogos.h"

class AppController;
class IContaDigitalService;

// The counter's dialogs of card and PIX transactions, over the screen each call names.
class PdvTransacaoDialogos : public IPdvTransacaoDialogos {
public:
    // `app` holds the logged-in operator whose right to cancel the deletion checks.
    // `contaDigital` makes, queries and cancels the charges of the digital-account PIX dialog.
    PdvTransacaoDialogos(AppController* app, std::shared_ptr<IContaDigitalService> contaDigital)
        : app_(app), contaDigital_(std::move(contaDigital)) {}

    // The digital-account PIX charge dialog, with the counter's printing outside the kiosk.
    QCoro::Task<std::optional<EnumStatusQrCodePixContaDigitalDialog>> qrCodePixContaDigital(
        QWidget* context, std::shared_ptr<VendaStore> venda, QString token, PdvController* controller,
        bool possuiPos) override;
    // The terminal among several on a dialog of one button each; the instalments of a credit
    // charge on the instalment dialog.
    PdvPagamentoIntegradoTransacao::Escolhas escolhasCobranca() override;
    QCoro::Task<> aviso(QWidget* context, QString mensagem, QString titulo) override;
    QCoro::Task<bool> confirmar(QWidget* context, QString titulo, QString texto, QString botaoConfirmar) override;
    QCoro::Task<bool> confirmarExclusaoNegociacao(QWidget* context, VendaDto venda) override;

private:
    AppController* app_;
    std::shared_ptr<IContaDigitalService> contaDigital_;
};
