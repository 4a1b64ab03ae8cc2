/*
 * Stores receivables and payables in one table and reads them back from plain rows, statement
 * cursors or the aliased columns of a sale's full load. The readers all end in ler, so a rule
 * about a column is written once. A new column has to be added to kColunas, create, toMap and ler
 * together, since each names the columns on its own.
 */
#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sql_row_map_reader.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {
// Source of both alias lists; a column missing here does not reach the receivables read with a
// sale.
const QStringList kColunas = {"id_conta_pagar_receber", "data_hora_criado", "data_hora_deletado",
                              "data_hora_ultima_alteracao", "tipo_conta", "id_cliente", "id_venda",
                              "id_venda_forma_pagamento", "positiva_negativa", "valor", "vencimento", "documento"};
}

void ContaPagarReceberRepositoryLocal::create(Batch& batch) const {
    // The foreign keys give no delete action, so while they are enforced SQLite refuses to delete
    // a customer, sale or payment line that a row here still names.
    batch.execute(QStringLiteral(
        "CREATE TABLE conta_pagar_receber (\n"
        "  id_conta_pagar_receber TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  tipo_conta INTEGER NOT NULL,\n"
        "  id_cliente TEXT REFERENCES cliente(id_cliente) ON UPDATE CASCADE,\n"
        "  id_venda TEXT REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_venda_forma_pagamento TEXT REFERENCES venda_forma_pagamento(id_venda_forma_pagamento) ON UPDATE CASCADE,\n"
        "  positiva_negativa INTEGER NOT NULL,\n"
        "  valor REAL NOT NULL,\n"
        "  vencimento TEXT,\n"
        "  documento TEXT\n"
        ")"));
    // Receivables written before this table existed may share a payment line; the cut-off
    // keeps the rule to rows made from now on. The cut-off is our own clock's text, not input.
    const QString criacao = BaseDtoTime::toIso(BaseDtoTime::now());
    // The cut-off is fixed when the index is made and compared as text, so data_hora_criado must
    // keep the same ISO form. A row without a creation time is outside the index, and SQLite
    // treats NULL payment lines as distinct, so accounts without a line do not collide. The time
    // is put in with arg because an index's WHERE cannot take bound parameters.
    batch.execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS conta_pagar_receber_venda_forma_pagamento_ukey ON "
                                 "conta_pagar_receber (id_venda_forma_pagamento) WHERE data_hora_deletado IS NULL AND "
                                 "data_hora_criado > '%1';")
                      .arg(criacao));
}

const QList<AliasedColumn>& ContaPagarReceberRepositoryLocal::colunasRecebimento() {
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(QStringLiteral("conta_pagar_receber"), kColunas);
    return colunas;
}

// The _venda suffix keeps these names apart from the receipt's receivable in the same row: valor
// becomes conta_pagar_receber_valor_venda. The id takes the shorter id_conta_pagar_receber_venda.
// The list is built on the first call and the returned reference stays valid.
const QList<AliasedColumn>& ContaPagarReceberRepositoryLocal::colunasVenda() {
    static const QList<AliasedColumn> colunas = [] {
        QList<AliasedColumn> c;
        for (const QString& coluna : kColunas)
            c.append({coluna, coluna == QStringLiteral("id_conta_pagar_receber")
                                  ? QStringLiteral("id_conta_pagar_receber_venda")
                                  : QStringLiteral("conta_pagar_receber_") + coluna + QStringLiteral("_venda")});
        return c;
    }();
    return colunas;
}

ColumnMap ContaPagarReceberRepositoryLocal::toMap(const ContaPagarReceberDto& c) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(c.base);
    // Without a kind this writes NULL, which the NOT NULL column refuses when the row is saved.
    map.insert(QStringLiteral("tipo_conta"), c.tipoConta ? QVariant(EnumTipoContaExtension::value(*c.tipoConta)) : QVariant());
    map.insert(QStringLiteral("id_cliente"), fromText(c.idCliente));
    map.insert(QStringLiteral("id_venda"), fromText(c.idVenda));
    map.insert(QStringLiteral("id_venda_forma_pagamento"), fromText(c.idVendaFormaPagamento));
    map.insert(QStringLiteral("positiva_negativa"), fromFlag(c.positivaNegativa));
    map.insert(QStringLiteral("valor"), c.valor);
    map.insert(QStringLiteral("vencimento"), fromDateTime(c.vencimento));
    map.insert(QStringLiteral("documento"), fromText(c.documento));
    return map;
}

// Works for any row type offering column, text, dateTime, integer, flag and real; here these are
// SqlRowMapReader and SqlRowCursor. Both ways of reading therefore give the same dto.
template <typename Row>
ContaPagarReceberDto ContaPagarReceberRepositoryLocal::ler(const Row& row) const {
    ContaPagarReceberDto c;
    c.base = BaseDtoFields{row.text(row.column(QStringLiteral("id_conta_pagar_receber"))),
                           row.dateTime(row.column(QStringLiteral("data_hora_criado"))),
                           row.dateTime(row.column(QStringLiteral("data_hora_deletado"))),
                           row.dateTime(row.column(QStringLiteral("data_hora_ultima_alteracao")))};
    const std::optional<qint64> tipo = row.integer(row.column(QStringLiteral("tipo_conta")));
    // A stored 1 gives valeCredito; a number no member has, such as 2, gives no kind and raises no
    // error.
    c.tipoConta = EnumTipoContaExtension::getByValue(tipo ? std::optional<int>(int(*tipo)) : std::nullopt);
    c.idCliente = row.text(row.column(QStringLiteral("id_cliente")));
    c.idVenda = row.text(row.column(QStringLiteral("id_venda")));
    c.idVendaFormaPagamento = row.text(row.column(QStringLiteral("id_venda_forma_pagamento")));
    c.positivaNegativa = row.flag(row.column(QStringLiteral("positiva_negativa")));
    const std::optional<double> valor = row.real(row.column(QStringLiteral("valor")));
    // A missing amount stops the read instead of passing for 0.
    if (!valor) throw AppException(QStringLiteral("Coluna obrigatória ausente: valor"));
    c.valor = *valor;
    c.vencimento = row.dateTime(row.column(QStringLiteral("vencimento")));
    c.documento = row.text(row.column(QStringLiteral("documento")));
    return c;
}

ContaPagarReceberDto ContaPagarReceberRepositoryLocal::fromMap(const SqlRow& row) const { return ler(SqlRowMapReader(row)); }

ContaPagarReceberDto ContaPagarReceberRepositoryLocal::fromCursor(const SqlRowCursor& row) const { return ler(row); }

ContaPagarReceberDto ContaPagarReceberRepositoryLocal::fromMapRecebimento(const SqlRow& row) const {
    // Puts the plain column names back first, so fromMap needs to know nothing of aliases.
    return fromMap(AliasedColumns::unaliased(row, colunasRecebimento()));
}

ContaPagarReceberDto ContaPagarReceberRepositoryLocal::fromMapVenda(const SqlRow& row) const {
    return fromMap(AliasedColumns::unaliased(row, colunasVenda()));
}

void ContaPagarReceberRepositoryLocal::deleteAllByVendas(DatabaseExecutor& db) const {
    // Removes the rows for good, whether or not they carry a deletion time, and keeps accounts
    // with no sale. While foreign keys are enforced, a receivable still named in
    // recebimento_pagamento makes this fail, so the receipts have to go first.
    db.execute(QStringLiteral("DELETE FROM conta_pagar_receber WHERE id_venda IS NOT NULL"));
}

void ContaPagarReceberRepositoryLocal::validate(const ContaPagarReceberDto& conta, bool) const {
    // Written as a negation so that NaN is refused along with 0 and negative amounts; 0.01 passes.
    // The tolerant flag is ignored, so the rule holds in both modes.
    if (!(conta.valor > 0)) throw AppException(QStringLiteral("O valor da conta deve ser maior que zero"));
}
