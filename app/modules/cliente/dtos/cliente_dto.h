#pragma once

#include <QList>
#include <QString>

#include "app/modules/cliente/dtos/cliente_endereco_dto.h"
#include "app/modules/cliente/dtos/cliente_simples_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// A registered customer. CPF and CNPJ are kept with their masks; the registration screen
// fills at most one of them, other writers (a sale's fiscal note, the cloud) may fill both.
class ClienteDto : public IBaseDto {
public:
    QString nome;
    QString cpf;
    QString cnpj;
    QString rg;
    QString inscricaoEstadual;
    QString fone;
    QString email;
    QList<ClienteEnderecoDto> clienteEnderecos;

    // A natural person: the CPF holds a letter or a digit. The NF-e recipient step refuses
    // such a customer.
    bool isCpfOrCnpj() const;
    ClienteSimplesDto toSimple() const {
        ClienteSimplesDto simples;
        simples.base = base;
        simples.nome = nome;
        simples.cnpj = cnpj;
        simples.cpf = cpf;
        simples.fone = fone;
        return simples;
    }
};
