/*
 * Stores supplier returns and reads them back either whole or as summaries for a list. getFull
 * runs one joined query that yields a row per line, groups those rows into returns, then loads
 * suppliers and products in two batches and fills them in. Line columns are handled by the item
 * repository, which shares the cursor with this one, so the prefixed aliases in the SQL must match
 * the names both readers look for. getDevolucoesSimple lets SQL do the totals, and
 * quantidadesDevolvidas sums what was already returned per entry line.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "app/shared/repositories/column_values.h"
#include "app/shared/repositories/records_by_ids.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"
#include "pkg_utils/exceptions/app_exception.h"

void DevolucaoFornecedorRepositoryLocal::create(Batch& batch) const {
    // id_fornecedor is nullable although validate demands a supplier, because validate lets
    // deleted returns through without one. The series, number and issue date of both documents are
    // kept here as well as their ids, so they can be shown while the nota_fiscal row itself is
    // absent.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE devolucao_fornecedor (
        id_devolucao_fornecedor TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_fornecedor TEXT REFERENCES fornecedor(id_fornecedor) ON UPDATE CASCADE,
        id_nota_fiscal TEXT REFERENCES nota_fiscal(id_nota_fiscal) ON UPDATE CASCADE,
        id_nota_fiscal_ressarcimento TEXT REFERENCES nota_fiscal(id_nota_fiscal) ON UPDATE CASCADE,
        inf_cpl TEXT,
        gerar_inf_cpl_auto INTEGER,
        data_hora_emissao TEXT,
        serie_nfe INTEGER,
        numero_nfe INTEGER,
        data_hora_emissao_ressarcimento TEXT,
        serie_nfe_ressarcimento INTEGER,
        numero_nfe_ressarcimento INTEGER,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}

namespace devolucao_fornecedor_repository_local {
namespace {

// The order must match the Coluna enum below, which indexes the position list built from it: id is
// 0 and nomeOperador is 16. nome_operador has to stay last, since it is not a column of the table
// and getFull cuts off the final name when it selects the table's own columns.
const QStringList kColunas = {QStringLiteral("id_devolucao_fornecedor"),
                              QStringLiteral("data_hora_criado"),
                              QStringLiteral("data_hora_deletado"),
                              QStringLiteral("data_hora_ultima_alteracao"),
                              QStringLiteral("id_fornecedor"),
                              QStringLiteral("id_nota_fiscal"),
                              QStringLiteral("id_nota_fiscal_ressarcimento"),
                              QStringLiteral("inf_cpl"),
                              QStringLiteral("gerar_inf_cpl_auto"),
                              QStringLiteral("data_hora_emissao"),
                              QStringLiteral("serie_nfe"),
                              QStringLiteral("numero_nfe"),
                              QStringLiteral("data_hora_emissao_ressarcimento"),
                              QStringLiteral("serie_nfe_ressarcimento"),
                              QStringLiteral("numero_nfe_ressarcimento"),
                              QStringLiteral("id_operador"),
                              QStringLiteral("nome_operador")};
// Left unscoped so that its values convert to int and can be passed directly to QList::at.
enum Coluna {
    id, criado, deletado, alterado, idFornecedor, idNotaFiscal, idNotaFiscalRessarcimento, infCpl, gerarInfCplAuto,
    emissao, serie, numero, emissaoRessarcimento, serieRessarcimento, numeroRessarcimento, idOperador, nomeOperador
};

// "<table>.<column> AS <alias>_<column>" for each column.
QString apelidadas(const QString& tabela, const QString& apelido, const QStringList& colunas) {
    // The aliases are needed because returns and lines share names such as data_hora_criado and
    // numero_nfe. In the result they become devolucao_fornecedor_numero_nfe and
    // devolucao_fornecedor_item_numero_nfe, which the two readers can tell apart.
    QStringList lista;
    for (const QString& coluna : colunas) lista << tabela + u'.' + coluna + QStringLiteral(" AS ") + apelido + u'_' + coluna;
    return lista.join(QStringLiteral(", "));
}

template <typename Row>
QList<int> colunasDe(const Row& row) {
    QList<int> posicoes;
    for (const QString& coluna : kColunas) {
        // A negative position is kept in the list for a name the row lacks, so the enum still
        // points at the right entries; ler tests for it.
        const int apelidada = row.column(QStringLiteral("devolucao_fornecedor_") + coluna);
        posicoes << (apelidada >= 0 ? apelidada : row.column(coluna));
    }
    return posicoes;
}

template <typename Row>
DevolucaoFornecedorDto ler(const Row& row, const QList<int>& c) {
    // This and the two readers below treat a column the row does not have like an empty value. A
    // plain row of the table, which has no nome_operador, can thus be read by the same code as the
    // joined one.
    const auto texto = [&](Coluna coluna) { return c.at(coluna) < 0 ? QString() : row.text(c.at(coluna)); };
    const auto inteiro = [&](Coluna coluna) -> std::optional<int> {
        if (c.at(coluna) < 0) return std::nullopt;
        const std::optional<qint64> valor = row.integer(c.at(coluna));
        if (!valor) return std::nullopt;
        return int(*valor);
    };
    const auto momento = [&](Coluna coluna) { return c.at(coluna) < 0 ? QDateTime() : row.dateTime(c.at(coluna)); };
    DevolucaoFornecedorDto d;
    d.base = BaseDtoFields{texto(id), momento(criado), momento(deletado), momento(alterado)};
    // Only the supplier's id is set here. Without an id the field stays empty instead of holding a
    // blank supplier, and the code after it relies on a present supplier having a base.
    if (const QString fornecedor = texto(idFornecedor); !fornecedor.isEmpty()) {
        d.fornecedor.emplace();
        d.fornecedor->base = BaseDtoFields{fornecedor, {}, {}, {}};
    }
    d.idNotaFiscal = texto(idNotaFiscal);
    d.idNotaFiscalRessarcimento = texto(idNotaFiscalRessarcimento);
    d.infCpl = texto(infCpl);
    // An empty optional does not equal 1, so NULL or a missing column reads as false. toMap, in
    // contrast, writes an unset flag as true.
    d.gerarInfCplAuto = inteiro(gerarInfCplAuto) == 1;
    d.dataHoraEmissao = momento(emissao);
    d.serieNfe = inteiro(serie);
    d.numeroNfe = inteiro(numero);
    d.dataHoraEmissaoRessarcimento = momento(emissaoRessarcimento);
    d.serieNfeRessarcimento = inteiro(serieRessarcimento);
    d.numeroNfeRessarcimento = inteiro(numeroRessarcimento);
    if (const QString operador = texto(idOperador); !operador.isEmpty()) {
        const QString nome = texto(nomeOperador);
        // An operator whose name was not found is kept with an empty name, so the id survives a
        // read followed by a save.
        d.operador = OperadorSimple{operador, nome.isNull() ? QStringLiteral("") : nome};
    }
    return d;
}

void anotar(QStringList& ids, QSet<QString>& vistos, const QString& id) {
    // Keeps the order of first appearance: A, B, A and an empty id leave A, B. The set is there
    // only to make the duplicate test fast; `ids` and `vistos` must be passed as the same pair
    // throughout.
    if (id.isEmpty() || vistos.contains(id)) return;
    vistos.insert(id);
    ids << id;
}

}  // namespace
}  // namespace devolucao_fornecedor_repository_local

DevolucaoFornecedorDto DevolucaoFornecedorRepositoryLocal::fromMap(const SqlRow& row) const {
    // A map row carries no lines and no supplier data beyond the id, so the result has an empty
    // item list. getFull is the read that fills them.
    const SqlRowMapReader leitor(row);
    return devolucao_fornecedor_repository_local::ler(leitor, devolucao_fornecedor_repository_local::colunasDe(leitor));
}

ColumnMap DevolucaoFornecedorRepositoryLocal::toMap(const DevolucaoFornecedorDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    // The supplier and the operator are stored by id alone; their names belong to their own
    // tables. The lines are not part of this map either.
    map.insert(QStringLiteral("id_fornecedor"),
               record.fornecedor && record.fornecedor->base ? fromId(record.fornecedor->base->id) : QVariant());
    map.insert(QStringLiteral("id_nota_fiscal"), fromId(record.idNotaFiscal));
    map.insert(QStringLiteral("id_nota_fiscal_ressarcimento"), fromId(record.idNotaFiscalRessarcimento));
    map.insert(QStringLiteral("inf_cpl"), fromText(record.infCpl));
    map.insert(QStringLiteral("gerar_inf_cpl_auto"), fromFlag(record.gerarInfCplAuto.value_or(true)));
    map.insert(QStringLiteral("data_hora_emissao"), fromDateTime(record.dataHoraEmissao));
    map.insert(QStringLiteral("serie_nfe"), fromNumber(record.serieNfe));
    map.insert(QStringLiteral("numero_nfe"), fromNumber(record.numeroNfe));
    map.insert(QStringLiteral("data_hora_emissao_ressarcimento"), fromDateTime(record.dataHoraEmissaoRessarcimento));
    map.insert(QStringLiteral("serie_nfe_ressarcimento"), fromNumber(record.serieNfeRessarcimento));
    map.insert(QStringLiteral("numero_nfe_ressarcimento"), fromNumber(record.numeroNfeRessarcimento));
    map.insert(QStringLiteral("id_operador"), record.operador ? fromId(record.operador->idOperador) : QVariant());
    return map;
}

void DevolucaoFornecedorRepositoryLocal::validate(const DevolucaoFornecedorDto& devolucao, bool) const {
    // A deleted return skips the checks, so one that lost its supplier or its lines can still be
    // saved as deleted.
    if (devolucao.base && devolucao.base->isDeleted()) return;
    if (!devolucao.fornecedor || !devolucao.fornecedor->base || devolucao.fornecedor->base->id.isEmpty())
        throw AppException(QStringLiteral("Informe um fornecedor para a devolução."));
    // A line without a base counts as live, since it has no deletion mark. A return whose lines
    // are all deleted is refused just like one with none.
    const bool algumItem = std::any_of(devolucao.itens.cbegin(), devolucao.itens.cend(),
                                       [](const DevolucaoFornecedorItemDto& item) { return !item.base || !item.base->isDeleted(); });
    if (!algumItem) throw AppException(QStringLiteral("Informe pelo menos um item na devolução."));
}

QList<DevolucaoFornecedorDto> DevolucaoFornecedorRepositoryLocal::getFull(const ReadOptions<DevolucaoFornecedorDto>& options) const {
    namespace local = devolucao_fornecedor_repository_local;
    using local::apelidadas;
    // Drops nome_operador, which the join with operador supplies below under the alias the reader
    // looks for.
    const QStringList colunasDevolucao = local::kColunas.mid(0, local::kColunas.size() - 1);
    // The returns are filtered, sorted and paged in an inner select that keeps the table's name as
    // its alias, and the lines are joined outside it. A LIMIT on the joined rows would cut a
    // return in the middle of its lines. The two EXISTS flags are 1 only when the document's row
    // is present and marked deleted.
    QString sql = QStringLiteral("SELECT ") +
                  apelidadas(QStringLiteral("devolucao_fornecedor"), QStringLiteral("devolucao_fornecedor"), colunasDevolucao) +
                  QStringLiteral(", operador.nome AS devolucao_fornecedor_nome_operador, "
                                 "devolucao_fornecedor.nota_fiscal_apagada, devolucao_fornecedor.nota_fiscal_ressarcimento_apagada, ") +
                  apelidadas(QStringLiteral("devolucao_fornecedor_item"), QStringLiteral("devolucao_fornecedor_item"),
                             DevolucaoFornecedorItemRepositoryLocal::colunasDaTabela()) +
                  // A document whose row was deleted is no longer the return's; one whose row has not
                  // arrived on this device yet still is.
                  QStringLiteral(" FROM (SELECT devolucao_fornecedor.*, EXISTS (SELECT 1 FROM nota_fiscal WHERE "
                                 "nota_fiscal.id_nota_fiscal = devolucao_fornecedor.id_nota_fiscal AND "
                                 "nota_fiscal.data_hora_deletado IS NOT NULL) AS nota_fiscal_apagada, EXISTS (SELECT 1 FROM "
                                 "nota_fiscal WHERE nota_fiscal.id_nota_fiscal = devolucao_fornecedor.id_nota_fiscal_ressarcimento "
                                 "AND nota_fiscal.data_hora_deletado IS NOT NULL) AS nota_fiscal_ressarcimento_apagada FROM "
                                 "devolucao_fornecedor");
    QStringList internas;
    QVariantList argumentos;
    if (!options.deleted) internas << QStringLiteral("devolucao_fornecedor.data_hora_deletado IS NULL");
    // A null id means no filter, while an empty but non-null one is still compared and so narrows
    // the search.
    if (!options.id.isNull()) {
        internas << QStringLiteral("devolucao_fornecedor.id_devolucao_fornecedor = ?");
        argumentos << options.id;
    }
    // Arguments bind in the order their marks appear in the SQL: the id belongs to the inner
    // select, so it has to precede those of options.where, which is added outside.
    argumentos << options.whereArgs;
    if (!internas.isEmpty()) sql += QStringLiteral(" WHERE ") + internas.join(QStringLiteral(" AND "));
    // Paging counts returns, not their lines.
    sql += QStringLiteral(" ORDER BY devolucao_fornecedor.data_hora_criado DESC, devolucao_fornecedor.id_devolucao_fornecedor DESC");
    // SQLite accepts OFFSET only after a LIMIT, and a negative limit means none. An offset of 20
    // alone becomes LIMIT -1 OFFSET 20.
    if (options.limit || options.offset) sql += QStringLiteral(" LIMIT %1").arg(options.limit.value_or(-1));
    if (options.offset) sql += QStringLiteral(" OFFSET %1").arg(*options.offset);
    sql += QStringLiteral(") devolucao_fornecedor LEFT JOIN devolucao_fornecedor_item ON "
                          "devolucao_fornecedor_item.id_devolucao_fornecedor = devolucao_fornecedor.id_devolucao_fornecedor");
    // The condition belongs to the join and not to a WHERE, so a return without live lines still
    // comes back, with an empty list.
    if (!options.deleted) sql += QStringLiteral(" AND devolucao_fornecedor_item.data_hora_deletado IS NULL");
    sql += QStringLiteral(" LEFT JOIN operador ON operador.id_operador = devolucao_fornecedor.id_operador");
    // Applied after paging and on joined rows. It can therefore name line columns, but a page of
    // 10 returns of which 3 match gives 3, and lines that do not match are left out of their
    // return.
    if (!options.where.trimmed().isEmpty()) sql += QStringLiteral(" WHERE (") + options.where + u')';
    // The inner order is not guaranteed to survive the joins, so it is repeated here. Lines follow
    // their creation time, with rowid deciding between equal times.
    sql += QStringLiteral(
        " ORDER BY devolucao_fornecedor.data_hora_criado DESC, devolucao_fornecedor.id_devolucao_fornecedor DESC, "
        "devolucao_fornecedor_item.data_hora_criado, devolucao_fornecedor_item.rowid");

    QList<DevolucaoFornecedorDto> devolucoes;
    // Maps a return's id to its index in devolucoes. An index stays valid when the list grows and
    // reallocates, which a pointer to the element would not. idsItens runs parallel to that list,
    // one set per return.
    QHash<QString, qsizetype> posicoes;
    QList<QSet<QString>> idsItens;
    std::optional<QList<int>> colunasDaDevolucao;
    std::optional<DevolucaoFornecedorItemRepositoryLocal::Colunas> colunasDoItem;
    int colunaNota = -1, colunaNotaRessarcimento = -1;
    const auto lerLinha = [&](const SqlRowCursor& linha) {
        // Column positions are the same for the whole statement, so they are looked up on the
        // first row and reused. With no rows they are not looked up at all.
        if (!colunasDaDevolucao) {
            colunasDaDevolucao = local::colunasDe(linha);
            colunasDoItem = DevolucaoFornecedorItemRepositoryLocal::colunas(linha);
            colunaNota = linha.column(QStringLiteral("nota_fiscal_apagada"));
            colunaNotaRessarcimento = linha.column(QStringLiteral("nota_fiscal_ressarcimento_apagada"));
        }
        const QString idDevolucao = linha.text(colunasDaDevolucao->at(local::Coluna::id));
        auto posicao = posicoes.constFind(idDevolucao);
        if (posicao == posicoes.cend()) {
            DevolucaoFornecedorDto devolucao = local::ler(linha, *colunasDaDevolucao);
            // The document's id, date, series and number are cleared together, so the return does
            // not show the number of a document it no longer has. The clearing is in the DTO
            // alone; this read does not change the table.
            if (linha.flag(colunaNota)) {
                devolucao.idNotaFiscal = QString();
                devolucao.dataHoraEmissao = QDateTime();
                devolucao.serieNfe = devolucao.numeroNfe = std::nullopt;
            }
            if (linha.flag(colunaNotaRessarcimento)) {
                devolucao.idNotaFiscalRessarcimento = QString();
                devolucao.dataHoraEmissaoRessarcimento = QDateTime();
                devolucao.serieNfeRessarcimento = devolucao.numeroNfeRessarcimento = std::nullopt;
            }
            // Both lists have to grow in the same step, because the index stored next is used for
            // either of them.
            devolucoes.append(std::move(devolucao));
            idsItens.append(QSet<QString>());
            posicao = posicoes.insert(idDevolucao, devolucoes.size() - 1);
        }
        // The left join gives one row with null line columns for a return without lines. The
        // return has been added by then, so only the line is skipped. The column is NOT NULL in
        // the table, which makes null a reliable sign of no line.
        if (linha.isNull(colunasDoItem->idDevolucaoFornecedor())) return;
        const QString idItem = linha.text(colunasDoItem->id());
        // A line that turns up in more than one joined row is added once, which keeps its quantity
        // from being counted twice.
        if (idsItens[*posicao].contains(idItem)) return;
        idsItens[*posicao].insert(idItem);
        devolucoes[*posicao].itens.append(itens_->fromCursor(linha, *colunasDoItem));
    };
    // With a transaction from the caller, the rows are read through it, and the same pointer goes
    // to both recordsByIds calls below, so the three reads use one context.
    if (options.txn)
        options.txn->forEachRow(sql, argumentos, lerLinha);
    else
        database()->forEachRow(sql, argumentos, lerLinha);

    // Ids are gathered without repeats first, so suppliers and products are each requested in one
    // batch instead of once per line. Ten lines of the same product ask for it once.
    QStringList idsFornecedores, idsProdutos;
    QSet<QString> vistosFornecedores, vistosProdutos;
    for (const DevolucaoFornecedorDto& devolucao : std::as_const(devolucoes)) {
        if (devolucao.fornecedor) local::anotar(idsFornecedores, vistosFornecedores, devolucao.fornecedor->base->id);
        for (const DevolucaoFornecedorItemDto& item : devolucao.itens)
            if (item.produto.base) local::anotar(idsProdutos, vistosProdutos, item.produto.base->id);
    }
    const auto fornecedores = recordsByIds(*fornecedores_, QStringLiteral("id_fornecedor"), idsFornecedores, true, options.txn);
    const auto produtos = recordsByIds(*produtos_, QStringLiteral("produto.id_produto"), idsProdutos, true, options.txn);
    QList<DevolucaoFornecedorDto> lidas;
    lidas.reserve(devolucoes.size());
    for (DevolucaoFornecedorDto& devolucao : devolucoes) {
        if (devolucao.fornecedor) {
            const auto fornecedor = fornecedores.constFind(devolucao.fornecedor->base->id);
            // A supplier that cannot be found is removed altogether, unlike a product below.
            // validate then refuses to save such a return unless it is deleted.
            devolucao.fornecedor = fornecedor == fornecedores.cend() ? std::nullopt : std::optional<FornecedorDto>(*fornecedor);
        }
        for (DevolucaoFornecedorItemDto& item : devolucao.itens) {
            if (!item.produto.base) continue;
            // A product that cannot be read keeps the reference the line was stored with.
            const auto produto = produtos.constFind(item.produto.base->id);
            if (produto != produtos.cend()) item.produto = *produto;
        }
        // The test sees the return complete, with supplier and products filled in. It also runs
        // after paging, so it can make a page shorter than its limit.
        if (!options.test || options.test(devolucao)) lidas.append(std::move(devolucao));
    }
    return lidas;
}

QList<DevolucaoFornecedorSimpleDto> DevolucaoFornecedorRepositoryLocal::getDevolucoesSimple(const FiltroDevolucoesFornecedor& filtro) const {
    using namespace ColumnValues;
    // Each condition is added together with its arguments, in the same order, so the marks and
    // values stay paired whichever filters are set. The first one needs no argument and keeps the
    // WHERE from being empty. Both date limits are inclusive.
    QStringList condicoes{QStringLiteral("devolucao_fornecedor.data_hora_deletado IS NULL")};
    QVariantList argumentos;
    if (filtro.dataInicial.isValid()) {
        condicoes << QStringLiteral("devolucao_fornecedor.data_hora_criado >= ?");
        argumentos << fromDateTime(filtro.dataInicial);
    }
    if (filtro.dataFinal.isValid()) {
        condicoes << QStringLiteral("devolucao_fornecedor.data_hora_criado <= ?");
        argumentos << fromDateTime(filtro.dataFinal);
    }
    if (!filtro.idFornecedor.trimmed().isEmpty()) {
        condicoes << QStringLiteral("devolucao_fornecedor.id_fornecedor = ?");
        argumentos << filtro.idFornecedor;
    }
    // Matches either document, so the value is bound twice. The comparison uses the joined
    // nota_fiscal rows and not the series stored in the return, and a document without a row does
    // not match. The number filter below works the same way.
    if (filtro.serie) {
        condicoes << QStringLiteral("(nota_fiscal.serie = ? OR nota_fiscal_ressarcimento.serie = ?)");
        argumentos << *filtro.serie << *filtro.serie;
    }
    if (filtro.numero) {
        condicoes << QStringLiteral("(nota_fiscal.numero = ? OR nota_fiscal_ressarcimento.numero = ?)");
        argumentos << *filtro.numero << *filtro.numero;
    }
    // The lines are summed per return before joining, so each return gives one row and the other
    // joins cannot multiply its total. Live lines of 2 at 10.00 and 3 at 5.00 give valor_total 35
    // and quantidade_itens 2.
    const QString sql =
        QStringLiteral(
            "SELECT devolucao_fornecedor.id_devolucao_fornecedor, devolucao_fornecedor.data_hora_criado, "
            "devolucao_fornecedor.data_hora_deletado, devolucao_fornecedor.data_hora_ultima_alteracao, "
            "devolucao_fornecedor.id_nota_fiscal, devolucao_fornecedor.serie_nfe, devolucao_fornecedor.numero_nfe, "
            "devolucao_fornecedor.id_nota_fiscal_ressarcimento, devolucao_fornecedor.serie_nfe_ressarcimento, "
            "devolucao_fornecedor.numero_nfe_ressarcimento, fornecedor.nome_fantasia AS nome_fornecedor, "
            "operador.nome AS nome_operador, itens.valor_total, itens.quantidade_itens FROM devolucao_fornecedor "
            "LEFT JOIN (SELECT id_devolucao_fornecedor, SUM(quantidade * preco_unitario) AS valor_total, COUNT(*) AS "
            "quantidade_itens FROM devolucao_fornecedor_item WHERE data_hora_deletado IS NULL GROUP BY "
            "id_devolucao_fornecedor) itens ON itens.id_devolucao_fornecedor = devolucao_fornecedor.id_devolucao_fornecedor "
            "LEFT JOIN fornecedor ON fornecedor.id_fornecedor = devolucao_fornecedor.id_fornecedor "
            "LEFT JOIN nota_fiscal ON nota_fiscal.id_nota_fiscal = devolucao_fornecedor.id_nota_fiscal "
            "LEFT JOIN nota_fiscal nota_fiscal_ressarcimento ON nota_fiscal_ressarcimento.id_nota_fiscal = "
            "devolucao_fornecedor.id_nota_fiscal_ressarcimento "
            "LEFT JOIN operador ON operador.id_operador = devolucao_fornecedor.id_operador WHERE ") +
        condicoes.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY devolucao_fornecedor.data_hora_criado DESC");
    QList<DevolucaoFornecedorSimpleDto> devolucoes;
    for (const SqlRow& row : database()->rawQuery(sql, argumentos)) devolucoes.append(devolucaoFornecedorSimpleDtoFromMap(row));
    return devolucoes;
}

DevolucaoFornecedorSimpleDto DevolucaoFornecedorRepositoryLocal::devolucaoFornecedorSimpleDtoFromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    DevolucaoFornecedorSimpleDto d;
    d.base = baseFromMap(row);
    d.nomeFornecedor = text(row, QStringLiteral("nome_fornecedor"));
    d.nomeOperador = text(row, QStringLiteral("nome_operador"));
    d.idNotaFiscal = text(row, QStringLiteral("id_nota_fiscal"));
    d.serieNfe = int32(row, QStringLiteral("serie_nfe"));
    d.numeroNfe = int32(row, QStringLiteral("numero_nfe"));
    d.idNotaFiscalRessarcimento = text(row, QStringLiteral("id_nota_fiscal_ressarcimento"));
    d.serieNfeRessarcimento = int32(row, QStringLiteral("serie_nfe_ressarcimento"));
    d.numeroNfeRessarcimento = int32(row, QStringLiteral("numero_nfe_ressarcimento"));
    // A return without live lines has no row in the grouped subselect, so both totals arrive as
    // NULL and are read as 0.
    d.valorTotal = real(row, QStringLiteral("valor_total")).value_or(0);
    d.quantidadeItens = int32(row, QStringLiteral("quantidade_itens")).value_or(0);
    return d;
}

QHash<QString, DevolucaoFornecedorRepositoryLocal::QuantidadesDevolvidas> DevolucaoFornecedorRepositoryLocal::quantidadesDevolvidas(
    const QString& idDevolucao, const QStringList& idsEntradaItem) const {
    QHash<QString, QuantidadesDevolvidas> quantidades;
    // Without ids there is nothing to look up, and the query is not run with an empty IN list.
    if (idsEntradaItem.isEmpty()) return quantidades;
    QStringList marcas;
    // The return's id is bound twice because the two CASE marks come before those of the IN list;
    // the entry ids must follow in that order.
    QVariantList argumentos{idDevolucao, idDevolucao};
    for (const QString& id : idsEntradaItem) {
        marcas << QStringLiteral("?");
        argumentos << id;
    }
    // Splits the quantities of an entry line between this return and the others. If return A holds
    // 3 and return B holds 2, asking with A gives outras 2 and esta 3. An id that matches no
    // return puts the whole sum in outras. The join leaves out lines whose return was deleted,
    // even if the line itself is not marked.
    const QString sql = QStringLiteral(
                            "SELECT item.id_entrada_item, SUM(CASE WHEN item.id_devolucao_fornecedor = ? THEN 0 ELSE item.quantidade "
                            "END) AS outras, SUM(CASE WHEN item.id_devolucao_fornecedor = ? THEN item.quantidade ELSE 0 END) AS esta "
                            "FROM devolucao_fornecedor_item item JOIN devolucao_fornecedor ON "
                            "devolucao_fornecedor.id_devolucao_fornecedor = item.id_devolucao_fornecedor WHERE "
                            "item.data_hora_deletado IS NULL AND devolucao_fornecedor.data_hora_deletado IS NULL AND "
                            "item.id_entrada_item IN (") +
                        marcas.join(QStringLiteral(", ")) + QStringLiteral(") GROUP BY item.id_entrada_item");
    // Grouping gives one row per entry line, so no insert overwrites another. Entry lines with no
    // live return are absent from the result, and callers have to read a missing key as nothing
    // returned.
    for (const SqlRow& row : database()->rawQuery(sql, argumentos))
        quantidades.insert(ColumnValues::text(row, QStringLiteral("id_entrada_item")),
                           QuantidadesDevolvidas{ColumnValues::real(row, QStringLiteral("outras")).value_or(0),
                                                 ColumnValues::real(row, QStringLiteral("esta")).value_or(0)});
    return quantidades;
}
