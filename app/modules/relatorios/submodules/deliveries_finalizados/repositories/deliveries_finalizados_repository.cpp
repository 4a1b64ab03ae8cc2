/*
 * Builds one parameterised SELECT over venda and maps its rows to DTOs. Three conditions are
 * fixed, and each filter field that is set adds one more together with its argument. The driver
 * too is read from the sale's own row, without a join, so the report shows the name stored with
 * the sale.
 */
#include "app/modules/relatorios/submodules/deliveries_finalizados/repositories/deliveries_finalizados_repository.h"

#include <QStringList>

#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sqflite_helper.h"

QList<DeliveriesFinalizadosDto> DeliveriesFinalizadosRepository::getVendasDeliveryFinalizadas(const Filtro& filtro) const {
    // Arguments fill the "?" by position, so their order must follow the conditions. With a start
    // and a driver there are five conditions but three arguments: type, start, driver.
    QStringList condicoes{QStringLiteral("tipo_venda = ?"), QStringLiteral("data_hora_finalizada IS NOT NULL"),
                          QStringLiteral("data_hora_deletado IS NULL")};
    QVariantList argumentos{EnumTipoVendaHelper::value(EnumTipoVenda::delivery)};
    // The period tests the creation time, though the rows are sorted by finishing time: an order
    // created at 23:50 and finished at 00:20 belongs to the first day. Both ends are inclusive.
    if (filtro.dataHoraInicial.isValid()) {
        condicoes << QStringLiteral("data_hora_criado >= ?");
        argumentos << BaseDtoTime::toIso(filtro.dataHoraInicial);
    }
    if (filtro.dataHoraFinal.isValid()) {
        condicoes << QStringLiteral("data_hora_criado <= ?");
        argumentos << BaseDtoTime::toIso(filtro.dataHoraFinal);
    }
    if (!filtro.idCliente.isEmpty()) {
        condicoes << QStringLiteral("id_cliente = ?");
        argumentos << filtro.idCliente;
    }
    if (!filtro.idEntregador.isEmpty()) {
        condicoes << QStringLiteral("id_entregador = ?");
        argumentos << filtro.idEntregador;
    }
    // The callback below reads the columns by index, with the number at 2 and the neighbourhood at
    // 3, so a change to this list has to be matched there.
    const QString sql = QStringLiteral("SELECT nome_cliente, logradouro_cliente, numero_cliente, bairro_cliente, codigo_venda, "
                                       "codigo_dispositivo, data_hora_finalizada, valor_total_liquido, delivery_taxa_valor, "
                                       "id_entregador, nome_entregador, fone_entregador, cpf_cnpj_entregador, rovix_habilitado "
                                       "FROM venda WHERE ") +
                        condicoes.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY data_hora_finalizada ASC");
    QList<DeliveriesFinalizadosDto> linhas;
    SQFLiteHelper().getDb()->forEachRow(sql, argumentos, [&](const SqlRowCursor& row) {
        DeliveriesFinalizadosDto d;
        d.nomeCliente = row.text(0);
        d.logradouroCliente = row.text(1);
        d.numeroCliente = row.text(2);
        d.bairroCliente = row.text(3);
        d.codigoVenda = row.integer(4).value_or(0);
        d.codigoDispositivo = row.integer(5).value_or(0);
        d.dataHoraFinalizada = row.dateTime(6);
        d.valorTotalLiquido = row.real(7).value_or(0);
        // The fee stays optional where a NULL total becomes 0, so the page can tell no fee from a
        // fee of 0.
        d.deliveryTaxaValor = row.real(8);
        // The id alone decides whether there is a driver; a name stored without an id is not
        // carried over.
        if (!row.isNull(9)) {
            EntregadorConfigDto entregador;
            entregador.base = BaseDtoFields{row.text(9), {}, {}, {}};
            entregador.nome = row.text(10);
            entregador.fone = row.text(11);
            entregador.cpfCnpj = row.text(12);
            // A NULL flag is an empty optional, which never equals 1, and so reads as false.
            entregador.rovixHabilitado = row.integer(13) == 1;
            d.entregador = std::move(entregador);
        }
        linhas.append(std::move(d));
    });
    return linhas;
}
