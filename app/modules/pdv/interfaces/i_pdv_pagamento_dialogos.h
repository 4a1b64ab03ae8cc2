#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

class InstituicaoFinanceiraStore;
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
};
