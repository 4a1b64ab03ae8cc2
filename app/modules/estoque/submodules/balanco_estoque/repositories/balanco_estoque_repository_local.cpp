#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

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

BalancoEstoqueDto BalancoEstoqueRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    BalancoEstoqueDto balanco;
    balanco.base = baseFromMap(row);
    balanco.status = EnumStatusBalancoEstoqueExtension::getByValue(static_cast<int>(required(row, QStringLiteral("status")).toLongLong()));
    for (const QJsonValue grupo : QJsonDocument::fromJson(text(row, QStringLiteral("grupos")).toUtf8()).array())
        balanco.grupos.append({grupo[QStringLiteral("id")].toString(), grupo[QStringLiteral("descricao")].toString()});
    if (const QString idOperador = text(row, QStringLiteral("id_operador")); !idOperador.isEmpty())
        balanco.operador = OperadorSimple{idOperador, QString()};
    return balanco;
}

ColumnMap BalancoEstoqueRepositoryLocal::toMap(const BalancoEstoqueDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("status"), EnumStatusBalancoEstoqueExtension::value(record.status));
    QJsonArray grupos;
    for (const GrupoBalancoEstoqueDto& grupo : record.grupos)
        grupos.append(QJsonObject{{QStringLiteral("id"), grupo.id}, {QStringLiteral("descricao"), grupo.descricao}});
    map.insert(QStringLiteral("grupos"), QString::fromUtf8(QJsonDocument(grupos).toJson(QJsonDocument::Compact)));
    map.insert(QStringLiteral("id_operador"), record.operador ? fromId(record.operador->idOperador) : QVariant());
    return map;
}

QList<BalancoEstoqueDto> BalancoEstoqueRepositoryLocal::getFull(const ReadOptions<BalancoEstoqueDto>& options) const {
    QList<BalancoEstoqueDto> balancos = queryRecords(options);
    for (BalancoEstoqueDto& balanco : balancos) {
        balanco.itens = itens_->getByParentInWriteOrder(QStringLiteral("id_balanco_estoque"), balanco.base->id, options.deleted, options.txn);
    }
    return balancos;
}
