/*
 * Keeps purchase invoices in the local SQLite table: its schema and triggers, the mapping between
 * rows and DTOs, and the queries. Full records pass through toMap and fromMap, compressed XML
 * included, while the listing uses a lighter query of its own that leaves the XML out. Deletion is
 * a mark in data_hora_deletado, and the triggers work from that mark: they keep one live invoice
 * per access key and drop the XML of a deleted one. A state value that matches no enum member
 * makes a read fail on either path.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"

// chave_acesso carries no UNIQUE constraint because a deleted row stays in the table with its key;
// the triggers enforce uniqueness among live rows instead. xml_compactado may be null, as it is
// after a deletion. Dates are stored as text, and filtering and sorting compare them as such.
void NotaFiscalCompraRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE nota_fiscal_compra (
        id_nota_fiscal_compra TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        nome_fornecedor TEXT NOT NULL,
        cpf_cnpj_fornecedor TEXT NOT NULL,
        chave_acesso TEXT NOT NULL,
        serie INTEGER NOT NULL,
        numero INTEGER NOT NULL,
        data_hora_emissao TEXT NOT NULL,
        xml_compactado BLOB,
        situacao INTEGER NOT NULL,
        valor_total REAL NOT NULL,
        manifestacao_realizada INTEGER NOT NULL,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}

void NotaFiscalCompraRepositoryLocal::createTrigger(Batch& batch) const {
    // Refuses a live row whose key, ignoring spaces at either end, is already held by another live
    // row. If the earlier invoice was deleted, the same key may be inserted again. The RAISE text
    // becomes the error message, so it is worded for the user.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER nota_fiscal_compra_insert_validate BEFORE INSERT ON nota_fiscal_compra
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Nota fiscal já importada.') WHERE EXISTS (
            SELECT 1 FROM nota_fiscal_compra WHERE data_hora_deletado IS NULL AND TRIM(chave_acesso) = TRIM(new.chave_acesso));
    END;)sql"));
    // The same rule for updates, but leaving out the row itself; without that last condition every
    // change to a live invoice would clash with its own key. It also covers restoring: clearing
    // data_hora_deletado is refused while another live row has the key.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER nota_fiscal_compra_update_validate BEFORE UPDATE ON nota_fiscal_compra
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Nota fiscal já importada.') WHERE EXISTS (
            SELECT 1 FROM nota_fiscal_compra WHERE data_hora_deletado IS NULL AND TRIM(chave_acesso) = TRIM(new.chave_acesso)
                AND id_nota_fiscal_compra <> new.id_nota_fiscal_compra);
    END;)sql"));
    // Empties the XML once a row is marked deleted, keeping the rest of the row. The inner UPDATE
    // does not set data_hora_deletado, so this trigger does not fire on it, and the validation
    // above is skipped because the row is already deleted. Clearing the mark later does not bring
    // the XML back.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER nota_fiscal_compra_delete AFTER UPDATE OF data_hora_deletado ON nota_fiscal_compra
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE nota_fiscal_compra SET xml_compactado = NULL WHERE id_nota_fiscal_compra = new.id_nota_fiscal_compra;
    END;)sql"));
}

// Turns a full row into the DTO. A null serie or numero reads as 0, but a missing or unknown state
// throws, and the total goes through requiredReal instead of being given a default.
NotaFiscalCompraDto NotaFiscalCompraRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    NotaFiscalCompraDto nota;
    nota.base = baseFromMap(row);
    nota.nomeFornecedor = text(row, QStringLiteral("nome_fornecedor"));
    nota.cpfCnpjFornecedor = text(row, QStringLiteral("cpf_cnpj_fornecedor"));
    nota.chaveAcesso = text(row, QStringLiteral("chave_acesso"));
    nota.serie = int32(row, QStringLiteral("serie")).value_or(0);
    nota.numero = int32(row, QStringLiteral("numero")).value_or(0);
    nota.dataHoraEmissao = dateTime(row, QStringLiteral("data_hora_emissao"));
    nota.xmlCompactado = bytes(row, QStringLiteral("xml_compactado"));
    // A state this version does not know is never read as another one: an invoice whose
    // entry was made must not offer its entry again.
    const std::optional<EnumSituacaoNotaFiscalCompra> situacao =
        EnumSituacaoNotaFiscalCompraExtension::getByValue(int32(row, QStringLiteral("situacao")));
    if (!situacao) throw AppException(QStringLiteral("Situação da nota fiscal de compra inválida."));
    nota.situacao = *situacao;
    nota.valorTotal = requiredReal(row, QStringLiteral("valor_total"));
    nota.manifestacaoRealizada = flag(row, QStringLiteral("manifestacao_realizada"));
    // The table holds only the operator's id, so the name stays empty here; filtrar() is the query
    // that looks names up. An empty id means no operator at all.
    if (const QString idOperador = text(row, QStringLiteral("id_operador")); !idOperador.isEmpty())
        nota.operador = OperadorSimple{idOperador, QString()};
    return nota;
}

// The counterpart of fromMap: a column added to one has to be added to the other and to create().
// Without an operator, a null is written to id_operador, since the column is a foreign key and a
// made-up id would refer to nobody.
ColumnMap NotaFiscalCompraRepositoryLocal::toMap(const NotaFiscalCompraDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("nome_fornecedor"), fromText(record.nomeFornecedor));
    map.insert(QStringLiteral("cpf_cnpj_fornecedor"), fromText(record.cpfCnpjFornecedor));
    map.insert(QStringLiteral("chave_acesso"), fromText(record.chaveAcesso));
    map.insert(QStringLiteral("serie"), record.serie);
    map.insert(QStringLiteral("numero"), record.numero);
    map.insert(QStringLiteral("data_hora_emissao"), fromDateTime(record.dataHoraEmissao));
    map.insert(QStringLiteral("xml_compactado"), fromBytes(record.xmlCompactado));
    map.insert(QStringLiteral("situacao"), EnumSituacaoNotaFiscalCompraExtension::value(record.situacao));
    map.insert(QStringLiteral("valor_total"), record.valorTotal);
    map.insert(QStringLiteral("manifestacao_realizada"), fromFlag(record.manifestacaoRealizada));
    map.insert(QStringLiteral("id_operador"), record.operador ? fromId(record.operador->idOperador) : QVariant());
    return map;
}

// Looks up one invoice by its key, or gives nullopt when there is none. Passing txn makes the read
// part of the caller's transaction, so rows written there and not yet committed are seen.
std::optional<NotaFiscalCompraDto> NotaFiscalCompraRepositoryLocal::getByChaveAcesso(const QString& chaveAcesso,
                                                                                 DatabaseExecutor* txn) const {
    ReadOptions<NotaFiscalCompraDto> options;
    options.where = QStringLiteral("chave_acesso = ?");
    options.whereArgs = {chaveAcesso};
    options.limit = 1;
    options.txn = txn;
    const QList<NotaFiscalCompraDto> found = getAll(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

// Both conditions must hold: the invoice still awaits its XML and its manifestação flag is 0. It
// leaves this result as soon as updateManifestacaoRealizada() sets the flag or its state changes.
QList<NotaFiscalCompraDto> NotaFiscalCompraRepositoryLocal::getAllNotasSemManifestacao() const {
    ReadOptions<NotaFiscalCompraDto> options;
    options.where = QStringLiteral("situacao = ? AND manifestacao_realizada = 0");
    options.whereArgs = {EnumSituacaoNotaFiscalCompraExtension::value(EnumSituacaoNotaFiscalCompra::aguardandoXml)};
    return getAll(options);
}

// Writes the single column inside the caller's transaction, without reading or rewriting the rest
// of the record, the XML included. An id that is not in the table changes nothing. The table's
// update trigger still runs for it.
void NotaFiscalCompraRepositoryLocal::updateManifestacaoRealizada(const QString& idNotaFiscalCompra, DatabaseExecutor& txn,
                                                                  bool manifestacaoRealizada) const {
    txn.execute(QStringLiteral("UPDATE nota_fiscal_compra SET manifestacao_realizada = ? WHERE id_nota_fiscal_compra = ?"),
                {ColumnValues::fromFlag(manifestacaoRealizada), idNotaFiscalCompra});
}

// Builds the listing's SQL and its arguments without touching the database. Placeholders are bound
// by position, so each block appends its condition and its arguments together, in the same order.
// With both dates and states 1 and 3, the conditions end in "situacao IN (?, ?)" and the arguments
// are start, end, 1, 3, although the parameters take the end first.
NotaFiscalCompraRepositoryLocal::Consulta NotaFiscalCompraRepositoryLocal::consultaFiltrar(
    const std::optional<QDateTime>& dataFinal, const std::optional<QDateTime>& dataInicial,
    const QList<EnumSituacaoNotaFiscalCompra>& situacoes, bool deleted, const QString& id,
    const std::optional<QStringList>& idProdutos) {
    using namespace ColumnValues;
    QStringList condicoes;
    QVariantList argumentos;
    if (dataInicial) {
        condicoes << QStringLiteral("data_hora_emissao >= ?");
        argumentos << fromDateTime(*dataInicial);
    }
    if (dataFinal) {
        condicoes << QStringLiteral("data_hora_emissao <= ?");
        argumentos << fromDateTime(*dataFinal);
    }
    // An empty list adds no condition and so means every state, not none. The same holds for a
    // blank id and for a missing or empty product list.
    if (!situacoes.isEmpty()) {
        QStringList marcas;
        for (EnumSituacaoNotaFiscalCompra situacao : situacoes) {
            marcas << QStringLiteral("?");
            argumentos << EnumSituacaoNotaFiscalCompraExtension::value(situacao);
        }
        condicoes << QStringLiteral("situacao IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    if (!id.trimmed().isEmpty()) {
        condicoes << QStringLiteral("id_nota_fiscal_compra = ?");
        argumentos << id;
    }
    if (idProdutos && !idProdutos->isEmpty()) {
        QStringList marcas;
        for (const QString& idProduto : *idProdutos) {
            marcas << QStringLiteral("?");
            argumentos << idProduto;
        }
        // An invoice matches through its entry: a live entrada linked to it must have a live item
        // with one of the products. An invoice without an entry is therefore never listed while
        // products are chosen. EXISTS keeps it to one row even if several items match, where a
        // join would repeat it.
        condicoes << QStringLiteral(R"sql(EXISTS (SELECT 1 FROM entrada e INNER JOIN entrada_item ei ON ei.id_entrada = e.id_entrada
            WHERE e.data_hora_deletado IS NULL AND ei.data_hora_deletado IS NULL AND e.id_nota_fiscal_compra IS NOT NULL
                AND e.id_nota_fiscal_compra = nota_fiscal_compra.id_nota_fiscal_compra AND ei.id_produto IN (%1)))sql")
                         .arg(marcas.join(u','));
    }
    if (!deleted) condicoes << QStringLiteral("data_hora_deletado IS NULL");
    const QString where = condicoes.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    // The operator's name comes from the invoice's live entry if there is one, otherwise from the
    // operator stored on the invoice, and is null when neither gives a name. The order of these
    // columns is a contract with filtrar(), which reads them by number.
    const QString sql = QStringLiteral(R"sql(SELECT id_nota_fiscal_compra, data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao,
        nome_fornecedor, valor_total, situacao, serie, numero, data_hora_emissao,
        COALESCE((SELECT o.nome FROM entrada e INNER JOIN operador o ON o.id_operador = e.id_operador
                  WHERE e.id_nota_fiscal_compra = nota_fiscal_compra.id_nota_fiscal_compra AND e.data_hora_deletado IS NULL
                  LIMIT 1),
                 (SELECT o.nome FROM operador o WHERE o.id_operador = nota_fiscal_compra.id_operador)) AS nome_operador
        FROM nota_fiscal_compra%1 ORDER BY data_hora_emissao DESC)sql")
                            .arg(where);
    return {sql, argumentos};
}

QList<NotaFiscalCompraSimpleDto> NotaFiscalCompraRepositoryLocal::filtrar(const std::optional<QDateTime>& dataFinal,
                                                                          const std::optional<QDateTime>& dataInicial,
                                                                          const QList<EnumSituacaoNotaFiscalCompra>& situacoes,
                                                                          bool deleted, const QString& id,
                                                                          const std::optional<QStringList>& idProdutos) const {
    // Equal dates are accepted, and the check applies only when both are given. Without it a
    // reversed period would simply list nothing.
    if (dataInicial && dataFinal && *dataInicial > *dataFinal)
        throw AppException(QStringLiteral("Data inicial deve ser menor ou igual a data final."));
    const Consulta consulta = consultaFiltrar(dataFinal, dataInicial, situacoes, deleted, id, idProdutos);
    // Read by position, without a map per row: a quarter's list of a busy shop has thousands.
    QList<NotaFiscalCompraSimpleDto> notas;
    SQFLiteHelper().getDb()->forEachRow(consulta.sql, consulta.argumentos, [&notas](const SqlRowCursor& row) {
        NotaFiscalCompraSimpleDto nota;
        // The numbers follow the SELECT list in consultaFiltrar(): 0 to 3 are the id and the three
        // record dates, 5 the total, 6 the state, 10 the operator's name. Inserting a column there
        // shifts every number after it here.
        nota.base = BaseDtoFields{row.text(0), row.dateTime(1), row.dateTime(2), row.dateTime(3)};
        nota.nomeFornecedor = row.text(4);
        nota.valorTotal = row.real(5).value_or(0);
        const std::optional<qint64> valor = row.integer(6);
        const std::optional<EnumSituacaoNotaFiscalCompra> situacao =
            EnumSituacaoNotaFiscalCompraExtension::getByValue(valor ? std::optional<int>(int(*valor)) : std::nullopt);
        // Thrown from inside the row callback, so one invoice with an unknown state fails the
        // listing instead of being left out unnoticed.
        if (!situacao) throw AppException(QStringLiteral("Situação da nota fiscal de compra inválida."));
        nota.situacao = *situacao;
        nota.serie = int(row.integer(7).value_or(0));
        nota.numero = int(row.integer(8).value_or(0));
        nota.dataHoraEmissao = row.dateTime(9);
        // Set only when the query found a name; otherwise the field keeps its default.
        if (!row.isNull(10)) nota.nomeOperador = row.text(10);
        notas << nota;
    });
    return notas;
}
