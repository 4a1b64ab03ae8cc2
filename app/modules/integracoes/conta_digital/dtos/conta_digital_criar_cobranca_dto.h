#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/integracoes/conta_digital/dtos/conta_digital_cobranca_dto.h"

// Who pays a new charge; without a customer the name is "Cliente não identificado".
struct ContaDigitalCriarCobrancaClienteDto {
    QString nome;
    std::optional<QString> cpfCnpj;
    std::optional<QString> email;
};

// The one item of a new charge: the payment's amount, once, as "Parcela  <n>/<total>".
struct ContaDigitalCriarCobrancaItemDto {
    double valorUnitario = 0;
    double quantidade = 1;
    QString descricao;
};

// The body of one new charge of the digital account, for one PIX payment of a sale.
struct ContaDigitalCriarCobrancaDto {
    QString nomeFantasia;
    double valorCobrado = 0;
    // The sale payment's id, which ties the charge to it.
    QString codigoExterno;
    QString origem = QStringLiteral("PDV");
    QString tipo;
    QString notificacaoTitulo;
    QString descricao;
    ContaDigitalCriarCobrancaClienteDto cliente;
    bool estornavel = true;
    ContaDigitalCriarCobrancaItemDto item;

    // The keys in the account's order; one item, one "pix" payment, no divisions.
    nlohmann::ordered_json toJson() const;

    // How the charge the account answered for this request differs from it (another amount to
    // the cent, another payment code, or not pending), for the log; empty when it is this one.
    QString divergenciaDe(const ContaDigitalCobrancaDto& criada) const;
};
