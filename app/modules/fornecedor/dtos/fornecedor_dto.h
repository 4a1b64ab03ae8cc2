#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/endereco_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// A company or person the shop buys from. The CPF/CNPJ is kept as the supplier screen gives
// it (letters and digits only); the address's reference point is not stored.
class FornecedorDto : public IBaseDto {
public:
    QString razaoSocial;
    QString nomeFantasia;
    QString cpfCnpj;
    QString inscricaoEstadual;
    QString fone;
    std::optional<EnderecoDto> endereco;
};
