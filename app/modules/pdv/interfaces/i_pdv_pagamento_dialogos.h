#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"
#include "app/modules/nota_fiscal/enums/enum_modelo.h"
#include "app/modules/pdv/dtos/documento_cliente_response.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_controller.h"

class InstituicaoFinanceiraStore;
class LoadingDialogController;
class PdvController;
class TeclasRetidas;
class VendaFormaPagamentoStore;

// The dialogs the counter's payment actions open, as the payment page shows them; the
// controller only awaits their answers, so its payment rules run and are tested without a
// window. Every dialog answers none (or false) when the operator closes it.
class IPdvPagamentoDialogos {
public:
    virtual ~IPdvPagamentoDialogos() = default;

    // "Informações POS" on `pagamento`: CONFIRMAR writes the choice into it and answers true.
    virtual QCoro::Task<bool> informarDadosPos(QList<std::shared_ptr<InstituicaoFinanceiraStore>> instituicoes,
                                               std::optional<NfeConfigDto> nfeConfig,
                                               std::shared_ptr<VendaFormaPagamentoStore> pagamento) = 0;
    // The amount keypad: "Falta pagar" `faltaPagar`, starting at `valorInicial`, with the
    // banknote buttons when `valoresRapidos`.
    virtual QCoro::Task<std::optional<double>> informarValor(double faltaPagar, double valorInicial,
                                                             bool valoresRapidos) = 0;
    // "Calcular troco" for `valor`: the amount received.
    virtual QCoro::Task<std::optional<double>> calcularTroco(double valor) = 0;
    // "Selecione o tipo do cartão" among `formas` (the card methods allowed, in their order).
    virtual QCoro::Task<std::optional<EnumFormaPagamento>> tipoCartao(QList<EnumFormaPagamento> formas) = 0;
    // "Cancelar pagamentos": SIM answers true. `texto` none shows the dialog's own question.
    virtual QCoro::Task<bool> cancelarPagamentos(std::optional<QString> texto, bool notaPix) = 0;
    // A yes/no confirmation with these texts.
    virtual QCoro::Task<bool> confirmar(QString titulo, QString texto, QString botaoConfirmar) = 0;
    // A supervisor's consent for `mensagem`, recorded with `textoPermissao`; true when granted.
    virtual QCoro::Task<bool> autorizarRemocaoPagamento(QString mensagem, QString textoPermissao) = 0;
    // The waiting dialog reading `mensagem` while `fluxo` runs, given the dialog's controller for
    // its messages (none without a window); ends once the flow has, its failure passed on.
    virtual QCoro::Task<> aguardar(QString mensagem, std::function<QCoro::Task<>(LoadingDialogController*)> fluxo) {
        (void)mensagem;
        QCoro::Task<> execucao = fluxo(nullptr);
        co_await std::move(execucao);
    }
    // The static PIX codes of `valores`, confirmed by hand: true once the last was confirmed,
    // none when cancelled. `imprimir` prints one code (payload, pages, page, amount text).
    using ImprimirQrCodePix = std::function<void(const QString&, int, int, const QString&)>;
    virtual QCoro::Task<std::optional<bool>> qrCodePix(PixConfigDto config, QList<double> valores, QString identificador,
                                                       ImprimirQrCodePix imprimir) {
        (void)config, (void)valores, (void)identificador, (void)imprimir;
        co_return std::nullopt;
    }
    // A receipt that could not be printed: true asks to print it again.
    virtual QCoro::Task<bool> repetirImpressao(std::exception_ptr erro) {
        (void)erro;
        co_return false;
    }

    // --- Finishing a sale ------------------------------------------------------------------
    // A screen that cannot show one of these answers as the operator's cancel, and runs the
    // steps it is given without a window, in order, stopping at the first that fails.
    // A confirmation with these two buttons; true on `botaoConfirmar`.
    virtual QCoro::Task<bool> confirmarFinalizacao(QString titulo, QString texto, QString botaoConfirmar,
                                                   QString botaoCancelar) {
        (void)titulo, (void)texto, (void)botaoConfirmar, (void)botaoCancelar;
        co_return false;
    }
    // "Confirmar troco" with `texto` and its one "CONFIRMAR"; a tap outside does not close it.
    virtual QCoro::Task<bool> confirmarTroco(QString texto) {
        (void)texto;
        co_return false;
    }
    // "Cliente sem CPF/CNPJ"; none when closed otherwise.
    virtual QCoro::Task<std::optional<DocumentoClienteResponse>> informarCpfCnpjClienteNota() { co_return std::nullopt; }
    // "CPF/CNPJ na nota" over the counter's sale, with these button texts; true once the typed
    // document went onto the sale.
    virtual QCoro::Task<bool> informarCpfCnpjNota(PdvController* controller, QString botaoConfirmar,
                                                  QString botaoCancelar) {
        (void)controller, (void)botaoConfirmar, (void)botaoCancelar;
        co_return false;
    }
    // The notices that the document goes to SEFAZ's test or production environment.
    virtual QCoro::Task<bool> confirmarModoHomologacao(EnumModelo modelo) {
        (void)modelo;
        co_return false;
    }
    virtual QCoro::Task<bool> confirmarModoProducao(EnumModelo modelo) {
        (void)modelo;
        co_return false;
    }
    // The finishing stepper over `steps`; ends once it has closed. What is typed meanwhile for
    // the counter is held in `teclas` (when given).
    virtual QCoro::Task<> finalizarNegociacao(QList<std::shared_ptr<StepStore>> steps, bool autoatendimento,
                                              std::shared_ptr<TeclasRetidas> teclas) {
        (void)autoatendimento;
        (void)teclas;
        executarSemJanela(steps);
        co_return;
    }
    // The shared stepper, closing by itself once every step succeeded.
    virtual QCoro::Task<> executarPassos(QList<std::shared_ptr<StepStore>> steps) {
        executarSemJanela(steps);
        co_return;
    }

protected:
    static void executarSemJanela(const QList<std::shared_ptr<StepStore>>& steps, bool tentarNovamente = false) {
        if (steps.isEmpty()) return;
        StepperLoadingController controller(true, steps.first(), steps);
        for (const std::shared_ptr<StepStore>& step : steps) step->setController(&controller);
        try {
            controller.init(tentarNovamente);
        } catch (...) {
            // The failure stays on its step, as the stepper shows it.
        }
        for (const std::shared_ptr<StepStore>& step : steps) step->setController(nullptr);
    }
};
