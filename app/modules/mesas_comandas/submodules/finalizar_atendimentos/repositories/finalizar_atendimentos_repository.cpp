/*
 * Finds what can be closed for a typed prefix with a single query, then turns each row into a DTO.
 * The query joins two branches, tabs with their open services and loose services, both fed by the
 * same subselect of open services. Column aliases tie the two halves together: the SQL names its
 * columns with the prefixes that the row readers look up, so an alias and its reader have to
 * change together.
 */
#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/repositories/finalizar_atendimentos_repository.h"

#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace {

// The open services: live sessions of sales neither finished nor deleted, each with whether
// it holds a line that is not cancelled (looked up per sale through the lines' sale index, never
// by counting every line of the file).
const char* const kAtendimentosAbertos =
    "SELECT venda_atendimento.*, venda.observacao AS venda_observacao, "
    "venda.valor_total_liquido AS venda_valor_total_liquido, EXISTS (SELECT 1 FROM venda_item "
    "WHERE venda_item.id_venda = venda.id_venda AND venda_item.cancelado = 0) AS venda_possui_itens "
    "FROM venda_atendimento INNER JOIN venda ON venda.id_venda = venda_atendimento.id_venda "
    "AND venda.data_hora_finalizada IS NULL AND venda.data_hora_deletado IS NULL "
    "WHERE venda_atendimento.data_hora_deletado IS NULL";

// Reads the id and dates stored under a prefix, such as "va_id" and "va_criado". A null id means
// that side of the row is absent, and the result is then nullopt rather than a base with an empty
// id.
std::optional<BaseDtoFields> baseComPrefixo(const SqlRow& row, const QString& prefixo) {
    const QVariant id = row.value(prefixo + QStringLiteral("id"));
    if (id.isNull()) return std::nullopt;
    BaseDtoFields b;
    b.id = id.toString();
    b.dataHoraCriado = DateTimeUtils::parseIfNotNull(row.value(prefixo + QStringLiteral("criado")).toString());
    b.dataHoraUltimaAlteracao =
        DateTimeUtils::parseIfNotNull(row.value(prefixo + QStringLiteral("ultima_alteracao")).toString());
    b.dataHoraDeletado = DateTimeUtils::parseIfNotNull(row.value(prefixo + QStringLiteral("deletado")).toString());
    return b;
}

// Either half of the result may stay unset: a tab without a service leaves `venda` empty, a loose
// service leaves `comanda` empty.
FinalizacaoAtendimentoDto fromMap(const SqlRow& row) {
    FinalizacaoAtendimentoDto dto;
    // The left join leaves the service columns null for a tab nobody is using, so the sale id
    // decides whether there is a sale to read.
    if (!row.value(QStringLiteral("venda_id_venda")).isNull()) {
        FinalizacaoVendaAtendimentoDto venda;
        venda.atendimento.base = baseComPrefixo(row, QStringLiteral("va_"));
        venda.atendimento.idVenda = row.value(QStringLiteral("venda_id_venda")).toString();
        venda.atendimento.idMesa = row.value(QStringLiteral("va_id_mesa")).toString();
        venda.atendimento.idComanda = row.value(QStringLiteral("va_id_comanda")).toString();
        venda.atendimento.identificador = row.value(QStringLiteral("va_identificador")).toString();
        venda.atendimento.emFechamento = row.value(QStringLiteral("va_em_fechamento")).toInt() == 1;
        venda.atendimento.versao = row.value(QStringLiteral("va_versao")).toInt();
        venda.idVenda = venda.atendimento.idVenda;
        venda.observacao = row.value(QStringLiteral("venda_observacao")).toString();
        venda.possuiItens = row.value(QStringLiteral("venda_possui_itens")).toInt() == 1;
        venda.valorTotalLiquido = row.value(QStringLiteral("venda_valor_total_liquido")).toDouble();
        dto.venda = venda;
    }
    // The loose branch selects NULL for the tab columns, so no tab is built for it.
    if (const std::optional<BaseDtoFields> comanda = baseComPrefixo(row, QStringLiteral("comanda_")))
        dto.comanda = ComandaConfigDto(comanda, row.value(QStringLiteral("comanda_numero")).toInt());
    return dto;
}

}  // namespace

QList<FinalizacaoAtendimentoDto> FinalizarAtendimentosRepository::getAtendimentosByIdentificador(
    const QString& identificador) const {
    // Written once for both branches, because UNION ALL pairs columns by position: the two lists
    // must keep the same columns in the same order.
    const QString colunasAtendimento = QStringLiteral(
        "a.id_venda AS venda_id_venda, a.venda_observacao, a.venda_possui_itens, a.venda_valor_total_liquido, "
        "a.id_venda_atendimento AS va_id, a.data_hora_criado AS va_criado, "
        "a.data_hora_ultima_alteracao AS va_ultima_alteracao, a.data_hora_deletado AS va_deletado, "
        "a.id_mesa_config AS va_id_mesa, a.id_comanda_config AS va_id_comanda, a.identificador AS va_identificador, "
        "a.em_fechamento AS va_em_fechamento, a.versao AS va_versao");
    // `ramo` puts tabs (0) before loose services (1). Tabs then sort by number as an integer,
    // giving 10, 11, 100 where text order would give 10, 100, 11; loose services sort by
    // identifier. Services tied to a table but to no tab match neither branch.
    const QString sql =
        QStringLiteral("SELECT * FROM (SELECT 0 AS ramo, c.numero AS ordem_numero, '' AS ordem_texto, %1, "
                       "c.id_comanda_config AS comanda_id, c.data_hora_criado AS comanda_criado, "
                       "c.data_hora_ultima_alteracao AS comanda_ultima_alteracao, "
                       "c.data_hora_deletado AS comanda_deletado, c.numero AS comanda_numero "
                       "FROM comanda_config c LEFT JOIN (%2) a ON a.id_comanda_config = c.id_comanda_config "
                       "WHERE (c.data_hora_deletado IS NULL OR a.id_venda IS NOT NULL) "
                       "AND CAST(c.numero AS TEXT) LIKE ? "
                       "UNION ALL SELECT 1, 0, a.identificador, %1, NULL, NULL, NULL, NULL, NULL FROM (%2) a "
                       "WHERE a.id_comanda_config IS NULL AND a.id_mesa_config IS NULL AND a.identificador LIKE ?) "
                       "ORDER BY ramo, ordem_numero, ordem_texto")
            .arg(colunasAtendimento, QString::fromLatin1(kAtendimentosAbertos));
    // "1" becomes "1%", which matches tabs 1, 10 and 12 but not 21. It is bound twice, once for
    // each branch's LIKE.
    const QString prefixo = identificador + QLatin1Char('%');
    QList<FinalizacaoAtendimentoDto> encontrados;
    for (const SqlRow& row : SQFLiteHelper().getDb()->rawQuery(sql, {prefixo, prefixo})) encontrados << fromMap(row);
    return encontrados;
}
