/*
 * Builds an address record for tests in one call, giving its city only an id and leaving the
 * customer id, the record's own base, the postcode and the remaining texts at their defaults.
 */
#pragma once

#include "app/modules/cliente/dtos/cliente_endereco_dto.h"

// An address of a customer in the city `idCidade`, number "100", district "Centro".
inline ClienteEnderecoDto enderecoDeCliente(const QString& nome, const QString& logradouro, bool principal,
                                            const QString& idCidade = QStringLiteral("sp")) {
    ClienteEnderecoDto e;
    e.nome = nome;
    e.principal = principal;
    e.endereco.logradouro = logradouro;
    e.endereco.numero = QStringLiteral("100");
    e.endereco.bairro = QStringLiteral("Centro");
    CidadeDto cidade;
    cidade.base = BaseDtoFields{idCidade, {}, {}, {}};
    e.endereco.cidade = cidade;
    return e;
}
