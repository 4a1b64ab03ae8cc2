/*
 * Builds the sales-report filter and turns it into a WHERE clause with bound arguments. Conditions
 * are collected in one list and values in another, then joined with AND at the end. The
 * placeholders are positional, so a condition and its values must be appended in the same step and
 * order.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_filtros_dto.h"

#include <QStringList>

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/utils/date_time_utils.h"

VendaFiltrosDto VendaFiltrosDto::novo() {
    // The clock is read once, so both bounds fall on the same day even around midnight.
    const QDate hoje = Clock::current().now().date();
    VendaFiltrosDto filtro;
    filtro.dataHoraInicial = DateTimeUtils::localDateTime(hoje, QTime(0, 0, 0));
    filtro.dataHoraFinal = DateTimeUtils::endOfMinute(DateTimeUtils::localDateTime(hoje, QTime(23, 59)));
    filtro.situacao = EnumVendaSituacao::ativa;
    return filtro;
}

PeriodRanges VendaFiltrosDto::periodoCriado(int maxRanges) const {
    const auto valida = [](const QDateTime& t) { return t.isValid() ? t : QDateTime(); };
    return PeriodRanges(QStringLiteral("venda.data_hora_criado"), valida(dataHoraInicial), valida(dataHoraFinal),
                        maxRanges);
}

VendaFiltrosWhereParametersDto VendaFiltrosDto::whereParams() const {
    QStringList condicoes;
    QVariantList parametros;
    // One range is requested because a single clause can hold just one; an empty condition means
    // the period restricts nothing and is left out.
    const PeriodRanges::Range periodo = periodoCriado(1).ranges().first();
    if (!periodo.condition.isEmpty()) {
        condicoes << periodo.condition;
        parametros << periodo.arguments;
    }
    if (!idCliente.isNull()) {
        condicoes << QStringLiteral("venda.id_cliente = ?");
        parametros << idCliente;
    }
    if (!idDispositivo.isNull()) {
        condicoes << QStringLiteral("venda.id_dispositivo = ?");
        parametros << idDispositivo;
    }
    if (!idOperador.isNull()) {
        condicoes << QStringLiteral("venda.id_operador = ?");
        parametros << idOperador;
    }
    // Added unconditionally, which keeps the joined text from ending as a bare WHERE.
    condicoes << QStringLiteral("venda.data_hora_finalizada IS NOT NULL");
    if (situacao) {
        switch (*situacao) {
            case EnumVendaSituacao::ativa:
                // Not through an index (the plus): the device index's skip-scan would make the
                // report sort a whole period instead of reading it off the creation-time index.
                condicoes << QStringLiteral("+venda.data_hora_deletado IS NULL");
                break;
            case EnumVendaSituacao::cancelada:
                // A deletion time alone is not enough: the user-cancelled mark must be stored as 1
                // too.
                condicoes << QStringLiteral("venda.data_hora_deletado IS NOT NULL AND venda.cancelada_pelo_usuario = ?");
                parametros << 1;
                break;
            case EnumVendaSituacao::qualquer:
                // The parentheses matter once this is joined with AND: without them the OR would
                // split the whole clause, and a user-cancelled sale would match regardless of the
                // conditions before it.
                condicoes << QStringLiteral("(venda.data_hora_deletado IS NULL OR venda.cancelada_pelo_usuario = ?)");
                parametros << 1;
                break;
            case EnumVendaSituacao::desvinculada:
                condicoes << QStringLiteral("venda.id_nota_fiscal IS NULL");
                break;
        }
    }
    if (tipoVenda) {
        condicoes << QStringLiteral("venda.tipo_venda = ?");
        parametros << EnumTipoVendaHelper::value(*tipoVenda);
    }
    if (somenteValorPositivo) {
        condicoes << QStringLiteral("venda.valor_total_liquido > ?");
        parametros << 0;
    }
    return VendaFiltrosWhereParametersDto{QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND ")), parametros};
}
