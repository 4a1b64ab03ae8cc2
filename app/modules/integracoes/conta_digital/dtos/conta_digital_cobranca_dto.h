#pragma once

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/integracoes/conta_digital/enums/enum_status_conta_digital_conbranca.h"

// A charge the digital account created: its number, the amount and the PIX copy-and-paste
// code of its first payment, and the institution that receives it.
struct ContaDigitalCobrancaDto {
    qint64 id = 0;
    QString nomeFantasia;
    QString codigoExterno;
    QString origem;
    QString tipo;
    double valorCobrado = 0;
    EnumStatusContaDigitalConbranca status = EnumStatusContaDigitalConbranca::pendente;
    QString pixQrcode;
    QString pixEndToEndId;
    // As the account wrote it.
    QString criadoEm;
    QString instituicaoFinanceiraCnpj;
    QString instituicaoFinanceiraNome;

    // Every text is required: a missing or null one throws FormatException naming its key, an
    // unknown status "Status não encontrado.".
    static ContaDigitalCobrancaDto fromJson(const nlohmann::ordered_json& json);
};

// The answer of a status query: the end-to-end identifier may be null, and `faturadoEm` is
// absent until the charge is paid.
struct ContaDigitalCobrancaStatusDto {
    EnumStatusContaDigitalConbranca status = EnumStatusContaDigitalConbranca::pendente;
    std::optional<QString> pixEndToEndId;
    std::optional<QDateTime> faturadoEm;

    static ContaDigitalCobrancaStatusDto fromJson(const nlohmann::ordered_json& json);
};
