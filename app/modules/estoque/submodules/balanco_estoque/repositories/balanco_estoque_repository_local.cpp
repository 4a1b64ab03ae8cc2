#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"

#include <QHash>
#include <QSet>
#include <nlohmann/json.hpp>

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

void BalancoEstoqueRepositoryLocal::createTrigger(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER balanco_estoque_update_validate BEFORE UPDATE ON balanco_estoque
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível alterar um balanço de estoque finalizado.') WHERE EXISTS (
            SELECT 1 FROM balanco_estoque WHERE data_hora_deletado IS NULL AND status = 1
                AND id_balanco_estoque = new.id_balanco_estoque);
    END;)sql"));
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

bool todosOsGrupos(const GrupoBalancoEstoqueDto& grupo) {
    return grupo.id == kIdTodosGrupos && grupo.descricao.toLower() == QLatin1String("todos");
}

const QStringList kColunasBalanco = {QStringLiteral("id_balanco_estoque"), QStringLiteral("data_hora_criado"),
                                     QStringLiteral("data_hora_deletado"), QStringLiteral("data_hora_ultima_alteracao"),
                                     QStringLiteral("status"),             QStringLiteral("grupos"),
                                     QStringLiteral("id_operador")};
const QStringList kColunasItem = {QStringLiteral("id_balanco_estoque_item"), QStringLiteral("data_hora_criado"),
                                  QStringLiteral("data_hora_deletado"),      QStringLiteral("data_hora_ultima_alteracao"),
                                  QStringLiteral("qtd_estoque"),             QStringLiteral("estoque_anterior"),
                                  QStringLiteral("id_produto"),              QStringLiteral("id_balanco_estoque")};

// "<table>.<column> AS <table>_<column>" for each column.
QString apelidadas(const QString& tabela, const QStringList& colunas) {
    QStringList lista;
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

template <typename Row>
Colunas colunasDe(const Row& row) {
    return Colunas{coluna(row, kColunasBalanco[0]),       coluna(row, kColunasBalanco[1]), coluna(row, kColunasBalanco[2]),
                   coluna(row, kColunasBalanco[3]),       coluna(row, kColunasBalanco[4]), coluna(row, kColunasBalanco[5]),
                   coluna(row, kColunasBalanco[6]),       coluna(row, QStringLiteral("nome_operador"))};
}

template <typename Row>
BalancoEstoqueDto ler(const Row& row, const Colunas& c) {
    BalancoEstoqueDto balanco;
    balanco.base = BaseDtoFields{row.text(c.id), row.dateTime(c.criado), row.dateTime(c.deletado), row.dateTime(c.alterado)};
    const std::optional<qint64> status = row.integer(c.status);
    if (!status) throw AppException(QStringLiteral("Coluna obrigatória ausente: status"));
    balanco.status = EnumStatusBalancoEstoqueExtension::getByValue(int(*status));
    const QByteArray grupos = row.text(c.grupos).toUtf8();
    const Json lidos = Json::parse(grupos.constData(), grupos.constData() + grupos.size(), nullptr, false);
    if (lidos.is_array())
        for (const Json& grupo : lidos) {
            if (!grupo.is_object()) continue;
            const auto texto = [&grupo](const char* chave) {
                return grupo.contains(chave) && grupo.at(chave).is_string()
                           ? QString::fromStdString(grupo.at(chave).get<std::string>())
                           : QString();
            };
            balanco.grupos.append({texto("id"), texto("descricao")});
        }
    if (!row.isNull(c.idOperador)) {
        const QString nome = row.text(c.nomeOperador);
        balanco.operador = OperadorSimple{row.text(c.idOperador), nome.isNull() ? QStringLiteral("") : nome};
    }
    return balanco;
}

// A map row holds a column it was not read with as absent, which reads as null.
class MapaComNulos : public SqlRowMapReader {
public:
    using SqlRowMapReader::SqlRowMapReader;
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
    for (const GrupoBalancoEstoqueDto& grupo : record.grupos)
        if (!balanco_estoque_repository_local::todosOsGrupos(grupo)) grupos.push_back({{"id", grupo.id.toStdString()}, {"descricao", grupo.descricao.toStdString()}});
    map.insert(QStringLiteral("grupos"), QString::fromStdString(grupos.dump(-1, ' ', false, Json::error_handler_t::replace)));
    map.insert(QStringLiteral("id_operador"), record.operador ? fromId(record.operador->idOperador) : QVariant());
    return map;
}

void BalancoEstoqueRepositoryLocal::validate(const BalancoEstoqueDto& balanco, bool) const {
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
    if (options.limit || options.offset) sql += QStringLiteral(" LIMIT %1").arg(options.limit.value_or(-1));
    if (options.offset) sql += QStringLiteral(" OFFSET %1").arg(*options.offset);
    sql += QStringLiteral(
        ") balanco_estoque LEFT JOIN balanco_estoque_item ON balanco_estoque_item.id_balanco_estoque = "
        "balanco_estoque.id_balanco_estoque LEFT JOIN operador ON operador.id_operador = balanco_estoque.id_operador");
    QStringList condicoes;
    QVariantList argumentos = options.whereArgs;
    if (!options.where.trimmed().isEmpty()) condicoes << u'(' + options.where + u')';
    if (!options.deleted) condicoes << QStringLiteral("balanco_estoque_item.data_hora_deletado IS NULL");
    if (!options.id.isNull()) {
        condicoes << QStringLiteral("balanco_estoque.id_balanco_estoque = ?");
        argumentos << options.id;
    }
    if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    sql += QStringLiteral(
        " ORDER BY balanco_estoque.data_hora_criado DESC, balanco_estoque.id_balanco_estoque DESC, "
        "balanco_estoque_item.data_hora_criado DESC, balanco_estoque_item.rowid DESC");

    QList<BalancoEstoqueDto> balancos;
    QHash<QString, qsizetype> posicoes;
    std::optional<Colunas> colunasDoBalanco;
    std::optional<BalancoEstoqueItemRepositoryLocal::Colunas> colunasDoItem;
    const auto lerLinha = [&](const SqlRowCursor& linha) {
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
        if (linha.isNull(colunasDoItem->idBalancoEstoque)) return;
        balancos[*posicao].itens.append(itens_->fromCursor(linha, *colunasDoItem));
    };
    if (options.txn)
        options.txn->forEachRow(sql, argumentos, lerLinha);
    else
        database()->forEachRow(sql, argumentos, lerLinha);

    QStringList idsProdutos;
    QSet<QString> vistos;
    for (const BalancoEstoqueDto& balanco : std::as_const(balancos))
        for (const BalancoEstoqueItemDto& item : balanco.itens) {
            const QString id = item.produto.base ? item.produto.base->id : QString();
            if (vistos.contains(id)) continue;
            vistos.insert(id);
            idsProdutos << id;
        }
    const QHash<QString, ProdutoDto> produtos =
        recordsByIds(*produtos_, QStringLiteral("produto.id_produto"), idsProdutos, true, options.txn);
    for (BalancoEstoqueDto& balanco : balancos)
        for (BalancoEstoqueItemDto& item : balanco.itens) {
            // A product that cannot be read keeps the reference the line was stored with.
            const auto produto = produtos.constFind(item.produto.base->id);
            if (produto != produtos.cend()) item.produto = *produto;
        }
    if (options.test) balancos.removeIf([&](const BalancoEstoqueDto& balanco) { return !options.test(balanco); });
    return balancos;
}

QList<BalancoEstoqueDto> BalancoEstoqueRepositoryLocal::filtrar(const QDateTime& inicio, const QDateTime& fim,
                                                                const std::optional<ProdutoDto>& produto,
                                                                const QList<EnumStatusBalancoEstoque>& status) const {
    if (inicio.isValid() && fim.isValid() && inicio > fim)
        throw AppException(QStringLiteral("Data inicial deve ser menor ou igual a data final."));
    ReadOptions<BalancoEstoqueDto> options;
    QStringList condicoes;
    if (inicio.isValid()) {
        condicoes << QStringLiteral("balanco_estoque.data_hora_criado >= ?");
        options.whereArgs << BaseDtoTime::toIso(inicio);
    }
    if (fim.isValid()) {
        condicoes << QStringLiteral("balanco_estoque.data_hora_criado <= ?");
        options.whereArgs << BaseDtoTime::toIso(fim);
    }
    if (!status.isEmpty()) {
        condicoes << QStringLiteral("balanco_estoque.status IN (%1)").arg(QStringList(status.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        for (const EnumStatusBalancoEstoque s : status) options.whereArgs << EnumStatusBalancoEstoqueExtension::value(s);
    }
    if (produto) {
        condicoes << QStringLiteral("balanco_estoque_item.id_produto = ?");
        options.whereArgs << (produto->base ? produto->base->id : QString());
    }
    options.where = condicoes.join(QStringLiteral(" AND "));
    return getFull(options);
}
