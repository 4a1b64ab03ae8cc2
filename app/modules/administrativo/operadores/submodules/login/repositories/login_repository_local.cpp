#include "app/modules/administrativo/operadores/submodules/login/repositories/login_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/exceptions/app_exception.h"

void LoginRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE login (\n"
        "  id_login TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  id_operador TEXT NOT NULL REFERENCES operador(id_operador) ON UPDATE CASCADE,\n"
        "  senha TEXT NOT NULL\n"
        ")"));
}

LoginDto LoginRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    LoginDto dto;
    dto.base = baseFromMap(row);
    OperadorDto& operador = dto.operador;
    operador.base = BaseDtoFields{text(row, QStringLiteral("id_operador")),
                                  dateTime(row, QStringLiteral("data_hora_criado_operador")),
                                  dateTime(row, QStringLiteral("data_hora_deletado_operador")),
                                  dateTime(row, QStringLiteral("data_hora_ultima_alteracao_operador"))};
    operador.senha = text(row, QStringLiteral("senha"));
    if (!row.contains(QStringLiteral("nome"))) return dto;
    operador.nome = text(row, QStringLiteral("nome"));
    operador.login = text(row, QStringLiteral("login"));
    operador.funcao = EnumFuncaoOperadorExtension::getByValue(integer(row, QStringLiteral("funcao")))
                          .value_or(EnumFuncaoOperador::admin);
    operador.comissaoPercentual = real(row, QStringLiteral("comissao_percentual")).value_or(0);
    return dto;
}

ColumnMap LoginRepositoryLocal::toMap(const LoginDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_operador"),
               record.operador.base ? fromText(record.operador.base->id) : QVariant());
    map.insert(QStringLiteral("senha"), fromText(record.operador.senha));
    return map;
}

void LoginRepositoryLocal::validate(const LoginDto& record, bool) const {
    if (!record.operador.base || record.operador.base->id.isEmpty())
        throw AppException(QStringLiteral("É obrigatório ter um usuário."));
}

QList<LoginDto> LoginRepositoryLocal::buscarOperadores() const {
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT login.id_login, login.data_hora_criado, login.data_hora_ultima_alteracao,\n"
                       "  login.data_hora_deletado, operador.id_operador,\n"
                       "  operador.data_hora_criado AS data_hora_criado_operador,\n"
                       "  operador.data_hora_ultima_alteracao AS data_hora_ultima_alteracao_operador,\n"
                       "  operador.data_hora_deletado AS data_hora_deletado_operador,\n"
                       "  operador.nome, operador.login, operador.senha, operador.funcao,\n"
                       "  operador.comissao_percentual\n"
                       "FROM operador JOIN login ON operador.id_operador = login.id_operador\n"
                       "  AND operador.senha = login.senha\n"
                       "WHERE operador.data_hora_deletado IS NULL AND login.data_hora_deletado IS NULL\n"
                       "  AND operador.funcao != ?"),
        {EnumFuncaoOperadorExtension::value(EnumFuncaoOperador::supervisor)});
    QList<LoginDto> logins;
    for (const SqlRow& row : rows) logins << fromMap(row);
    return logins;
}

std::optional<LoginDto> LoginRepositoryLocal::getByIdOperador(const QString& idOperador) const {
    ReadOptions<LoginDto> options;
    options.where = QStringLiteral("id_operador = ?");
    options.whereArgs = {idOperador};
    options.limit = 1;
    const QList<LoginDto> found = getAll(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}
