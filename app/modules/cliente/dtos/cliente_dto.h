#pragma once

#include <QList>
#include <QString>

#include "app/modules/cliente/dtos/cliente_endereco_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// A registered customer.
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
};
