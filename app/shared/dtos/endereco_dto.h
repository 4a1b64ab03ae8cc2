#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/cidade_dto.h"

// The shared address record, stored flattened in the tables of its owners.
class EnderecoDto {
public:
    QString logradouro;
    QString numero;
    QString cep;
    QString complemento;
    QString bairro;
    std::optional<CidadeDto> cidade;
    QString pontoReferencia;

    bool isEmpty() const;
    bool notIsEmpty() const { return !isEmpty(); }
    // Street, number, CEP, district or a city with its IBGE code missing.
    bool incompleto() const;
    // Street line, district line and reference line, always joined by two line breaks.
    QString enderecoCompleto() const;
    EnderecoDto clone() const { return *this; }
};
