/*
 * Keeps stock counts in SQLite: the table, the triggers that lock a finished count, the conversion
 * between rows and records, and two filtered reads. getFull runs one joined statement, folds its
 * rows into counts with their lines, then reads the products those lines name and puts them in
 * place. filtrar is getFull with conditions, while filtrarAgrupados scans only the columns it
 * needs, then groups and sorts in memory into one entry per product of each count. Both take their
 * conditions from filtroDe and have to agree on the order of counts and lines.
 */
#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>
#include <nlohmann/json.hpp>

#include "app/modules/estoque/submodules/balanco_estoque/utils/ordem_das_quebras.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/repositories/records_by_ids.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"
#include "pkg_utils/exceptions/app_exception.h"

void BalancoEstoqueRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE balanco_estoque (
        id_balanco_estoque TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        status INTEGER NOT NULL,
        grupos TEXT NOT NULL,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}

// Both triggers run before the update and look at the row as still stored, so the update that
// moves a count to status 1 passes and the next one aborts. Whether the new row carries a deletion
// time decides which of the two messages is given.
void BalancoEstoqueRepositoryLocal::createTrigger(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER balanco_estoque_update_validate BEFORE UPDATE ON balanco_estoque
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível alterar um balanço de estoque finalizado.') WHERE EXISTS (
            SELECT 1 FROM balanco_estoque WHERE data_hora_deletado IS NULL AND status = 1
                AND id_balanco_estoque = new.id_balanco_estoque);
    END;)sql"));
    // Deleting a count here means setting data_hora_deletado, which is why this guard is on UPDATE
    // as well. A row that already has a deletion time is not matched by the inner SELECT.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER balanco_estoque_delete_validate BEFORE UPDATE ON balanco_estoque
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível excluir um balanço de estoque finalizado.') WHERE EXISTS (
            SELECT 1 FROM balanco_estoque WHERE data_hora_deletado IS NULL AND status = 1
                AND id_balanco_estoque = new.id_balanco_estoque);
    END;)sql"));
}

namespace balanco_estoque_repository_local {
namespace {

using Json = nlohmann::ordered_json;

const QString kIdTodosGrupos = QStringLiteral("00000000-0000-0000-0000-000000000000");

// Id and description must both match, the description in any letter case; a group that matches on
// one of them alone is treated as an ordinary group.
bool todosOsGrupos(const GrupoBalancoEstoqueDto& grupo) {
    return grupo.id == kIdTodosGrupos && grupo.descricao.toLower() == QLatin1String("todos");
}

// The order matters: colunasDe picks these names by index, 0 to 6, so a new column goes at the end
// or the indexes there change with it.
const QStringList kColunasBalanco = {QStringLiteral("id_balanco_estoque"), QStringLiteral("data_hora_criado"),
                                     QStringLiteral("data_hora_deletado"), QStringLiteral("data_hora_ultima_alteracao"),
                                     QStringLiteral("status"),             QStringLiteral("grupos"),
                                     QStringLiteral("id_operador")};
// This list only builds the aliases of the joined read; the line's repository looks the columns up
// by name, so the order is free but each name it reads has to be here.
const QStringList kColunasItem = {QStringLiteral("id_balanco_estoque_item"), QStringLiteral("data_hora_criado"),
                                  QStringLiteral("data_hora_deletado"),      QStringLiteral("data_hora_ultima_alteracao"),
                                  QStringLiteral("qtd_estoque"),             QStringLiteral("estoque_anterior"),
                                  QStringLiteral("id_produto"),              QStringLiteral("id_balanco_estoque")};

// "<table>.<column> AS <table>_<column>" for each column.
QString apelidadas(const QString& tabela, const QStringList& colunas) {
    QStringList lista;
    // The two tables share names such as data_hora_criado, and the prefix keeps them apart:
    // "balanco_estoque" and "status" give "balanco_estoque.status AS balanco_estoque_status".
    for (const QString& coluna : colunas) lista << tabela + u'.' + coluna + QStringLiteral(" AS ") + tabela + u'_' + coluna;
    return lista.join(QStringLiteral(", "));
}

struct Colunas {
    int id, criado, deletado, alterado, status, grupos, idOperador, nomeOperador;
};

template <typename Row>
int coluna(const Row& row, const QString& nome) {
    const int apelidada = row.column(QStringLiteral("balanco_estoque_") + nome);
    return apelidada >= 0 ? apelidada : row.column(nome);
}

// The operator's name is no column of the table: the joined read supplies it under the prefixed
// alias, and a plain row of balanco_estoque has no such column.
template <typename Row>
Colunas colunasDe(const Row& row) {
    return Colunas{coluna(row, kColunasBalanco[0]),       coluna(row, kColunasBalanco[1]), coluna(row, kColunasBalanco[2]),
                   coluna(row, kColunasBalanco[3]),       coluna(row, kColunasBalanco[4]), coluna(row, kColunasBalanco[5]),
                   coluna(row, kColunasBalanco[6]),       coluna(row, QStringLiteral("nome_operador"))};
}

// Builds the count without its lines: itens stays empty, and getFull appends to it row by row.
template <typename Row>
BalancoEstoqueDto ler(const Row& row, const Colunas& c) {
    BalancoEstoqueDto balanco;
    balanco.base = BaseDtoFields{row.text(c.id), row.dateTime(c.criado), row.dateTime(c.deletado), row.dateTime(c.alterado)};
    const std::optional<qint64> status = row.integer(c.status);
    if (!status) throw AppException(QStringLiteral("Coluna obrigatória ausente: status"));
    balanco.status = EnumStatusBalancoEstoqueExtension::getByValue(int(*status));
    const QByteArray grupos = row.text(c.grupos).toUtf8();
    // With exceptions turned off, malformed text yields a discarded value that is not an array, so
    // the count is still read, with no groups.
    const Json lidos = Json::parse(grupos.constData(), grupos.constData() + grupos.size(), nullptr, false);
    if (lidos.is_array())
        for (const Json& grupo : lidos) {
            if (!grupo.is_object()) continue;
            // A key that is missing or does not hold a string gives a null text instead of the
            // exception a direct get would throw.
            const auto texto = [&grupo](const char* chave) {
                return grupo.contains(chave) && grupo.at(chave).is_string()
                           ? QString::fromStdString(grupo.at(chave).get<std::string>())
                           : QString();
            };
            balanco.grupos.append({texto("id"), texto("descricao")});
        }
    if (!row.isNull(c.idOperador)) {
        const QString nome = row.text(c.nomeOperador);
        // An operator whose name was not found still keeps its id, with an empty name that is not
        // null.
        balanco.operador = OperadorSimple{row.text(c.idOperador), nome.isNull() ? QStringLiteral("") : nome};
    }
    return balanco;
}

// A map row holds a column it was not read with as absent, which reads as null.
class MapaComNulos : public SqlRowMapReader {
public:
    using SqlRowMapReader::SqlRowMapReader;
    // The negative index is tested first, so an absent column is never asked for its text. ler is
    // a template over the row's type, so it calls this version without any virtual dispatch.
    bool isNull(int c) const { return c < 0 || text(c).isNull(); }
};

}  // namespace
}  // namespace balanco_estoque_repository_local

BalancoEstoqueDto BalancoEstoqueRepositoryLocal::fromMap(const SqlRow& row) const {
    const balanco_estoque_repository_local::MapaComNulos leitor(row);
    return balanco_estoque_repository_local::ler(leitor, balanco_estoque_repository_local::colunasDe(leitor));
}

ColumnMap BalancoEstoqueRepositoryLocal::toMap(const BalancoEstoqueDto& record) const {
    using namespace ColumnValues;
    using Json = balanco_estoque_repository_local::Json;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("status"), EnumStatusBalancoEstoqueExtension::value(record.status));
    Json grupos = Json::array();
    // The entry that stands for every group is not stored: a count holding nothing else is written
    // as "[]" and comes back with an empty list of groups.
    for (const GrupoBalancoEstoqueDto& grupo : record.grupos)
        if (!balanco_estoque_repository_local::todosOsGrupos(grupo)) grupos.push_back({{"id", grupo.id.toStdString()}, {"descricao", grupo.descricao.toStdString()}});
    // Compact output, and bytes that are not valid UTF-8 are replaced instead of making dump throw
    // in the middle of a save.
    map.insert(QStringLiteral("grupos"), QString::fromStdString(grupos.dump(-1, ' ', false, Json::error_handler_t::replace)));
    map.insert(QStringLiteral("id_operador"), record.operador ? fromId(record.operador->idOperador) : QVariant());
    return map;
}

void BalancoEstoqueRepositoryLocal::validate(const BalancoEstoqueDto& balanco, bool) const {
    // Checks only that there is a line at all; the quantities are checked by the line repository's
    // own validate.
    if (balanco.itens.isEmpty()) throw AppException(QStringLiteral("O balanço de estoque deve conter pelo menos um item."));
}

QList<BalancoEstoqueDto> BalancoEstoqueRepositoryLocal::getFull(const ReadOptions<BalancoEstoqueDto>& options) const {
    using balanco_estoque_repository_local::apelidadas;
    using balanco_estoque_repository_local::Colunas;
    using balanco_estoque_repository_local::colunasDe;
    using balanco_estoque_repository_local::kColunasBalanco;
    using balanco_estoque_repository_local::kColunasItem;
    using balanco_estoque_repository_local::ler;
    QString sql = QStringLiteral("SELECT ") + apelidadas(QStringLiteral("balanco_estoque"), kColunasBalanco) +
                  QStringLiteral(", operador.nome AS balanco_estoque_nome_operador, ") +
                  apelidadas(QStringLiteral("balanco_estoque_item"), kColunasItem) +
                  QStringLiteral(" FROM (SELECT * FROM balanco_estoque");
    if (!options.deleted) sql += QStringLiteral(" WHERE balanco_estoque.data_hora_deletado IS NULL");
    // Paging counts counts, not their lines.
    sql += QStringLiteral(" ORDER BY balanco_estoque.data_hora_criado DESC, balanco_estoque.id_balanco_estoque DESC");
    // SQLite takes OFFSET only after a LIMIT, and a negative limit means no limit: an offset of 20
    // alone becomes "LIMIT -1 OFFSET 20".
    if (options.limit || options.offset) sql += QStringLiteral(" LIMIT %1").arg(options.limit.value_or(-1));
    if (options.offset) sql += QStringLiteral(" OFFSET %1").arg(*options.offset);
    sql += QStringLiteral(
        ") balanco_estoque LEFT JOIN balanco_estoque_item ON balanco_estoque_item.id_balanco_estoque = "
        "balanco_estoque.id_balanco_estoque LEFT JOIN operador ON operador.id_operador = balanco_estoque.id_operador");
    QStringList condicoes;
    QVariantList argumentos = options.whereArgs;
    // The parentheses keep an OR in the caller's condition from mixing with the ANDs joined after
    // it.
    if (!options.where.trimmed().isEmpty()) condicoes << u'(' + options.where + u')';
    // A count without lines passes this too, since the LEFT JOIN leaves its line columns NULL.
    if (!options.deleted) condicoes << QStringLiteral("balanco_estoque_item.data_hora_deletado IS NULL");
    if (!options.id.isNull()) {
        // The placeholders are bound by position, so this condition comes after the caller's just
        // as its argument is appended after theirs.
        condicoes << QStringLiteral("balanco_estoque.id_balanco_estoque = ?");
        argumentos << options.id;
    }
    if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    // The subquery's ORDER BY only chooses the page; a join does not promise to keep it, so the
    // order is stated again here, with the lines' order added.
    sql += QStringLiteral(
        " ORDER BY balanco_estoque.data_hora_criado DESC, balanco_estoque.id_balanco_estoque DESC, "
        "balanco_estoque_item.data_hora_criado DESC, balanco_estoque_item.rowid DESC");

    QList<BalancoEstoqueDto> balancos;
    // Holds each count's index in balancos rather than a pointer, because an append may move the
    // list's elements.
    QHash<QString, qsizetype> posicoes;
    std::optional<Colunas> colunasDoBalanco;
    std::optional<BalancoEstoqueItemRepositoryLocal::Colunas> colunasDoItem;
    const auto lerLinha = [&](const SqlRowCursor& linha) {
        // Column names are resolved on the first row only; the positions hold for the whole
        // statement.
        if (!colunasDoBalanco) {
            colunasDoBalanco = colunasDe(linha);
            colunasDoItem = BalancoEstoqueItemRepositoryLocal::colunas(linha);
        }
        const QString id = linha.text(colunasDoBalanco->id);
        auto posicao = posicoes.constFind(id);
        if (posicao == posicoes.cend()) {
            balancos.append(ler(linha, *colunasDoBalanco));
            posicao = posicoes.insert(id, balancos.size() - 1);
        }
        // id_balanco_estoque is NOT NULL in the line's table, so a NULL here means the join found
        // no line: the count stays, with no items.
        if (linha.isNull(colunasDoItem->idBalancoEstoque)) return;
        balancos[*posicao].itens.append(itens_->fromCursor(linha, *colunasDoItem));
    };
    // Inside a transaction the read goes through it, as the products' read below does, so both see
    // what the transaction has written so far.
    if (options.txn)
        options.txn->forEachRow(sql, argumentos, lerLinha);
    else
        database()->forEachRow(sql, argumentos, lerLinha);

    QStringList idsProdutos;
    // How many lines name each product: the last of them takes the record read, the others a copy.
    QHash<QString, qsizetype> linhasDoProduto;
    for (const BalancoEstoqueDto& balanco : std::as_const(balancos))
        for (const BalancoEstoqueItemDto& item : balanco.itens) {
            const QString id = item.produto.base ? item.produto.base->id : QString();
            auto linhas = linhasDoProduto.find(id);
            if (linhas == linhasDoProduto.end()) {
                linhas = linhasDoProduto.insert(id, 0);
                idsProdutos << id;
            }
            ++*linhas;
        }
    // Each distinct id is asked for once, however many lines name it.
    QHash<QString, ProdutoDto> produtos =
        recordsByIds(*produtos_, QStringLiteral("produto.id_produto"), idsProdutos, true, options.txn);
    for (BalancoEstoqueDto& balanco : balancos)
        for (BalancoEstoqueItemDto& item : balanco.itens) {
            // A product that cannot be read keeps the reference the line was stored with.
            const auto produto = produtos.find(item.produto.base->id);
            if (produto == produtos.end()) continue;
            // Counts down the lines still to fill: a product on three lines is copied at 2 and at
            // 1 and moved at 0. Nothing looks the emptied entry up afterwards, because that was
            // its last line.
            if (--linhasDoProduto[item.produto.base->id] == 0)
                item.produto = std::move(*produto);
            else
                item.produto = *produto;
        }
    // Runs last so that the test sees counts with lines and products in place; as the paging is
    // already done by then, a page may end up shorter than its limit.
    if (options.test) balancos.removeIf([&](const BalancoEstoqueDto& balanco) { return !options.test(balanco); });
    return balancos;
}

namespace balanco_estoque_repository_local {
namespace {

// The argumentos stand in the order of the "?" marks in where, so a condition and its argument
// have to be added together.
struct Filtro {
    QString where;
    QVariantList argumentos;
};

// The conditions of a filtering, on the count as "balanco_estoque" and the line as
// "balanco_estoque_item"; an inverted period is refused.
Filtro filtroDe(const QDateTime& inicio, const QDateTime& fim, const std::optional<ProdutoDto>& produto,
                const QList<EnumStatusBalancoEstoque>& status) {
    // An invalid date leaves that end of the period open, so the check applies only when both are
    // given; equal dates are accepted, and both ends are inclusive.
    if (inicio.isValid() && fim.isValid() && inicio > fim)
        throw AppException(QStringLiteral("Data inicial deve ser menor ou igual a data final."));
    Filtro filtro;
    QStringList condicoes;
    if (inicio.isValid()) {
        condicoes << QStringLiteral("balanco_estoque.data_hora_criado >= ?");
        filtro.argumentos << BaseDtoTime::toIso(inicio);
    }
    if (fim.isValid()) {
        condicoes << QStringLiteral("balanco_estoque.data_hora_criado <= ?");
        filtro.argumentos << BaseDtoTime::toIso(fim);
    }
    // An empty list means any status. Three statuses give "IN (?, ?, ?)" and three arguments.
    if (!status.isEmpty()) {
        condicoes << QStringLiteral("balanco_estoque.status IN (%1)").arg(QStringList(status.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        for (const EnumStatusBalancoEstoque s : status) filtro.argumentos << EnumStatusBalancoEstoqueExtension::value(s);
    }
    if (produto) {
        condicoes << QStringLiteral("balanco_estoque_item.id_produto = ?");
        filtro.argumentos << (produto->base ? produto->base->id : QString());
    }
    filtro.where = condicoes.join(QStringLiteral(" AND "));
    return filtro;
}

// Where a line stands in the joined read's order (newest first, then the last written): a
// NULL time is older than any.
struct PosicaoDaLinha {
    QByteArray criado;
    qint64 rowid = 0;

    // True when this line is listed before the other: at equal times, rowid 12 comes ahead of
    // rowid 9. A line compared with itself gives false, the strict order std::sort requires.
    bool depoisDe(QByteArrayView outroCriado, qint64 outroRowid) const {
        const int c = QByteArrayView(criado).compare(outroCriado);
        return c != 0 ? c > 0 : rowid > outroRowid;
    }
};

// The creation time is kept as the stored bytes, enough to sort by, and produtos holds indexes
// into the shared list of counted products.
struct Contagem {
    QByteArray id;
    QByteArray criado;
    std::vector<qsizetype> produtos;
};

// One product within one count. The time and the previous stock shown are those of primeira, the
// line that comes first in the joined order, while the quantity covers every line.
struct ProdutoContado {
    qsizetype produto = 0;
    PosicaoDaLinha primeira;
    QDateTime dataHoraCriado;
    double estoqueAnterior = 0;
    // The quantity of its only line; with more lines, each line's by its position, summed in
    // the order the joined read gives them, so each total is the very number the summary adds.
    double quantidade = 0;
    std::vector<std::pair<PosicaoDaLinha, double>> quantidades;
};

}  // namespace
}  // namespace balanco_estoque_repository_local

// The conditions apply to the joined rows, so with a product given each count comes back holding
// only that product's lines.
QList<BalancoEstoqueDto> BalancoEstoqueRepositoryLocal::filtrar(const QDateTime& inicio, const QDateTime& fim,
                                                                const std::optional<ProdutoDto>& produto,
                                                                const QList<EnumStatusBalancoEstoque>& status) const {
    const balanco_estoque_repository_local::Filtro filtro = balanco_estoque_repository_local::filtroDe(inicio, fim, produto, status);
    ReadOptions<BalancoEstoqueDto> options;
    options.where = filtro.where;
    options.whereArgs = filtro.argumentos;
    return getFull(options);
}

QList<BalancoEstoqueProdutoContado> BalancoEstoqueRepositoryLocal::filtrarAgrupados(
    const QDateTime& inicio, const QDateTime& fim, const std::optional<ProdutoDto>& produto,
    const QList<EnumStatusBalancoEstoque>& status) const {
    using balanco_estoque_repository_local::Contagem;
    using balanco_estoque_repository_local::PosicaoDaLinha;
    using balanco_estoque_repository_local::ProdutoContado;
    const balanco_estoque_repository_local::Filtro filtro = balanco_estoque_repository_local::filtroDe(inicio, fim, produto, status);
    // The row reader below takes these columns by position, 0 to 6, so the SELECT and its indexes
    // change together. No ORDER BY is needed, as the rows are grouped by hash and sorted
    // afterwards; the INNER JOIN leaves out counts without lines.
    QString sql = QStringLiteral(
        "SELECT balanco_estoque.id_balanco_estoque, balanco_estoque.data_hora_criado, balanco_estoque_item.rowid, "
        "balanco_estoque_item.data_hora_criado, balanco_estoque_item.qtd_estoque, balanco_estoque_item.estoque_anterior, "
        "balanco_estoque_item.id_produto FROM balanco_estoque INNER JOIN balanco_estoque_item "
        "ON balanco_estoque_item.id_balanco_estoque = balanco_estoque.id_balanco_estoque "
        "WHERE balanco_estoque.data_hora_deletado IS NULL AND balanco_estoque_item.data_hora_deletado IS NULL");
    if (!filtro.where.isEmpty()) sql += QStringLiteral(" AND ") + filtro.where;

    std::vector<Contagem> contagens;
    std::vector<ProdutoContado> contados;
    QHash<QByteArray, qsizetype> contagemPorId;
    QHash<QByteArray, qsizetype> produtoPorId;
    QStringList idsProdutos;
    // A count's products by (count, product), both by their position.
    QHash<QPair<qsizetype, qsizetype>, qsizetype> contadoPorChave;
    // Index of the previous row's count: consecutive rows of the same count skip the hash lookup.
    qsizetype atual = -1;
    database()->forEachRow(sql, filtro.argumentos, [&](const SqlRowCursor& row) {
        const QByteArrayView idContagem = row.utf8(0);
        if (atual < 0 || QByteArrayView(contagens[std::size_t(atual)].id) != idContagem) {
            // This key borrows the row's bytes to avoid an allocation for the lookup; what goes
            // into the hash is an owned copy, since the borrowed bytes do not outlast the row.
            const QByteArray chave = QByteArray::fromRawData(idContagem.data(), idContagem.size());
            auto achada = contagemPorId.constFind(chave);
            if (achada == contagemPorId.cend()) {
                contagens.push_back({idContagem.toByteArray(), row.utf8(1).toByteArray(), {}});
                achada = contagemPorId.insert(contagens.back().id, qsizetype(contagens.size()) - 1);
            }
            atual = *achada;
        }
        const QByteArrayView idProduto = row.utf8(6);
        auto produtoAchado = produtoPorId.constFind(QByteArray::fromRawData(idProduto.data(), idProduto.size()));
        if (produtoAchado == produtoPorId.cend()) {
            idsProdutos << QString::fromUtf8(idProduto);
            // The stored index is the id's place in idsProdutos, which the list of products read
            // later follows one to one.
            produtoAchado = produtoPorId.insert(idProduto.toByteArray(), idsProdutos.size() - 1);
        }
        const QByteArrayView criado = row.utf8(3);
        const qint64 rowid = row.integer(2).value_or(0);
        const double quantidade = row.real(4).value_or(0);
        const auto chave = qMakePair(atual, *produtoAchado);
        auto contado = contadoPorChave.constFind(chave);
        if (contado == contadoPorChave.cend()) {
            // A product's first line in a count leaves quantidades empty, so a product counted
            // once needs no list.
            ProdutoContado& novo = contados.emplace_back();
            novo.produto = *produtoAchado;
            novo.primeira = {criado.toByteArray(), rowid};
            novo.dataHoraCriado = row.dateTime(3);
            novo.estoqueAnterior = row.real(5).value_or(0);
            novo.quantidade = quantidade;
            contagens[std::size_t(atual)].produtos.push_back(qsizetype(contados.size()) - 1);
            contadoPorChave.insert(chave, qsizetype(contados.size()) - 1);
            return;
        }
        ProdutoContado& visto = contados[std::size_t(*contado)];
        const PosicaoDaLinha posicao{criado.toByteArray(), rowid};
        // On the second line the first one's quantity joins the list, and this has to happen
        // before primeira is replaced below. With equal times, 5 at rowid 3 and then 2 at rowid 7
        // gives both entries, and primeira becomes rowid 7.
        if (visto.quantidades.empty()) visto.quantidades.emplace_back(visto.primeira, visto.quantidade);
        visto.quantidades.emplace_back(posicao, quantidade);
        // The rows come in no set order, so a later row may be the one listed first; the shown
        // time and previous stock then move to it.
        if (!visto.primeira.depoisDe(criado, rowid)) {
            visto.primeira = posicao;
            visto.dataHoraCriado = row.dateTime(3);
            visto.estoqueAnterior = row.real(5).value_or(0);
        }
    });

    const QHash<QString, ProdutoDto> produtos = produtos_->getResumosByIds(idsProdutos, true);
    // Pointers into the hash above, which is const and outlives them; a product that could not be
    // read has a null one.
    std::vector<const ProdutoDto*> lidos;
    lidos.reserve(std::size_t(idsProdutos.size()));
    for (const QString& id : std::as_const(idsProdutos)) {
        const auto lido = produtos.constFind(id);
        lidos.push_back(lido == produtos.cend() ? nullptr : &*lido);
    }
    // Newest count first, as the joined read orders them.
    std::sort(contagens.begin(), contagens.end(), [](const Contagem& a, const Contagem& b) {
        // Byte order, newest first, with the greater id first on equal times, matching the two
        // DESC keys of getFull.
        const int c = a.criado.compare(b.criado);
        return c != 0 ? c > 0 : a.id > b.id;
    });
    QList<BalancoEstoqueProdutoContado> lista;
    lista.reserve(qsizetype(contados.size()));
    for (Contagem& contagem : contagens) {
        // In the order their first lines come in the joined read, then as the summary lists them.
        std::sort(contagem.produtos.begin(), contagem.produtos.end(), [&](qsizetype a, qsizetype b) {
            const PosicaoDaLinha& pa = contados[std::size_t(a)].primeira;
            const PosicaoDaLinha& pb = contados[std::size_t(b)].primeira;
            return pa.depoisDe(pb.criado, pb.rowid);
        });
        // Marks where this count's entries begin, so that the final sort stays within the count
        // and leaves the order of counts alone.
        const qsizetype inicioDaContagem = lista.size();
        for (const qsizetype i : contagem.produtos) {
            ProdutoContado& contado = contados[std::size_t(i)];
            // Floating-point sums depend on the order: 0.1 + 0.2 + 0.3 gives 0.6000000000000001,
            // while 0.3 + 0.2 + 0.1 gives 0.6.
            std::sort(contado.quantidades.begin(), contado.quantidades.end(),
                      [](const auto& a, const auto& b) { return a.first.depoisDe(b.first.criado, b.first.rowid); });
            // With several lines the sum starts at 0, because the first line's quantity is already
            // in the list and would be counted twice.
            double soma = contado.quantidades.empty() ? contado.quantidade : 0;
            for (const auto& [_, quantidade] : contado.quantidades) soma += quantidade;
            BalancoEstoqueProdutoContado& linha = lista.emplaceBack();
            linha.dataHoraCriado = contado.dataHoraCriado;
            linha.estoqueAnterior = contado.estoqueAnterior;
            linha.qtdEstoque = soma;
            // Without the product the entry is still listed with its quantities, and the
            // description, unit and cost keep their defaults.
            if (const ProdutoDto* p = lidos[std::size_t(contado.produto)]) {
                linha.descricaoProduto = p->descricao;
                linha.unidade = p->prodUnidade.descricao;
                linha.precoCusto = p->precoCusto;
            }
        }
        // Stable, so that products the comparison holds equal stay in the order of their first
        // lines set above.
        std::stable_sort(lista.begin() + inicioDaContagem, lista.end(),
                         [](const BalancoEstoqueProdutoContado& a, const BalancoEstoqueProdutoContado& b) {
                             return antesNaOrdemDasQuebras(a.quebraEstoque(), b.quebraEstoque());
                         });
    }
    return lista;
}
