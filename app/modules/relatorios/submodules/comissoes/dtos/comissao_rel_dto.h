#pragma once

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "pkg_utils/extensions/double_extension.h"

// Which percentage the commissions apply: the one recorded on the items sold, weighted by
// their value, or the operator's current one.
enum class EnumTipoComissaoRel { valorVendido, valorAtual };

// How the commissions are sorted, in the order of the sort filter's values.
enum class EnumOrdenacaoComissaoRel { usuario, comissao, ticketMedio, total };

// One operator's line of the commissions report.
struct ComissaoRelDto {
    OperadorDto operador;
    double comissaoPercentual = 0;
    // Distinct finished sales the operator took part in.
    qint64 qtdAtendimentos = 0;
    // The items' value less their share of service fees.
    double valorTotalAtendimentos = 0;

    double valorTotalComissao() const {
        return DoubleExtension::toRound(valorTotalAtendimentos * comissaoPercentual / 100, 2);
    }
    double ticketMedio() const {
        return qtdAtendimentos == 0 ? 0 : DoubleExtension::toRound(valorTotalAtendimentos / double(qtdAtendimentos), 2);
    }
};
