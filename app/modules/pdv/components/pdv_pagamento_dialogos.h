/*
 * Declares the implementation of IPdvPagamentoDialogos that opens real dialogs, so payment code
 * can await answers through the interface without knowing the widgets. Construct it with the PIX
 * configuration controller, then call setContexto before the calls that should appear over a given
 * page. The methods share these two members and keep no answers between calls.
 */
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/pix_config/controllers/pix_config_controller.h"
#include "app/modules/pdv/interfaces/i_pdv_pagamento_dialogos.h"

// The payment page's dialogs as the page shows them, over the page it is given (the main
// window until then).
class PdvPagamentoDialogos : public IPdvPagamentoDialogos {
public:
    // pixConfig is used by qrCodePix alone, which dereferences it; it must not be null when that
    // method runs.
    explicit PdvPagamentoDialogos(std::shared_ptr<PixConfigController> pixConfig) : pixConfig_(std::move(pixConfig)) {}

    // Does not take ownership and may be called again to move later dialogs to another widget; a
    // dialog already open keeps the context it was given.
    void setContexto(QWidget* contexto) { contexto_ = contexto; }

    QCoro::Task<bool> informarDadosPos(QList<std::shared_ptr<InstituicaoFinanceiraStore>> instituicoes,
                                       std::optional<NfeConfigDto> nfeConfig,
                                       std::shared_ptr<VendaFormaPagamentoStore> pagamento) override;
    QCoro::Task<std::optional<double>> informarValor(double faltaPagar, double valorInicial, bool valoresRapidos) override;
    QCoro::Task<std::optional<double>> calcularTroco(double valor) override;
    QCoro::Task<std::optional<EnumFormaPagamento>> tipoCartao(QList<EnumFormaPagamento> formas) override;
    QCoro::Task<bool> cancelarPagamentos(std::optional<QString> texto, bool notaPix) override;
    QCoro::Task<bool> confirmar(QString titulo, QString texto, QString botaoConfirmar) override;
    QCoro::Task<bool> autorizarRemocaoPagamento(QString mensagem, QString textoPermissao) override;
    QCoro::Task<> aguardar(QString mensagem, std::function<QCoro::Task<>(LoadingDialogController*)> fluxo) override;
    QCoro::Task<bool> repetirImpressao(std::exception_ptr erro) override;
    QCoro::Task<std::optional<bool>> qrCodePix(PixConfigDto config, QList<double> valores, QString identificador,
                                               ImprimirQrCodePix imprimir) override;

    // Finishing a sale.
    QCoro::Task<bool> confirmarFinalizacao(QString titulo, QString texto, QString botaoConfirmar,
                                           QString botaoCancelar) override;
    QCoro::Task<bool> confirmarTroco(QString texto) override;
    QCoro::Task<std::optional<DocumentoClienteResponse>> informarCpfCnpjClienteNota() override;
    QCoro::Task<bool> informarCpfCnpjNota(PdvController* controller, QString botaoConfirmar, QString botaoCancelar) override;
    QCoro::Task<bool> confirmarModoHomologacao(EnumModelo modelo) override;
    QCoro::Task<bool> confirmarModoProducao(EnumModelo modelo) override;
    QCoro::Task<> finalizarNegociacao(QList<std::shared_ptr<StepStore>> steps, bool autoatendimento,
                                      std::shared_ptr<TeclasRetidas> teclas) override;
    QCoro::Task<> executarPassos(QList<std::shared_ptr<StepStore>> steps) override;

private:
    // Starts null, and QPointer returns to null when the widget is destroyed, so a dialog asked
    // for after the page is gone receives a null context and not a dangling pointer.
    QPointer<QWidget> contexto_;
    // Shared ownership keeps the controller alive at least as long as this object.
    std::shared_ptr<PixConfigController> pixConfig_;
};
