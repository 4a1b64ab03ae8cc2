#pragma once

#include <QString>

#include "app/modules/administrativo/pix_config/enums/enum_tipo_chave.h"
#include "app/shared/dtos/i_base_dto.h"

// The static PIX settings (the single live row of config_pix): the store's own key, which the
// counter turns into a QR code per PIX payment for the operator to confirm by hand.
class PixConfigDto : public IBaseDto {
public:
    EnumTipoChave tipoChave = EnumTipoChave::cpfOuCnpj;
    // The QR code is offered at the sales counter.
    bool caixaHabilitado = false;
    bool catalogoHabilitado = false;
    // The key as typed, with its mask.
    QString chavePix;
    QString cidade;
    QString titularConta;
    QString descricao;
};
