/*
 * Builds the SQL text that reads whole sales with their items, payments, accounts and other
 * children in one joined result. fontes() names the joined sources and their aliased columns,
 * montar() assembles the statement from them, and sql() keeps finished texts in a per-thread
 * cache. Only text is made here: the caller binds the arguments and runs it. Sibling children
 * multiply each other, so a sale with 3 items and 2 payments and nothing else joined gives 6 rows,
 * and whoever reads them has to recognise repeated ids.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_full_load.h"

#include <QHash>
#include <QStringList>

#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"
#include "app/modules/conta_pagar_receber/repositories/recebimento_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_composicao_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"

// nome must be the name used for the join in montar, because the select list is qualified with it;
// a new entry here needs a join there. It differs from tabela for the second use of
// conta_pagar_receber, which is joined once through the receipts and once through the payment.
const std::vector<VendaFullLoad::Fonte>& VendaFullLoad::fontes() {
    static const std::vector<Fonte> lista = {
        {"venda_item", "venda_item", VendaItemRepositoryLocal::colunasVenda()},
        {"operador", "operador",
         {{"id_operador", "venda_item_id_operador"}, {"nome", "venda_item_nome_operador"}}},
        {"venda_item_composicao", "venda_item_composicao", VendaItemComposicaoRepositoryLocal::colunasVenda()},
        {"venda_item_pagamento_parcela", "venda_item_pagamento_parcela",
         VendaItemPagamentoParcelaRepositoryLocal::colunasVenda()},
        {"venda_item_complemento_item", "venda_item_complemento_item",
         VendaItemComplementoItemRepositoryLocal::colunasVenda()},
        {"venda_item_transferencia", "venda_item_transferencia", VendaItemTransferenciaRepositoryLocal::colunasVenda()},
        {"venda_forma_pagamento", "venda_forma_pagamento", VendaFormaPagamentoRepositoryLocal::colunasVenda()},
        {"venda_forma_pagamento_transacao", "venda_forma_pagamento_transacao",
         VendaFormaPagamentoTransacaoRepositoryLocal::colunasVenda()},
        {"recebimento_pagamento", "recebimento_pagamento", RecebimentoPagamentoRepositoryLocal::colunasVenda()},
        {"conta_pagar_receber", "conta_pagar_receber", ContaPagarReceberRepositoryLocal::colunasRecebimento()},
        {"conta_pagar_receber", "conta_pagar_receber_venda", ContaPagarReceberRepositoryLocal::colunasVenda()},
        {"venda_taxa_servico", "venda_taxa_servico", VendaTaxaServicoRepositoryLocal::colunasVenda()},
        {"venda_atendimento", "venda_atendimento", VendaAtendimentoChildRepositoryLocal::colunasVenda()},
        {"venda_ordem_pagamento", "venda_ordem_pagamento", VendaOrdemPagamentoRepositoryLocal::colunasVenda()},
        {"venda_item_devolvido", "venda_item_devolvido", VendaItemDevolvidoRepositoryLocal::colunasVenda()},
    };
    return lista;
}

namespace {

// Fragments are appended in the order SQLite expects, and the placeholders come out in text order:
// customer, those inside where, sale id.
QString montar(bool deleted, bool porCliente, const QString& where, bool porId, bool orderByDesc,
               std::optional<int> limit, std::optional<int> offset) {
    // The sale's columns keep their plain names, which is where child readers find id_venda.
    QStringList selecao{QStringLiteral("venda.*")};
    for (const VendaFullLoad::Fonte& f : VendaFullLoad::fontes()) selecao << AliasedColumns::selectList(f.nome, f.colunas);
    // A payment is closed in the register once a later session opened on its device, or when
    // that device's newest session is closed.
    selecao << QStringLiteral(
        "(CASE WHEN venda_forma_pagamento.id_venda_forma_pagamento IS NULL THEN 0 "
        "WHEN venda_forma_pagamento.data_hora_criado < (SELECT MAX(fc.data_abertura) FROM fechamento_caixa fc "
        "WHERE fc.id_dispositivo = venda_forma_pagamento.id_dispositivo) "
        "OR (SELECT fc.data_fechamento FROM fechamento_caixa fc WHERE fc.id_dispositivo = "
        "venda_forma_pagamento.id_dispositivo ORDER BY fc.data_hora_criado DESC LIMIT 1) IS NOT NULL "
        "THEN 1 ELSE 0 END) AS venda_forma_pagamento_fechado_em_caixa");
    // Compares the finishing time, or the creation time of an unfinished sale, with the latest
    // opening among the device's open sessions. Opened at 08:00, a sale finished at 09:15 gives 1
    // and one finished at 07:50 gives 0. With no open session MAX is null, and so is the result.
    selecao << QStringLiteral(
        "(COALESCE(venda.data_hora_finalizada, venda.data_hora_criado) >= (SELECT MAX(fc.data_abertura) FROM "
        "fechamento_caixa fc WHERE fc.id_dispositivo = venda.id_dispositivo AND fc.data_fechamento IS NULL)) "
        "AS pertence_ao_caixa_aberto");
    // A sale without an invoice id passes. If it names an invoice that has no row, the status
    // falls back to 0, which is not in the list, so the result is 0.
    selecao << QStringLiteral(
        "(venda.id_nota_fiscal IS NULL OR COALESCE(nota_fiscal.situacao, 0) IN (1, 3, 9)) "
        "AS nota_fiscal_com_situacao_para_excluir_venda");
    // Asked of this sale's own accounts, not grouped over every account the shop holds.
    selecao << QStringLiteral(
        "EXISTS (SELECT 1 FROM conta_pagar_receber cpr INNER JOIN recebimento_pagamento rp"
        " ON rp.id_conta_pagar_receber = cpr.id_conta_pagar_receber WHERE cpr.id_venda = venda.id_venda"
        " AND cpr.data_hora_deletado IS NULL AND rp.data_hora_deletado IS NULL) AS existe_crediario_liquidado");
    // Tests the joined invoice row, not the sale's id_nota_fiscal, so an invoice id with no
    // matching row counts as no invoice here, unlike in the deletion flag above.
    selecao << QStringLiteral(
        "(venda.data_hora_deletado IS NULL AND venda.cancelada_pelo_usuario = 0 AND (nota_fiscal.id_nota_fiscal IS NULL "
        "OR nota_fiscal.is_offline = 1 OR nota_fiscal.situacao = 1)) AS pode_ser_compartilhada");

    QStringList internas;
    // With deleted set the filter is dropped, so live and deleted sales are both read.
    if (!deleted) internas << QStringLiteral("venda.data_hora_deletado IS NULL");
    if (porCliente) internas << QStringLiteral("venda.id_cliente = ?");
    QString interna = QStringLiteral("SELECT * FROM venda");
    if (!internas.isEmpty()) interna += QStringLiteral(" WHERE ") + internas.join(QStringLiteral(" AND "));
    // This order decides which sales fall on the page; the final ORDER BY is newest first
    // regardless. Ascending with a limit of 10 picks the 10 oldest sales and returns them newest
    // first.
    interna += orderByDesc ? QStringLiteral(" ORDER BY venda.data_hora_criado DESC")
                           : QStringLiteral(" ORDER BY venda.data_hora_criado");
    // SQLite accepts OFFSET only after LIMIT, and a negative limit means no limit: an offset of 20
    // alone becomes LIMIT -1 OFFSET 20.
    if (limit || offset) interna += QStringLiteral(" LIMIT %1").arg(limit.value_or(-1));
    if (offset) interna += QStringLiteral(" OFFSET %1").arg(*offset);

    const QString vivo = deleted ? QString() : QStringLiteral(" AND %1.data_hora_deletado IS NULL");
    // The empty case is tested first because QString::arg warns when the text has no place marker.
    const auto seVivo = [&](const char* tabela) { return vivo.isEmpty() ? QString() : vivo.arg(QLatin1String(tabela)); };
    // The inner query is named venda again, so the joins and the caller's condition can refer to
    // it as if it were the table.
    QString sql = QStringLiteral("SELECT ") + selecao.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + interna +
                  QStringLiteral(") AS venda");
    // The item condition sits in the item join, so a sale whose lines are all deleted still loads.
    sql += QStringLiteral(" LEFT JOIN venda_item ON venda_item.id_venda = venda.id_venda") + seVivo("venda_item");
    // An instalment can belong to an item, a composition or a service fee, so the latter two are
    // joined before it. The parentheses round the ORs are needed since AND binds tighter, and the
    // deletion test would otherwise cover just the last one. Instalments, complements and
    // transfers are limited to live rows even when deleted is set; compositions and service fees
    // have no such test.
    sql += QStringLiteral(
        " LEFT JOIN operador ON operador.id_operador = venda_item.id_operador"
        " LEFT JOIN venda_item_composicao ON venda_item_composicao.id_venda = venda.id_venda"
        " LEFT JOIN venda_taxa_servico ON venda_taxa_servico.id_venda = venda.id_venda"
        " LEFT JOIN venda_item_pagamento_parcela ON (venda_item_pagamento_parcela.id_venda_item = venda_item.id_venda_item"
        " OR venda_item_pagamento_parcela.id_venda_item_composicao = venda_item_composicao.id_venda_item_composicao"
        " OR venda_item_pagamento_parcela.id_venda_taxa_servico = venda_taxa_servico.id_venda_taxa_servico)"
        " AND venda_item_pagamento_parcela.data_hora_deletado IS NULL"
        " LEFT JOIN venda_item_complemento_item ON venda_item_complemento_item.id_venda_item = venda_item.id_venda_item"
        " AND venda_item_complemento_item.data_hora_deletado IS NULL"
        " LEFT JOIN venda_item_transferencia ON venda_item_transferencia.id_venda_item = venda_item.id_venda_item"
        " AND venda_item_transferencia.data_hora_deletado IS NULL"
        " LEFT JOIN venda_forma_pagamento ON venda_forma_pagamento.id_venda = venda.id_venda");
    // Continues the ON clause just written, so it must directly follow it. In the WHERE part it
    // would drop sales whose payments are all deleted.
    sql += seVivo("venda_forma_pagamento");
    // nota_fiscal adds no columns of its own to the result but feeds the flags selected above.
    // Receipts are joined before conta_pagar_receber, whose condition names them, and the second
    // use of that table needs its alias to keep the two apart. Transactions, receipts, accounts
    // and attendances are joined without a deletion test.
    sql += QStringLiteral(
        " LEFT JOIN venda_forma_pagamento_transacao ON venda_forma_pagamento_transacao.id_venda_forma_pagamento ="
        " venda_forma_pagamento.id_venda_forma_pagamento"
        " LEFT JOIN recebimento_pagamento ON recebimento_pagamento.id_venda = venda.id_venda"
        " LEFT JOIN conta_pagar_receber ON conta_pagar_receber.id_conta_pagar_receber ="
        " recebimento_pagamento.id_conta_pagar_receber"
        " LEFT JOIN nota_fiscal ON nota_fiscal.id_nota_fiscal = venda.id_nota_fiscal"
        " LEFT JOIN conta_pagar_receber AS conta_pagar_receber_venda ON conta_pagar_receber_venda.id_venda_forma_pagamento ="
        " venda_forma_pagamento.id_venda_forma_pagamento"
        " LEFT JOIN venda_atendimento ON venda_atendimento.id_venda = venda.id_venda"
        " LEFT JOIN venda_ordem_pagamento ON venda_ordem_pagamento.id_venda = venda.id_venda"
        " AND venda_ordem_pagamento.data_hora_deletado IS NULL"
        " LEFT JOIN venda_item_devolvido ON venda_item_devolvido.id_venda = venda.id_venda");
    // A return taken off a live sale must not come back into its credit when it is read again.
    sql += seVivo("venda_item_devolvido");

    // These conditions act after the page has been cut: with a limit of 10 and 3 of those sales
    // meeting the condition, 3 come back. A sale asked for by id is likewise found just if it lies
    // within the page.
    QStringList externas;
    // In parentheses, so a caller's OR cannot reach past the conditions added after it.
    if (!where.trimmed().isEmpty()) externas << QLatin1Char('(') + where + QLatin1Char(')');
    if (porId) externas << QStringLiteral("venda.id_venda = ?");
    if (!externas.isEmpty()) sql += QStringLiteral(" WHERE ") + externas.join(QStringLiteral(" AND "));
    // Lines saved together share a creation time; their rowid keeps the order they were entered in.
    sql += QStringLiteral(" ORDER BY venda.data_hora_criado DESC, venda_item.data_hora_criado, venda_item.rowid");
    return sql;
}

}  // namespace

// The customer and sale ids are placeholders, not part of the text, so one cached entry serves
// reads of different sales.
QString VendaFullLoad::sql(bool deleted, bool porCliente, const QString& where, bool porId, bool orderByDesc,
                           std::optional<int> limit, std::optional<int> offset) {
    // A sale read by id builds the same long text every time, which took a read of a small sale
    // longer than its rows: each variant is built once per thread. Bounded for callers whose
    // conditions vary.
    thread_local QHash<QString, QString> textos;
    // A missing number becomes a dash so that it cannot be taken for 0, which would produce a
    // different statement.
    const auto numero = [](std::optional<int> n) { return n ? QString::number(*n) : QStringLiteral("-"); };
    // The free text goes last, after fields of fixed form, so a bar inside where cannot make two
    // different requests share a key. A read by id, newest first and without page or condition,
    // has the key 0011|-|-|.
    const QString chave = QString::number(int(deleted)) + QString::number(int(porCliente)) + QString::number(int(porId)) +
                          QString::number(int(orderByDesc)) + QLatin1Char('|') + numero(limit) + QLatin1Char('|') +
                          numero(offset) + QLatin1Char('|') + where;
    if (const auto feito = textos.constFind(chave); feito != textos.constEnd()) return *feito;
    // At 64 entries the whole cache is emptied before the next new variant goes in. Texts handed
    // out earlier survive, because they are returned by value and QString shares its data by
    // reference count.
    if (textos.size() >= 64) textos.clear();
    return *textos.insert(chave, montar(deleted, porCliente, where, porId, orderByDesc, limit, offset));
}
