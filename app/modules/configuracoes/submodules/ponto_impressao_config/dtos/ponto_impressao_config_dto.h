#pragma once

#include <QString>

#include "app/modules/configuracoes/submodules/ponto_impressao_config/enums/enum_tamanho_bobina_impressora.h"
#include "app/shared/dtos/base_dto_fields.h"

class ImpressoraConfigDto;

// A network printer in a production area (a kitchen, for instance) that order items go to.
struct PontoImpressaoConfigDto {
    BaseDtoFields base;
    QString descricao;
    QString servidor;
    QString porta;
    EnumTamanhoBobinaImpressora tamanhoBobinaImpressora = EnumTamanhoBobinaImpressora::bobina80MM;
    int numeroColunas = 0;
    bool aumentarFonteImpressao = false;
    bool impressaoHabilitada = false;
    bool monitorKdsHabilitado = false;
    QString monitorKdsIdVinculacao;

    // Settings of a network printer for printing on this point: its host and port, its paper
    // and columns, the default commands, no cash drawer. Made anew each time, never stored.
    ImpressoraConfigDto toImpressoraConfig() const;
};

#include <QMetaType>
Q_DECLARE_METATYPE(PontoImpressaoConfigDto)
