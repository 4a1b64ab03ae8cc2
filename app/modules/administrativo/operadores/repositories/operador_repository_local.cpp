#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"

#include "app/modules/administrativo/operadores/utils/operador_senha.h"
#include "app/shared/repositories/column_values.h"
#include "pkg_utils/exceptions/app_exception.h"

void OperadorRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE operador (\n"
        "  id_operador TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  login TEXT NOT NULL,\n"
        "  senha TEXT NOT NULL,\n"
        "  funcao INTEGER NOT NULL,\n"
        "  comissao_percentual REAL NOT NULL DEFAULT 0\n"
        ")"));
}

// The first operator is an administrator (unless the device is in a company's centralised base,
// whose operators arrive in whatever order its feed brings them), and the last one can be
// neither demoted nor deleted while others remain; deleting the very last operator returns the
// device to working without login.
void OperadorRepositoryLocal::createTrigger(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER operador_insert_validate BEFORE INSERT ON operador
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL
                AND TRIM(login) = TRIM(new.login))
            THEN RAISE(ABORT, 'Já existe um usuário com esse login.')
            WHEN NOT EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL AND funcao = 0)
                AND new.funcao <> 0 AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
            THEN RAISE(ABORT, 'O primeiro usuário deve ser administrador.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER operador_update_validate BEFORE UPDATE ON operador
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL
                AND id_operador <> new.id_operador AND TRIM(login) = TRIM(new.login))
            THEN RAISE(ABORT, 'Já existe um usuário com esse login.')
            WHEN NOT EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL
                AND id_operador <> new.id_operador AND funcao = 0) AND new.funcao <> 0
            THEN RAISE(ABORT, 'Pelo menos um dos usuários cadastrados deve ser administrador.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER operador_delete_validate BEFORE UPDATE OF data_hora_deletado ON operador
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        SELECT RAISE(ABORT, 'Pelo menos um dos usuários cadastrados deve ser administrador.')
        WHERE NOT EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL
                AND id_operador <> new.id_operador AND funcao = 0)
            AND EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL
                AND id_operador <> new.id_operador AND funcao <> 0);
    END;)sql"));
}

OperadorDto OperadorRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    OperadorDto dto;
    dto.base = baseFromMap(row);
    dto.nome = text(row, QStringLiteral("nome"));
    dto.login = text(row, QStringLiteral("login"));
    // Kept in its stored form: nothing on this device decrypts a password.
    dto.senha = text(row, QStringLiteral("senha"));
    const std::optional<qint64> funcao = integer(row, QStringLiteral("funcao"));
    const std::optional<EnumFuncaoOperador> lida = EnumFuncaoOperadorExtension::getByValue(funcao);
    if (!lida) {
        throw AppException(QStringLiteral("Função de usuário inválida: ") +
                           (funcao ? QString::number(*funcao) : QStringLiteral("null")) + QLatin1Char('.'));
    }
    dto.funcao = *lida;
    dto.comissaoPercentual = real(row, QStringLiteral("comissao_percentual")).value_or(0);
    return dto;
}

ColumnMap OperadorRepositoryLocal::toMap(const OperadorDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("nome"), fromText(record.nome));
    map.insert(QStringLiteral("login"), fromText(record.login));
    map.insert(QStringLiteral("senha"), fromText(record.senha));
    map.insert(QStringLiteral("funcao"), EnumFuncaoOperadorExtension::value(record.funcao));
    map.insert(QStringLiteral("comissao_percentual"), record.comissaoPercentual);
    return map;
}

void OperadorRepositoryLocal::validate(const OperadorDto& record, bool) const {
    if (record.nome.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome do usuário"));
    if (record.login.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o login do usuário"));
    if (record.senha.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe a senha do usuário"));
    if (record.comissaoPercentual < 0)
        throw AppException(QStringLiteral("A comissão não pode ser menor que zero porcento"));
    if (record.comissaoPercentual > 100)
        throw AppException(QStringLiteral("A comissão não pode ser maior que cem porcento"));
}

std::optional<OperadorDto> OperadorRepositoryLocal::primeiro(const QString& where, const QVariantList& args) const {
    ReadOptions<OperadorDto> options;
    options.where = where;
    options.whereArgs = args;
    options.limit = 1;
    const QList<OperadorDto> found = getAll(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

std::optional<OperadorDto> OperadorRepositoryLocal::getByLoginAndSenha(const QString& login,
                                                                       const QString& senhaDigitada) const {
    return getByLoginAndSenhaArmazenada(login, OperadorSenha::armazenada(senhaDigitada));
}

std::optional<OperadorDto> OperadorRepositoryLocal::getByLoginAndSenhaArmazenada(
    const QString& login, const QString& senhaArmazenada) const {
    // A null text would bind as NULL and never match; the empty text matches no stored row
    // either, since the table refuses an empty password.
    return primeiro(QStringLiteral("login = ? AND senha = ?"),
                    {login.isNull() ? QStringLiteral("") : login,
                     senhaArmazenada.isNull() ? QStringLiteral("") : senhaArmazenada});
}

std::optional<OperadorDto> OperadorRepositoryLocal::getByLogin(const QString& login) const {
    return primeiro(QStringLiteral("login = ?"), {login.isNull() ? QStringLiteral("") : login});
}

QList<OperadorDto> OperadorRepositoryLocal::buscarOperadoresParaVenda() const {
    ReadOptions<OperadorDto> options;
    options.where = QStringLiteral("funcao != ?");
    options.whereArgs = {EnumFuncaoOperadorExtension::value(EnumFuncaoOperador::supervisor)};
    options.orderBy = QStringLiteral("operador.nome");
    return getAll(options);
}

QList<OperadorDto> OperadorRepositoryLocal::buscarOperadoresParaLogin() const {
    ReadOptions<OperadorDto> options;
    options.where = QStringLiteral("funcao != ?");
    options.whereArgs = {EnumFuncaoOperadorExtension::value(EnumFuncaoOperador::supervisor)};
    return getAll(options);
}

void OperadorRepositoryLocal::redefinirSenha(OperadorDto operador) const {
    database()->transaction([&](Transaction& txn) {
        const bool ativada = BaseCentralizadaState::ativada();
        const bool inserir = !operador.base || operador.base->id.isEmpty();
        if (inserir) {
            if (!operador.base) operador.base = BaseDtoFields();
            operador.base->id.clear();
            saveInTransaction(operador, txn, false);
        } else {
            updateInTransaction(operador, txn, false);
        }
        if (!ativada) return;
        txn.insert(QStringLiteral("sincronizacao"),
                   {{QStringLiteral("nome_entidade"), QStringLiteral("operador")},
                    {QStringLiteral("id_entidade"), operador.base->id},
                    {QStringLiteral("operacao"), inserir ? QStringLiteral("insert") : QStringLiteral("update")},
                    {QStringLiteral("data_hora"), BaseDtoTime::toIso(BaseDtoTime::now())}});
    });
}
