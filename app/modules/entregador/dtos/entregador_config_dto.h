#pragma once

#include <QMetaType>
#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// A delivery driver, as a sale and a delivery-board row carry it (table entregador).
class EntregadorConfigDto : public IBaseDto {
public:
    QString nome;
    QString cpfCnpj;
    QString fone;
    // The driver's link id in the driver app (column id_vinculacao); absent when not linked.
    QString appEntregadorIdVinculacao;
    bool rovixHabilitado = false;

    bool operator==(const EntregadorConfigDto& other) const {
        return base == other.base && nome == other.nome && cpfCnpj == other.cpfCnpj && fone == other.fone &&
               appEntregadorIdVinculacao == other.appEntregadorIdVinculacao &&
               rovixHabilitado == other.rovixHabilitado;
    }
};
Q_DECLARE_METATYPE(EntregadorConfigDto)
