#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/shared/dtos/endereco_dto.h"

// The responsible person of a company holder.
struct TitularDto {
    QString nome;
    QString cpf;
};

// The sign-up of the store for PIX with automatic confirmation ("/usuarios/inscrever"). A
// company holder carries its responsible person and no address; a person holder carries the
// company's address when it is complete.
struct ContaDigitalInscricaoDto {
    QString nome;
    QString cpfCnpj;
    QString telefone;
    QString chavePixRecebimento;
    std::optional<TitularDto> titular;
    std::optional<EnderecoDto> endereco;
    std::optional<qint64> idClientePortal;
    qint64 idParceiroPortal = 0;

    nlohmann::ordered_json toJson() const;
};

// The account's fee and term notice.
struct ContaDigitalInfoDto {
    QString info;
};

// A one-time address into the account's web platform.
struct ContaDigitalHandoffDto {
    QString redirectUrl;
};

struct ContaDigitalSaldoDto {
    double saldoDisponivel = 0;
    double saldoAReceber = 0;
};
