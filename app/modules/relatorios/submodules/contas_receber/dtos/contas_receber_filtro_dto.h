#pragma once

#include <QDateTime>
#include <QString>

#include "app/modules/relatorios/submodules/contas_receber/enums/contas_receber_enums.h"

// What the receivables report asks for: the period's bounds (each optional, both included) on
// the date the period kind names, the situation, and optionally one customer and the device
// that made the receivables' sale.
struct ContasReceberFiltroDto {
    QDateTime inicio;
    QDateTime fim;
    QString idCliente;
    EnumTipoPeriodo tipoPeriodo = EnumTipoPeriodo::emissao;
    ContasReceberSituacao situacao = ContasReceberSituacao::Ativo;
    QString idDispositivo;
};
