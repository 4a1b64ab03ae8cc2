/*
 * Words the place where a sale was served from its service row: a table id is checked before a tab
 * id, so a row with both reads "Mesa:".
 */
#include "app/modules/relatorios/submodules/taxas_servico/dtos/taxas_por_atendimento_dto.h"

QString TaxasPorAtendimentoDto::identificadorAtendimento() const {
    const QString prefixo = !vendaAtendimento.idMesa.isEmpty()      ? QStringLiteral("Mesa:")
                            : !vendaAtendimento.idComanda.isEmpty() ? QStringLiteral("Comanda:")
                                                                    : QString();
    return prefixo.isEmpty() ? vendaAtendimento.identificador : prefixo + QLatin1Char(' ') + vendaAtendimento.identificador;
}
