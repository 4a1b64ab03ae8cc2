#pragma once

#include <QCoroTask>
#include <QList>

#include "app/modules/administrativo/base_centralizada/dtos/periodo_tamanho_nota.h"
#include "app/modules/administrativo/base_centralizada/enums/enum_periodo_limpeza_xml.h"

class QWidget;

// "Baixar arquivos XML": how far back a joining device downloads the fiscal notes' XML files,
// one segment per period with the estimated size of the one selected ("1 mês" at first). Only
// its buttons close it. `tamanhos` holds one size per period, in the periods' order; while it is
// empty only the message and a progress indicator show.
namespace PeriodoCargaInicialConfirmDialog {

struct Resultado {
    // False after "CANCELAR": nothing is downloaded and `periodo` means nothing.
    bool confirmado = false;
    EnumPeriodoLimpezaXml periodo = EnumPeriodoLimpezaXml::umMes;
};

QCoro::Task<Resultado> show(QWidget* context, QList<PeriodoTamanhoNota> tamanhos);

}  // namespace PeriodoCargaInicialConfirmDialog
