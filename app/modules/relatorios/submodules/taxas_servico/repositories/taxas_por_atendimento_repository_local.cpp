/*
 * Reads the report's rows with one query that starts from the charged fees and joins each to its
 * sale and to one service row of that sale. Fixed conditions pick the fees that count, and the
 * filter adds up to three more. The column lists come from the repositories of the fee and of the
 * service, and the same repositories turn each result row back into their DTOs, so selection and
 * reading stay matched.
 */
#include "app/modules/relatorios/submodules/taxas_servico/repositories/taxas_por_atendimento_repository_local.h"

#include <QStringList>

#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"

// The join compares the service's id with a subquery that yields at most one id. For a sale with
// live services created at 09:00 and 10:00 and a deleted one at 11:00, it yields the 10:00 row;
// equal times are settled by the higher id. A sale without a live service yields NULL, which
// matches nothing, so the inner join drops its fees: this is what leaves counter sales out.
QList<TaxasPorAtendimentoDto> TaxasPorAtendimentoRepositoryLocal::get(const Filtro& filtro) const {
    // A sale stored before the cancel flag existed holds none, and the sale's reader takes that
    // as not cancelled.
    QStringList condicoes{QStringLiteral("venda.data_hora_finalizada IS NOT NULL"), QStringLiteral("venda_taxa_servico.selecionada = 1"),
                          QStringLiteral("venda_taxa_servico.data_hora_deletado IS NULL"),
                          QStringLiteral("venda.data_hora_deletado IS NULL"),
                          QStringLiteral("COALESCE(venda.cancelada_pelo_usuario, 0) = 0")};
    // Values are bound to the "?" marks by position, so each must be appended together with its
    // condition and in the same order.
    QVariantList argumentos;
    // An invalid date adds neither condition nor value, leaving the period open at that end; with
    // both invalid, finished sales of all dates qualify.
    if (filtro.dataHoraInicial.isValid()) {
        condicoes << QStringLiteral("venda.data_hora_finalizada >= ?");
        argumentos << BaseDtoTime::toIso(filtro.dataHoraInicial);
    }
    // The end is compared with <=, so a sale finished exactly at the final time is listed.
    if (filtro.dataHoraFinal.isValid()) {
        condicoes << QStringLiteral("venda.data_hora_finalizada <= ?");
        argumentos << BaseDtoTime::toIso(filtro.dataHoraFinal);
    }
    // The match is on the fee's id, so another fee with the same name stays out.
    if (!filtro.idTaxaServico.isEmpty()) {
        condicoes << QStringLiteral("venda_taxa_servico.id_taxa_servico = ?");
        argumentos << filtro.idTaxaServico;
    }
    // A sale moved between tables may keep more than one service row: only its newest live one
    // names where it was served, so each fee is listed once.
    const QString sql =
        QStringLiteral("SELECT %1, %2, venda.codigo_venda AS venda_codigo_venda, venda.codigo_dispositivo AS venda_codigo_dispositivo "
                       "FROM venda_taxa_servico "
                       "INNER JOIN venda ON venda.id_venda = venda_taxa_servico.id_venda "
                       "INNER JOIN venda_atendimento ON venda_atendimento.id_venda_atendimento = ("
                       "SELECT atual.id_venda_atendimento FROM venda_atendimento AS atual WHERE atual.id_venda = venda.id_venda "
                       "AND atual.data_hora_deletado IS NULL "
                       "ORDER BY atual.data_hora_criado DESC, atual.id_venda_atendimento DESC LIMIT 1) "
                       "WHERE %3 ORDER BY venda.data_hora_finalizada, venda_taxa_servico.data_hora_criado, venda_taxa_servico.rowid")
            .arg(AliasedColumns::selectList(QStringLiteral("venda_taxa_servico"), VendaTaxaServicoRepositoryLocal::colunasVenda()),
                 AliasedColumns::selectList(QStringLiteral("venda_atendimento"), VendaAtendimentoChildRepositoryLocal::colunasVenda()),
                 condicoes.join(QStringLiteral(" AND ")));
    const VendaTaxaServicoRepositoryLocal taxas;
    const VendaAtendimentoChildRepositoryLocal atendimentos;
    QList<TaxasPorAtendimentoDto> linhas;
    for (const SqlRow& row : SQFLiteHelper().getDb()->rawQuery(sql, argumentos)) {
        TaxasPorAtendimentoDto linha;
        linha.vendaTaxaServico = taxas.fromMapVenda(row);
        linha.vendaAtendimento = atendimentos.fromMapVenda(row);
        // The two codes are read under the aliases given in the SELECT; device 1 and sale 245 give
        // "001.245".
        linha.numeroVenda = VendaSimpleDto::codigoVendaDisplay(row.value(QStringLiteral("venda_codigo_dispositivo")).toLongLong(),
                                                               row.value(QStringLiteral("venda_codigo_venda")).toLongLong());
        linhas.append(std::move(linha));
    }
    return linhas;
}
