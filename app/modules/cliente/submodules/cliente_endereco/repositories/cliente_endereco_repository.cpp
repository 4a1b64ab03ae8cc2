/*
 * Creates the customer address table, converts its rows to and from address records, and reads the
 * addresses of several customers with one query. On a write the record passes through toRow, which
 * toMap reuses; on a read getByClientes joins the city and hands each row to fromMap. The column
 * names in the table, in toRow, in fromMap and the aliases in the query must therefore change
 * together.
 */
#include "app/modules/cliente/submodules/cliente_endereco/repositories/cliente_endereco_repository.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

// A changed city or customer id is carried into the addresses by ON UPDATE CASCADE. Nothing is
// declared for deletes, so with foreign keys enforced SQLite refuses to remove a city or customer
// that an address still refers to.
void ClienteEnderecoRepository::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE cliente_endereco (
        id_cliente_endereco TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        logradouro TEXT,
        numero TEXT,
        cep TEXT,
        complemento TEXT,
        ponto_referencia TEXT,
        bairro TEXT,
        id_cidade TEXT REFERENCES cidade(id_cidade) ON UPDATE CASCADE NOT NULL,
        id_cliente TEXT REFERENCES cliente(id_cliente) ON UPDATE CASCADE NOT NULL,
        principal INTEGER NOT NULL DEFAULT 0,
        nome TEXT NOT NULL
    );)sql"));
}

ClienteEnderecoDto ClienteEnderecoRepository::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ClienteEnderecoDto e;
    e.base = baseFromMap(row);
    e.nome = text(row, QStringLiteral("nome"));
    e.principal = flag(row, QStringLiteral("principal"));
    e.idCliente = text(row, QStringLiteral("id_cliente"));
    e.endereco.logradouro = text(row, QStringLiteral("logradouro"));
    e.endereco.numero = text(row, QStringLiteral("numero"));
    e.endereco.cep = text(row, QStringLiteral("cep"));
    e.endereco.complemento = text(row, QStringLiteral("complemento"));
    e.endereco.pontoReferencia = text(row, QStringLiteral("ponto_referencia"));
    e.endereco.bairro = text(row, QStringLiteral("bairro"));
    const QString idCidade = text(row, QStringLiteral("id_cidade"));
    // Without a city id the address keeps no city at all, rather than a city with blank fields.
    if (!idCidade.isEmpty()) {
        CidadeDto cidade;
        // Only the id of the city's base is filled, as the row carries none of the city's dates.
        cidade.base = BaseDtoFields{idCidade, {}, {}, {}};
        const std::optional<qint64> codigo = integer(row, QStringLiteral("codigo_cidade"));
        // The join may find no city row, and then the code is null and the field keeps its
        // default.
        if (codigo) cidade.codigoCidade = int(*codigo);
        cidade.descricao = text(row, QStringLiteral("descricao_cidade"));
        cidade.siglaEstado = text(row, QStringLiteral("sigla_estado_cidade"));
        e.endereco.cidade = cidade;
    }
    return e;
}

ColumnMap ClienteEnderecoRepository::toMap(const ClienteEnderecoDto& record) const { return toRow(record).toMap(); }

ColumnRow ClienteEnderecoRepository::toRow(const ClienteEnderecoDto& record) const {
    using namespace ColumnValues;
    // The table has 14 columns: the id and three dates that come from the base, and the ten
    // inserted below. A new column changes this number as well.
    ColumnRow row = baseToRow(record.base, 14);
    const EnderecoDto& e = record.endereco;
    row.insert(QStringLiteral("logradouro"), fromText(e.logradouro));
    row.insert(QStringLiteral("numero"), fromText(e.numero));
    row.insert(QStringLiteral("cep"), fromText(e.cep));
    row.insert(QStringLiteral("complemento"), fromText(e.complemento));
    row.insert(QStringLiteral("ponto_referencia"), fromText(e.pontoReferencia));
    row.insert(QStringLiteral("bairro"), fromText(e.bairro));
    // An address with no city, or with a city lacking its base, gets a null here, which the NOT
    // NULL column rejects on insert.
    row.insert(QStringLiteral("id_cidade"), e.cidade && e.cidade->base ? fromText(e.cidade->base->id) : QVariant());
    row.insert(QStringLiteral("id_cliente"), fromText(record.idCliente));
    row.insert(QStringLiteral("principal"), fromFlag(record.principal));
    row.insert(QStringLiteral("nome"), fromText(record.nome));
    return row;
}

QList<ClienteEnderecoDto> ClienteEnderecoRepository::getByClientes(const QStringList& idsClientes, bool deleted,
                                                                   DatabaseExecutor* txn) const {
    // No customers means no addresses, so the database is not asked.
    if (idsClientes.isEmpty()) return {};
    QStringList marcas;
    QVariantList argumentos;
    // Each id gets its own placeholder and is bound as a value: three ids give "?,?,?" and three
    // arguments in the same order.
    for (const QString& id : idsClientes) {
        marcas << QStringLiteral("?");
        argumentos << id;
    }
    // The LEFT JOIN keeps an address whose city row is absent. The second marker becomes the
    // filter on the deletion date, or nothing when deleted addresses are wanted too. Within a
    // customer the main address comes first, then the others by creation time.
    const QString sql =
        QStringLiteral(
            "SELECT cliente_endereco.*, cidade.descricao AS descricao_cidade, cidade.codigo_cidade, "
            "cidade.sigla_estado AS sigla_estado_cidade FROM cliente_endereco "
            "LEFT JOIN cidade ON cidade.id_cidade = cliente_endereco.id_cidade "
            "WHERE cliente_endereco.id_cliente IN (%1)%2 "
            "ORDER BY cliente_endereco.id_cliente, cliente_endereco.principal DESC, cliente_endereco.data_hora_criado")
            .arg(marcas.join(QLatin1Char(',')),
                 deleted ? QString() : QStringLiteral(" AND cliente_endereco.data_hora_deletado IS NULL"));
    // Reading through the given transaction lets the caller see rows it has written but not yet
    // committed.
    const QList<SqlRow> rows = txn ? txn->rawQuery(sql, argumentos) : database()->rawQuery(sql, argumentos);
    QList<ClienteEnderecoDto> enderecos;
    enderecos.reserve(rows.size());
    for (const SqlRow& row : rows) enderecos << fromMap(row);
    return enderecos;
}
