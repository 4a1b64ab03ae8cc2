#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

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
    if (const QString id = text(row, QStringLiteral("id_fornecedor")); !id.isEmpty()) {
        entrada.fornecedor.emplace();
        entrada.fornecedor->base = BaseDtoFields{id, {}, {}, {}};
    }
    if (const QString id = text(row, QStringLiteral("id_nota_fiscal_compra")); !id.isEmpty()) {
        entrada.notaFiscalCompra = NotaFiscalCompraDto::novo(id);
    }
    entrada.tipoEntrada =
        EnumTipoEntradaExtension::getByValue(int32(row, QStringLiteral("tipo_entrada"))).value_or(EnumTipoEntrada::manual);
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
    map.insert(QStringLiteral("id_operador"), record.operador ? fromId(record.operador->idOperador) : QVariant());
    return map;
}

namespace entrada_repository_local {
namespace {

const QStringList kColunasEntrada = {
    QStringLiteral("id_entrada"),     QStringLiteral("data_hora_criado"),      QStringLiteral("data_hora_deletado"),
    QStringLiteral("data_hora_ultima_alteracao"), QStringLiteral("id_fornecedor"), QStringLiteral("id_nota_fiscal_compra"),
    QStringLiteral("tipo_entrada"),   QStringLiteral("data_hora"),             QStringLiteral("id_operador")};
const QStringList kColunasItem = {
    QStringLiteral("id_entrada_item"), QStringLiteral("data_hora_criado"),  QStringLiteral("data_hora_deletado"),
    QStringLiteral("data_hora_ultima_alteracao"), QStringLiteral("quantidade"), QStringLiteral("preco_custo"),
    QStringLiteral("preco_custo_total"), QStringLiteral("numero_item_nota_fiscal"), QStringLiteral("id_produto"),
    QStringLiteral("id_entrada")};

// The columns of `tabela` under their joined aliases, "<tabela>_<coluna>".
QStringList selecao(const QString& tabela, const QStringList& colunas) {
    QStringList lista;
    for (const QString& coluna : colunas) lista << QStringLiteral("%1.%2 AS %1_%2").arg(tabela, coluna);
    return lista;
}

// The row of one table out of the joined row, under the table's own column names, read from
// `primeira` on in the order of `colunas`.
SqlRow parte(const SqlRowCursor& linha, int primeira, const QStringList& colunas) {
    SqlRow row;
    for (int i = 0; i < colunas.size(); ++i) row.insert(colunas[i], linha.value(primeira + i));
    return row;
}

// The records of the ids, deleted ones too, read a few hundred ids at a time so a long list
// stays under SQLite's bound on arguments.
template <typename Repository, typename T = typename Repository::Record>
QHash<QString, T> porIds(const Repository& repository, const QString& coluna, const QStringList& ids, DatabaseExecutor* txn) {
    constexpr qsizetype kPorLeitura = 500;
    QHash<QString, T> lidos;
    for (qsizetype inicio = 0; inicio < ids.size(); inicio += kPorLeitura) {
        const QStringList parte = ids.mid(inicio, kPorLeitura);
        ReadOptions<T> options;
        options.where = coluna + QStringLiteral(" IN (") + QStringList(parte.size(), QStringLiteral("?")).join(u',') + u')';
        for (const QString& id : parte) options.whereArgs << id;
        options.deleted = true;
        options.txn = txn;
        for (T& record : repository.getFull(options)) {
            const QString id = record.base->id;
            lidos.insert(id, std::move(record));
        }
    }
    return lidos;
}

void anotar(QStringList& ids, QSet<QString>& vistos, const QString& id) {
    if (id.isEmpty() || vistos.contains(id)) return;
    vistos.insert(id);
    ids << id;
}

}  // namespace
}  // namespace entrada_repository_local

// One statement reads a page of entries with their lines; the entries' invoices and suppliers
// and the lines' products follow in one read each, whatever the number of entries.
QList<EntradaDto> EntradaRepositoryLocal::getFull(const ReadOptions<EntradaDto>& options) const {
    using namespace entrada_repository_local;
    QString sql = QStringLiteral("SELECT ") + selecao(QStringLiteral("entrada"), kColunasEntrada).join(QStringLiteral(", ")) +
                  QStringLiteral(", operador.nome AS entrada_nome_operador, ") +
                  selecao(QStringLiteral("entrada_item"), kColunasItem).join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM (SELECT * FROM entrada");
    if (!options.deleted) sql += QStringLiteral(" WHERE entrada.data_hora_deletado IS NULL");
    // Paging counts entries, not their lines.
    sql += QStringLiteral(" ORDER BY entrada.data_hora DESC, entrada.id_entrada");
    if (options.limit || options.offset) sql += QStringLiteral(" LIMIT %1").arg(options.limit.value_or(-1));
    if (options.offset) sql += QStringLiteral(" OFFSET %1").arg(*options.offset);
    // The lines' deletion is a condition of their join: an entry whose lines were all deleted
    // still comes back, without lines.
    sql += QStringLiteral(") entrada LEFT JOIN entrada_item ON entrada_item.id_entrada = entrada.id_entrada");
    if (!options.deleted) sql += QStringLiteral(" AND entrada_item.data_hora_deletado IS NULL");
    sql += QStringLiteral(" LEFT JOIN operador ON operador.id_operador = entrada.id_operador");
    QStringList condicoes;
    QVariantList argumentos = options.whereArgs;
    if (!options.where.trimmed().isEmpty()) condicoes << u'(' + options.where + u')';
    if (!options.id.isNull()) {
        condicoes << QStringLiteral("entrada.id_entrada = ?");
        argumentos << options.id;
    }
    if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY entrada.data_hora DESC, entrada.id_entrada, entrada_item.data_hora_criado, "
                          "entrada_item.rowid");

    QList<EntradaDto> entradas;
    QHash<QString, qsizetype> posicoes;
    const int kNomeOperador = int(kColunasEntrada.size());
    const int kPrimeiraDoItem = kNomeOperador + 1;
    const auto ler = [&](const SqlRowCursor& linha) {
        const QString id = linha.text(0);
        auto posicao = posicoes.constFind(id);
        if (posicao == posicoes.cend()) {
            SqlRow row = parte(linha, 0, kColunasEntrada);
            row.insert(QStringLiteral("nome_operador"), linha.value(kNomeOperador));
            entradas.append(fromMap(row));
            posicao = posicoes.insert(id, entradas.size() - 1);
        }
        if (linha.isNull(kPrimeiraDoItem + int(kColunasItem.size()) - 1)) return;
        entradas[*posicao].itens.append(itens_->fromMap(parte(linha, kPrimeiraDoItem, kColunasItem)));
    };
    if (options.txn)
        options.txn->forEachRow(sql, argumentos, ler);
    else
        database()->forEachRow(sql, argumentos, ler);

    QStringList idsNotas, idsFornecedores, idsProdutos;
    QSet<QString> vistos;
    for (const EntradaDto& entrada : std::as_const(entradas)) {
        if (entrada.notaFiscalCompra) anotar(idsNotas, vistos, entrada.notaFiscalCompra->base->id);
        if (entrada.fornecedor) anotar(idsFornecedores, vistos, entrada.fornecedor->base->id);
        for (const EntradaItemDto& item : entrada.itens)
            if (item.produto.base) anotar(idsProdutos, vistos, item.produto.base->id);
    }
    const auto notas = porIds(*notas_, QStringLiteral("id_nota_fiscal_compra"), idsNotas, options.txn);
    const auto fornecedores = porIds(*fornecedores_, QStringLiteral("id_fornecedor"), idsFornecedores, options.txn);
    const auto produtos = porIds(*produtos_, QStringLiteral("produto.id_produto"), idsProdutos, options.txn);
    for (EntradaDto& entrada : entradas) {
        if (entrada.notaFiscalCompra) {
            const auto nota = notas.constFind(entrada.notaFiscalCompra->base->id);
            entrada.notaFiscalCompra = nota == notas.cend() ? std::nullopt : std::optional<NotaFiscalCompraDto>(*nota);
        }
        if (entrada.fornecedor) {
            const auto fornecedor = fornecedores.constFind(entrada.fornecedor->base->id);
            entrada.fornecedor = fornecedor == fornecedores.cend() ? std::nullopt : std::optional<FornecedorDto>(*fornecedor);
        }
        for (EntradaItemDto& item : entrada.itens) {
            if (!item.produto.base) continue;
            const auto produto = produtos.constFind(item.produto.base->id);
            item.produto = produto == produtos.cend() ? ProdutoDto() : *produto;
        }
    }
    return entradas;
}

std::optional<EntradaDto> EntradaRepositoryLocal::getByIdNotaFiscal(const QString& idNotaFiscal, DatabaseExecutor* txn) const {
    ReadOptions<EntradaDto> options;
    options.where = QStringLiteral("entrada.id_nota_fiscal_compra = ?");
    options.whereArgs = {idNotaFiscal};
    options.txn = txn;
    const QList<EntradaDto> entradas = getFull(options);
    if (entradas.isEmpty()) return std::nullopt;
    return entradas.first();
}
