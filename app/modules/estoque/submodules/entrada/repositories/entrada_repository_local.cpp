/*
 * Stores stock entries and reads them back, either whole or as summary rows for a list. getFull
 * joins entries, lines and operators in one statement, groups the rows by entry, then fills in
 * invoices, suppliers and products from separate reads by id; getByIdNotaFiscal is built on it.
 * getEntradasSimple runs its own grouped query and lets the database add up the lines. The column
 * lists below tie the joined statement to fromMap and to the line repository, so they must stay in
 * step with the tables.
 */
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/repositories/records_by_ids.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "pkg_utils/exceptions/app_exception.h"

// Supplier, invoice and operator may be null, since an entry can lack each of them; the kind and
// the date may not. A column added here also belongs in toMap, fromMap and kColunasEntrada.
void EntradaRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE entrada (
        id_entrada TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_fornecedor TEXT REFERENCES fornecedor(id_fornecedor) ON UPDATE CASCADE,
        id_nota_fiscal_compra TEXT REFERENCES nota_fiscal_compra(id_nota_fiscal_compra) ON UPDATE CASCADE,
        tipo_entrada INTEGER NOT NULL,
        data_hora TEXT NOT NULL,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}

EntradaDto EntradaRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    EntradaDto entrada;
    entrada.base = baseFromMap(row);
    entrada.dataHora = dateTime(row, QStringLiteral("data_hora"));
    // A reference without an id leaves the supplier unset, so code that finds a supplier here can
    // count on its base fields; getFull reads them without testing.
    if (const QString id = text(row, QStringLiteral("id_fornecedor")); !id.isEmpty()) {
        entrada.fornecedor.emplace();
        entrada.fornecedor->base = BaseDtoFields{id, {}, {}, {}};
    }
    if (const QString id = text(row, QStringLiteral("id_nota_fiscal_compra")); !id.isEmpty()) {
        entrada.notaFiscalCompra = NotaFiscalCompraDto::novo(id);
    }
    // A kind this version does not know (written by a newer one) fails the read rather than
    // passing the entry off as manual.
    const std::optional<EnumTipoEntrada> tipo = EnumTipoEntradaExtension::getByValue(int32(row, QStringLiteral("tipo_entrada")));
    // For example, a stored 3 is outside the range 1 to 2, so getByValue gives none and the read
    // stops here.
    if (!tipo) throw AppException(QStringLiteral("Tipo da entrada de estoque inválido."));
    entrada.tipoEntrada = *tipo;
    // The entry's table has no nome_operador column; getFull supplies it from the joined operator
    // through kEntradaLida.
    if (const QString idOperador = text(row, QStringLiteral("id_operador")); !idOperador.isEmpty())
        entrada.operador = OperadorSimple{idOperador, text(row, QStringLiteral("nome_operador"))};
    return entrada;
}

ColumnMap EntradaRepositoryLocal::toMap(const EntradaDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("data_hora"), fromDateTime(record.dataHora));
    map.insert(QStringLiteral("id_fornecedor"),
               record.fornecedor && record.fornecedor->base ? fromId(record.fornecedor->base->id) : QVariant());
    map.insert(QStringLiteral("id_nota_fiscal_compra"), record.notaFiscalCompra && record.notaFiscalCompra->base
                                                             ? fromId(record.notaFiscalCompra->base->id)
                                                             : QVariant());
    map.insert(QStringLiteral("tipo_entrada"), EnumTipoEntradaExtension::value(record.tipoEntrada));
    // Only the operator's id is written; the name belongs to the operator's own table.
    map.insert(QStringLiteral("id_operador"), record.operador ? fromId(record.operador->idOperador) : QVariant());
    return map;
}

namespace entrada_repository_local {
namespace {

// getFull selects exactly these columns, so one missing here would not reach fromMap, even though
// the table has it.
const QStringList kColunasEntrada = {
    QStringLiteral("id_entrada"),     QStringLiteral("data_hora_criado"),      QStringLiteral("data_hora_deletado"),
    QStringLiteral("data_hora_ultima_alteracao"), QStringLiteral("id_fornecedor"), QStringLiteral("id_nota_fiscal_compra"),
    QStringLiteral("tipo_entrada"),   QStringLiteral("data_hora"),             QStringLiteral("id_operador")};
// These must include each name that colunasDe looks up in the line repository.
const QStringList kColunasItem = {
    QStringLiteral("id_entrada_item"), QStringLiteral("data_hora_criado"),  QStringLiteral("data_hora_deletado"),
    QStringLiteral("data_hora_ultima_alteracao"), QStringLiteral("quantidade"), QStringLiteral("preco_custo"),
    QStringLiteral("preco_custo_total"), QStringLiteral("numero_item_nota_fiscal"), QStringLiteral("id_produto"),
    QStringLiteral("id_entrada")};

// The entry's columns as "entrada_<column>" (its operator's name as "entrada_nome_operador"),
// the line's under their own names, which the entry's aliases leave free.
QList<AliasedColumn> aliases(const QStringList& colunas, const QString& prefixo) {
    // With the prefix "entrada_", the column data_hora becomes entrada_data_hora. Entry and line
    // share names such as id_entrada and data_hora_criado, which would otherwise clash in one
    // result.
    QList<AliasedColumn> lista;
    for (const QString& coluna : colunas) lista.append({coluna, prefixo + coluna});
    return lista;
}
// These lists are built at start-up in the order written, so the column lists must stay above them
// and kEntrada above kEntradaLida.
const QList<AliasedColumn> kEntrada = aliases(kColunasEntrada, QStringLiteral("entrada_"));
const QList<AliasedColumn> kItem = aliases(kColunasItem, QString());
const QList<AliasedColumn> kOperador = {{QStringLiteral("nome"), QStringLiteral("entrada_nome_operador")}};
// Used for the way back: the operator's name is selected from the column nome but must reach
// fromMap as nome_operador, hence a pair different from the one in kOperador.
const QList<AliasedColumn> kEntradaLida =
    kEntrada + QList<AliasedColumn>{{QStringLiteral("nome_operador"), QStringLiteral("entrada_nome_operador")}};

// Gathers the ids in the order they first appear.
void anotar(QStringList& ids, QSet<QString>& vistos, const QString& id) {
    // The set answers whether an id was seen and the list keeps the order: A, B, A gives A, B.
    // Empty ids are dropped, so they are never searched for.
    if (id.isEmpty() || vistos.contains(id)) return;
    vistos.insert(id);
    ids << id;
}

}  // namespace
}  // namespace entrada_repository_local

void EntradaRepositoryLocal::validate(const EntradaDto& entrada, bool) const {
    // A deleted entry skips the checks below, so a manual entry can be marked as deleted even when
    // it lacks a supplier or live lines.
    if (entrada.base && entrada.base->isDeleted()) return;
    if (entrada.tipoEntrada != EnumTipoEntrada::manual) return;
    if (!entrada.fornecedor || !entrada.fornecedor->base)
        throw AppException(QStringLiteral("Informe um fornecedor para a entrada manual."));
    // A line without base fields has no deletion mark and counts as live.
    const bool algumItem = std::any_of(entrada.itens.cbegin(), entrada.itens.cend(),
                                       [](const EntradaItemDto& item) { return !item.base || !item.base->isDeleted(); });
    if (!algumItem) throw AppException(QStringLiteral("Informe pelo menos um item na entrada manual."));
}

void EntradaRepositoryLocal::validateBeforeSending(const EntradaDto& entrada) const {
    validate(entrada, true);
    // Deleted lines are checked as well, and the first line refused ends the check with its
    // exception.
    for (const EntradaItemDto& item : entrada.itens) itens_->validate(item, true);
}

// One statement reads a page of entries with their lines; the entries' invoices and suppliers
// and the lines' products follow a few hundred ids to a read, whatever the number of entries.
QList<EntradaDto> EntradaRepositoryLocal::getFull(const ReadOptions<EntradaDto>& options) const {
    using namespace entrada_repository_local;
    // The inner SELECT picks the page of entries first and the joins come after it, so an entry
    // with five lines still counts once towards the limit.
    QString sql = QStringLiteral("SELECT ") + AliasedColumns::selectList(QStringLiteral("entrada"), kEntrada) +
                  QStringLiteral(", ") + AliasedColumns::selectList(QStringLiteral("operador"), kOperador) +
                  QStringLiteral(", ") + AliasedColumns::selectList(QStringLiteral("entrada_item"), kItem) +
                  QStringLiteral(" FROM (SELECT * FROM entrada");
    if (!options.deleted) sql += QStringLiteral(" WHERE entrada.data_hora_deletado IS NULL");
    // Paging counts entries, not their lines.
    sql += QStringLiteral(" ORDER BY entrada.data_hora DESC, entrada.id_entrada DESC");
    // SQLite accepts OFFSET only after LIMIT, and a negative limit means no limit: an offset of 20
    // alone gives LIMIT -1 OFFSET 20.
    if (options.limit || options.offset) sql += QStringLiteral(" LIMIT %1").arg(options.limit.value_or(-1));
    if (options.offset) sql += QStringLiteral(" OFFSET %1").arg(*options.offset);
    // The lines' deletion is a condition of their join: an entry whose lines were all deleted
    // still comes back, without lines, so its invoice's deletion still finds it and cancels
    // the stock it moved.
    sql += QStringLiteral(") entrada LEFT JOIN entrada_item ON entrada_item.id_entrada = entrada.id_entrada");
    if (!options.deleted) sql += QStringLiteral(" AND entrada_item.data_hora_deletado IS NULL");
    // A left join, so an entry that names no operator is kept.
    sql += QStringLiteral(" LEFT JOIN operador ON operador.id_operador = entrada.id_operador");
    QStringList condicoes;
    // Arguments bind by position: those of `where` come first and the id is appended last, in the
    // order their conditions are added below.
    QVariantList argumentos = options.whereArgs;
    // The parentheses keep an OR inside the caller's condition from escaping the AND with the id.
    // These conditions act on the page already cut: with a limit of 10 of which 3 entries match, 3
    // come back, not 10.
    if (!options.where.trimmed().isEmpty()) condicoes << u'(' + options.where + u')';
    // Only a null id means no filter; an empty string that is not null still adds the condition.
    if (!options.id.isNull()) {
        condicoes << QStringLiteral("entrada.id_entrada = ?");
        argumentos << options.id;
    }
    if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    // The order is stated again because a subquery's order is not guaranteed to survive the joins.
    // The rowid settles lines created at the same time.
    sql += QStringLiteral(" ORDER BY entrada.data_hora DESC, entrada.id_entrada DESC, entrada_item.data_hora_criado, "
                          "entrada_item.rowid");

    QList<EntradaDto> entradas;
    // Maps an entry's id to its index in the list. An index stays valid when the list grows and
    // moves its elements, which a pointer would not.
    QHash<QString, qsizetype> posicoes;
    std::optional<int> colunaDaEntrada;
    std::optional<EntradaItemRepositoryLocal::Colunas> colunasDoItem;
    const auto ler = [&](const SqlRowCursor& linha) {
        // The positions are the same for each row of the statement, so the names are looked up on
        // the first row only.
        if (!colunaDaEntrada) {
            colunaDaEntrada = linha.column(QStringLiteral("entrada_id_entrada"));
            colunasDoItem = EntradaItemRepositoryLocal::colunas(linha);
        }
        const QString id = linha.text(*colunaDaEntrada);
        auto posicao = posicoes.constFind(id);
        if (posicao == posicoes.cend()) {
            // The entry is built from its first row alone, with the aliases undone so that fromMap
            // finds the table's own column names.
            entradas.append(fromMap(AliasedColumns::unaliased(linha.row(), kEntradaLida)));
            posicao = posicoes.insert(id, entradas.size() - 1);
        }
        // The line's id_entrada is NOT NULL in its table, so a null here means the left join found
        // no line. The entry was already added above and stays in the list.
        if (linha.isNull(colunasDoItem->idEntrada)) return;
        entradas[*posicao].itens.append(itens_->fromCursor(linha, *colunasDoItem));
    };
    // With a transaction given, the read must run on it to see what that transaction has written
    // so far; the reads by id below receive it too.
    if (options.txn)
        options.txn->forEachRow(sql, argumentos, ler);
    else
        database()->forEachRow(sql, argumentos, ler);

    // Ids are gathered over the whole page first, so a supplier or product shared by many entries
    // is asked for once.
    QStringList idsNotas, idsFornecedores, idsProdutos;
    QSet<QString> vistasNotas, vistosFornecedores, vistosProdutos;
    for (const EntradaDto& entrada : std::as_const(entradas)) {
        if (entrada.notaFiscalCompra) anotar(idsNotas, vistasNotas, entrada.notaFiscalCompra->base->id);
        if (entrada.fornecedor) anotar(idsFornecedores, vistosFornecedores, entrada.fornecedor->base->id);
        for (const EntradaItemDto& item : entrada.itens)
            if (item.produto.base) anotar(idsProdutos, vistosProdutos, item.produto.base->id);
    }
    const auto notas = recordsByIds(*notas_, QStringLiteral("id_nota_fiscal_compra"), idsNotas, true, options.txn);
    const auto fornecedores = recordsByIds(*fornecedores_, QStringLiteral("id_fornecedor"), idsFornecedores, true, options.txn);
    const auto produtos = recordsByIds(*produtos_, QStringLiteral("produto.id_produto"), idsProdutos, true, options.txn);
    for (EntradaDto& entrada : entradas) {
        if (entrada.notaFiscalCompra) {
            const auto nota = notas.constFind(entrada.notaFiscalCompra->base->id);
            // An invoice not found clears the reference, and so does a missing supplier below; a
            // caller then sees none rather than a record with only an id.
            entrada.notaFiscalCompra = nota == notas.cend() ? std::nullopt : std::optional<NotaFiscalCompraDto>(*nota);
        }
        if (entrada.fornecedor) {
            const auto fornecedor = fornecedores.constFind(entrada.fornecedor->base->id);
            entrada.fornecedor = fornecedor == fornecedores.cend() ? std::nullopt : std::optional<FornecedorDto>(*fornecedor);
        }
        for (EntradaItemDto& item : entrada.itens) {
            if (!item.produto.base) continue;
            // A product that cannot be read whole keeps the reference the line was stored with,
            // so the line still names it when the entry is finished again.
            const auto produto = produtos.constFind(item.produto.base->id);
            // Each line gets its own copy of the record, even when several lines name the same
            // product.
            if (produto != produtos.cend()) item.produto = *produto;
        }
    }
    return entradas;
}

// The filter goes through getFull, so the entry comes back with its lines, supplier and products
// filled in. Should several entries name the invoice, the one with the latest date wins, then the
// one with the highest id.
std::optional<EntradaDto> EntradaRepositoryLocal::getByIdNotaFiscal(const QString& idNotaFiscal, DatabaseExecutor* txn) const {
    ReadOptions<EntradaDto> options;
    options.where = QStringLiteral("entrada.id_nota_fiscal_compra = ?");
    options.whereArgs = {idNotaFiscal};
    options.txn = txn;
    const QList<EntradaDto> entradas = getFull(options);
    if (entradas.isEmpty()) return std::nullopt;
    return entradas.first();
}

QList<EntradaSimpleDto> EntradaRepositoryLocal::getEntradasSimple(const FiltroEntradas& filtro) const {
    using namespace ColumnValues;
    // Equal dates pass, and a period open at either end is not checked.
    if (filtro.dataInicial && filtro.dataFinal && *filtro.dataInicial > *filtro.dataFinal)
        throw AppException(QStringLiteral("Data inicial deve ser menor ou igual a data final."));
    QStringList condicoes;
    QVariantList argumentos;
    if (filtro.dataInicial) {
        condicoes << QStringLiteral("entrada.data_hora >= ?");
        // The date column holds text, so the bound is formatted by the same fromDateTime that
        // toMap stores with; both sides of the comparison then have the same form.
        argumentos << fromDateTime(*filtro.dataInicial);
    }
    if (filtro.dataFinal) {
        condicoes << QStringLiteral("entrada.data_hora <= ?");
        argumentos << fromDateTime(*filtro.dataFinal);
    }
    if (!filtro.idFornecedor.trimmed().isEmpty()) {
        condicoes << QStringLiteral("fornecedor.id_fornecedor = ?");
        argumentos << filtro.idFornecedor;
    }
    // The kind's placeholder comes after the optional ones, so its argument is appended last.
    // Unlike in getFull, the lines' deletion is tested after the join: an entry without lines has
    // a null there and passes, while one with only deleted lines has no row left.
    condicoes << QStringLiteral("entrada.tipo_entrada = ?") << QStringLiteral("entrada.data_hora_deletado IS NULL")
              << QStringLiteral("entrada_item.data_hora_deletado IS NULL");
    argumentos << EnumTipoEntradaExtension::value(filtro.tipoEntrada);
    // The inner join drops entries without a supplier, and the grouping gives one row per entry.
    // Rounding clears the noise of adding binary fractions: 0.1 + 0.2 is shown as 0.3.
    const QString sql =
        QStringLiteral("SELECT entrada.id_entrada, entrada.data_hora, fornecedor.nome_fantasia, operador.nome AS nome_operador, "
                       "ROUND(SUM(entrada_item.preco_custo_total), 2) AS valor_total FROM entrada "
                       "INNER JOIN fornecedor ON entrada.id_fornecedor = fornecedor.id_fornecedor "
                       "LEFT JOIN entrada_item ON entrada_item.id_entrada = entrada.id_entrada "
                       "LEFT JOIN operador ON entrada.id_operador = operador.id_operador WHERE ") +
        condicoes.join(QStringLiteral(" AND ")) +
        QStringLiteral(" GROUP BY entrada.id_entrada, entrada.data_hora, fornecedor.nome_fantasia, operador.nome "
                       "ORDER BY entrada.data_hora DESC");
    QList<EntradaSimpleDto> entradas;
    // The sum over an entry without lines is null in SQL, not 0, so value_or supplies the 0.
    for (const SqlRow& row : database()->rawQuery(sql, argumentos))
        entradas.append(EntradaSimpleDto{text(row, QStringLiteral("id_entrada")), dateTime(row, QStringLiteral("data_hora")),
                                         text(row, QStringLiteral("nome_fantasia")),
                                         real(row, QStringLiteral("valor_total")).value_or(0),
                                         text(row, QStringLiteral("nome_operador"))});
    return entradas;
}
