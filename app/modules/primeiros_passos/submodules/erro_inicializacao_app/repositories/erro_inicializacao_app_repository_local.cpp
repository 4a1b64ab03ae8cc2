/*
 * Answers four small questions for the start-up error page and rebuilds a damaged SQLite database
 * beside the original. The reads and the counter update open the file directly and swallow
 * failures, while the rebuild reports its own as AppException. In the rebuild, control runs one
 * way: an external shell turns the damaged file into SQL text, that text is run on a new file, the
 * new file is checked, and only then do renames swap the two. All working names derive from the
 * database path, so each intermediate file lies in the same folder.
 */
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/repositories/erro_inicializacao_app_repository_local.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Works on the file name alone, so a ".db" inside a folder name is left as it is:
// "/a.db.x/oskel_db.db" with "_corrompido.db" gives "/a.db.x/oskel_db_corrompido.db". A name that
// does not end in ".db" keeps its whole text and simply gets the suffix added.
QString withSuffix(const QString& path, const QString& suffix) {
    const QFileInfo info(path);
    QString name = info.fileName();
    if (name.endsWith(QStringLiteral(".db"))) name.chop(3);
    return info.dir().filePath(name + suffix);
}

// The schema version is in the file's header (4 bytes, big-endian, at offset 60), which
// stays readable when pages further in are damaged.
int userVersionFromHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray header = file.read(64);
    // Zero stands for every failure here: no file, fewer than 64 bytes, or another kind of file.
    if (header.size() < 64 || !header.startsWith("SQLite format 3")) return 0;
    // The step through uchar matters where char is signed: a byte of 0x80 or more would otherwise
    // be sign-extended and spoil the higher bytes. Bytes 00 00 01 02 give 1 * 256 + 2 = 258.
    const auto byte = [&header](int i) { return static_cast<quint32>(static_cast<uchar>(header[i])); };
    return static_cast<int>(byte(60) << 24 | byte(61) << 16 | byte(62) << 8 | byte(63));
}

struct ProcessResult {
    // Stays -1 when the program crashed, so a caller comparing with 0 sees a crash as a failure
    // too.
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Throws only when the program cannot be started within ten seconds; a bad exit code or text on
// the error channel is returned for the caller to judge.
ProcessResult run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(10000)) {
        throw AppException(QStringLiteral("Não foi possível executar %1.").arg(program));
    }
    // With its input closed the program reads end of file instead of waiting for someone to type.
    process.closeWriteChannel();
    // No time limit, since salvaging a large file may take long. QProcess collects both output
    // channels during the wait, so a full pipe does not stall the program.
    process.waitForFinished(-1);
    ProcessResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return result;
}

const QString kMensagemReconstrucao =
    QStringLiteral("não foi possível montar um novo banco com os dados recuperados. O banco de dados original foi mantido.");

// Runs the salvaged SQL through the library on a new file: no dot-command of the recovered
// text can run, and nothing the file carries is trusted before the check passes. What SQLite
// says goes to the log; the operator reads kMensagemReconstrucao.
void rebuild(const QString& target, const QByteArray& sql, int userVersion) {
    // A file left by an earlier attempt would already hold the tables, and the CREATE TABLE
    // statements would fail on it.
    QFile::remove(target);
    sqlite3* db = nullptr;
    // Always throws, so nothing after a call to it runs. It captures db by reference because the
    // handle is only set later, and closes it before removing the file. The detail must be a copy
    // by then, as SQLite's own message goes away with the connection.
    const auto fail = [&db, &target](const QString& detail) {
        Logger::saveLogFile(QStringLiteral("Reconstrução do banco corrompido:\n") + detail, QString());
        sqlite3_close(db);
        QFile::remove(target);
        throw AppException(kMensagemReconstrucao);
    };
    const QByteArray path = QFile::encodeName(target);
    // SQLite normally hands back a handle even when opening fails; the message is read from it and
    // fail() still has to close it.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        fail(QString::fromUtf8(sqlite3_errmsg(db)));
    char* error = nullptr;
    sqlite3_exec(db, "PRAGMA trusted_schema = OFF;", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied into a QString before sqlite3_free, which releases the buffer it comes from.
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        fail(message);
    }
    const QByteArray version = "PRAGMA user_version = " + QByteArray::number(userVersion) + ";";
    sqlite3_exec(db, version.constData(), nullptr, nullptr, nullptr);
    // A healthy file gives the single row "ok"; otherwise there is a row for each problem, joined
    // here by line breaks. If the statement cannot even be prepared, check stays empty, which also
    // differs from "ok" and counts as a failure.
    QString check;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            if (!check.isEmpty()) check += QLatin1Char('\n');
            check += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
    }
    // Must come before fail() or the close below: sqlite3_close refuses a connection that still
    // has an open statement.
    sqlite3_finalize(statement);
    if (check != QLatin1String("ok")) fail(QStringLiteral("integrity_check: ") + check);
    sqlite3_close(db);
}

// What the first start cannot do without: the settings row, the centralised-base record and
// the cities of the address forms.
struct PecaEssencial {
    const char* tabela;
    const char* condicao;
    // Carries its article because it is placed straight after "faltam " in the message. It is
    // decoded as UTF-8 for its accents, while the two fields above are plain ASCII put into the
    // SQL.
    const char* descricao;
};
// The order here is the order in which missing items are named to the operator. A settings row
// marked as deleted does not count as present.
const PecaEssencial kPecasEssenciais[] = {
    {"app_config", "data_hora_deletado IS NULL", "as configurações do aplicativo"},
    {"base_centralizada", "1", "a configuração da sincronização"},
    {"cidade", "1", "as cidades"},
};

// Zero means no table, no matching row or a condition the table cannot answer; callers treat these
// alike. Both texts become part of the SQL, so they come from constants or from the schema's own
// table names.
qint64 contarLinhas(SqliteDatabase& db, const QString& tabela, const QString& condicao = QStringLiteral("1")) {
    if (!SQFliteUtils::tableExists(db, tabela)) return 0;
    try {
        return db.rawQuery(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE %2").arg(tabela, condicao))
            .first().first().toLongLong();
    } catch (const DatabaseException&) {
        return 0;  // a table without the column is as good as empty
    }
}

// Joins as Portuguese does: {a, b, c} gives "a, b e c", {a} gives "a", and an empty list gives an
// empty text.
QString emLista(const QStringList& itens) {
    if (itens.size() < 2) return itens.join(QString());
    return QStringList(itens.mid(0, itens.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" e ") + itens.last();
}

// The tables that came back with rows, the fullest first.
QString oQueFoiRecuperado(SqliteDatabase& db) {
    QList<QPair<qint64, QString>> tabelas;
    qint64 total = 0;
    for (const SqlRow& row : db.rawQuery(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"))) {
        const QString nome = row.first().toString();
        const qint64 linhas = contarLinhas(db, nome);
        // Empty tables are left out of both the list and the number of tables reported.
        if (linhas == 0) continue;
        tabelas.append({linhas, nome});
        total += linhas;
    }
    if (tabelas.isEmpty()) return QStringLiteral("Nenhum registro foi recuperado.");
    // The query sorted by name and the stable sort keeps that order among tables with equal
    // counts, so the message is the same on each run.
    std::stable_sort(tabelas.begin(), tabelas.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // With seven filled tables the five fullest are named and "outras 2" follows; the total still
    // adds up all seven.
    constexpr qsizetype kMostradas = 5;
    QStringList partes;
    for (qsizetype i = 0; i < std::min(kMostradas, tabelas.size()); ++i)
        partes << QStringLiteral("%1 (%2)").arg(tabelas[i].second).arg(tabelas[i].first);
    if (tabelas.size() > kMostradas) partes << QStringLiteral("outras %1").arg(tabelas.size() - kMostradas);
    return QStringLiteral("Foram recuperados %1 registros de %2 tabelas: %3.")
        .arg(total)
        .arg(tabelas.size())
        .arg(partes.join(QStringLiteral(", ")));
}

// The rebuilt file replaces the damaged one only when the application can start on it: it
// opens as a database of ours (brought up to date, our triggers in place) and holds what the
// first start needs. Otherwise it is removed and the message tells what could be salvaged.
void verificarBancoUtilizavel(const QString& reconstruido) {
    // Doubles as the verdict: empty means the file can be used, otherwise it is the reason given
    // in brackets.
    QString falta;
    QString recuperado;
    {
        // Opened without the application's own set-up first, so the counts show what was salvaged
        // before abrirArquivoAvulso works on the file. The inner block ends this connection before
        // that second opening.
        const auto db = SqliteDatabase::open(reconstruido);
        QStringList ausentes;
        for (const PecaEssencial& peca : kPecasEssenciais)
            if (contarLinhas(*db, QString::fromLatin1(peca.tabela), QString::fromLatin1(peca.condicao)) == 0)
                ausentes << QString::fromUtf8(peca.descricao);
        if (!ausentes.isEmpty()) falta = QStringLiteral("faltam ") + emLista(ausentes);
        // Gathered before the outcome is known, because a rejected file is deleted before the
        // message is built.
        recuperado = oQueFoiRecuperado(*db);
        db->close();
    }
    if (falta.isEmpty()) {
        try {
            SQFLiteHelper::abrirArquivoAvulso(reconstruido)->close();
        } catch (const DatabaseException& e) {
            // The full database error goes to the log, while the operator gets a short reason.
            Logger::saveLogFile(QStringLiteral("Banco reconstruído não abre:\n") + e.fullText(), QString());
            falta = QStringLiteral("sua estrutura está incompleta");
        } catch (const AppException& e) {
            falta = e.text();
        }
    }
    if (falta.isEmpty()) return;
    QFile::remove(reconstruido);
    throw AppException(QStringLiteral("O banco recuperado não pode ser usado (%1). %2 O banco de dados original foi mantido.")
                           .arg(falta, recuperado));
}

}  // namespace

ErroInicializacaoAppRepositoryLocal::ErroInicializacaoAppRepositoryLocal(QString databasePath,
                                                                         QString sqlite3Program)
    : databasePath_(std::move(databasePath)), sqlite3Program_(std::move(sqlite3Program)) {}

// Resolved on each call, so an empty path follows whatever SQFLiteHelper gives at that moment.
QString ErroInicializacaoAppRepositoryLocal::databasePath() const {
    return databasePath_.isEmpty() ? SQFLiteHelper().getPath() : databasePath_;
}

QString ErroInicializacaoAppRepositoryLocal::pathCorrompido(const QString& databasePath) {
    return withSuffix(databasePath, QStringLiteral("_corrompido.db"));
}

QString ErroInicializacaoAppRepositoryLocal::pathSql(const QString& databasePath) {
    return withSuffix(databasePath, QStringLiteral(".sql"));
}

QString ErroInicializacaoAppRepositoryLocal::pathDeletado(const QString& databasePath,
                                                          const QDateTime& when) {
    // The colons are replaced because some file systems refuse them in names; the milliseconds
    // keep two recoveries in the same second apart.
    QString time = when.toString(Qt::ISODateWithMs);
    time.replace(QLatin1Char(':'), QLatin1Char('-'));
    return withSuffix(pathCorrompido(databasePath),
                      QStringLiteral("_deletado_") + time + QStringLiteral(".db"));
}

IErroInicializacaoAppRepositoryLocal::InfoReenvioEmail
ErroInicializacaoAppRepositoryLocal::getInfoReenvioEmailRestauracaoBackup() {
    InfoReenvioEmail info;
    try {
        const auto db = SqliteDatabase::open(databasePath());
        const auto rows = db->rawQuery(QStringLiteral(
            "SELECT data_hora_ultimo_reenvio_email_restaurar_backup, "
            "qtd_reenvio_email_restaurar_backup FROM app_config WHERE data_hora_deletado IS NULL;"));
        if (!rows.isEmpty()) {
            const QString dataHora =
                rows.first().value(QStringLiteral("data_hora_ultimo_reenvio_email_restaurar_backup")).toString();
            const QDateTime parsed = QDateTime::fromString(dataHora, Qt::ISODateWithMs);
            // A NULL or unreadable date leaves the optional empty, while the counter is still
            // taken from the row.
            if (parsed.isValid()) info.dataHoraUltimoReenvioEmailRestaurarBackup = parsed;
            info.qtdReenvioEmailRestaurarBackup =
                rows.first().value(QStringLiteral("qtd_reenvio_email_restaurar_backup")).toInt();
        }
        db->close();
    } catch (...) {
        // Returns fresh defaults instead of info, so a failure halfway never gives a half-filled
        // answer.
        return {};
    }
    return info;
}

IErroInicializacaoAppRepositoryLocal::CpfCnpjEmail ErroInicializacaoAppRepositoryLocal::getCpfCnpjEmail() {
    CpfCnpjEmail result;
    try {
        const auto db = SqliteDatabase::open(databasePath());
        const auto rows = db->rawQuery(QStringLiteral(
            "SELECT cpf_cnpj, email FROM dados_empresa WHERE data_hora_deletado IS NULL;"));
        if (!rows.isEmpty()) {
            const QVariant cpfCnpj = rows.first().value(QStringLiteral("cpf_cnpj"));
            const QVariant email = rows.first().value(QStringLiteral("email"));
            // A NULL column stays an empty optional and can be told from a stored empty text.
            if (!cpfCnpj.isNull()) result.cpfCnpj = cpfCnpj.toString();
            if (!email.isNull()) result.email = email.toString();
        }
        db->close();
    } catch (...) {
        return {};
    }
    return result;
}

int ErroInicializacaoAppRepositoryLocal::getDadosSincronizacao() {
    try {
        const auto db = SqliteDatabase::open(databasePath());
        const auto rows = db->rawQuery(QStringLiteral("SELECT COUNT(*) as count FROM sincronizacao;"));
        db->close();
        return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("count")).toInt();
    } catch (...) {
        return 0;
    }
}

void ErroInicializacaoAppRepositoryLocal::updateInfoReenvioEmailRestauracaoBackup(
    const std::optional<QDateTime>& dataHora, int quantidade) {
    try {
        const auto db = SqliteDatabase::open(databasePath());
        // The date is written in the same ISO format with milliseconds that
        // getInfoReenvioEmailRestauracaoBackup parses; the two must change together. No date is
        // stored as NULL, which reads back as an empty optional.
        db->execute(QStringLiteral("UPDATE app_config SET qtd_reenvio_email_restaurar_backup = ?, "
                                   "data_hora_ultimo_reenvio_email_restaurar_backup = ?;"),
                    {quantidade, dataHora ? QVariant(dataHora->toString(Qt::ISODateWithMs)) : QVariant()});
        db->close();
    } catch (...) {
        // The counter is a convenience; the page goes on without it.
    }
}

// Gives all failures of restaurar() one prefix, which is why several messages thrown below start
// in lower case.
void ErroInicializacaoAppRepositoryLocal::restaurarBancoDeDadosCorrompido() {
    try {
        restaurar();
    } catch (const AppException& e) {
        throw AppException(QStringLiteral("Erro ao restaurar o banco de dados: ") + e.text());
    } catch (const std::exception& e) {
        throw AppException(QStringLiteral("Erro ao restaurar o banco de dados: ") +
                           QString::fromUtf8(e.what()));
    }
}

// Up to the first rename the database keeps its name, so every failure before that point leaves it
// where the application expects it.
void ErroInicializacaoAppRepositoryLocal::restaurar() {
    const QString path = databasePath();
    const QString corrompido = pathCorrompido(path);
    const QString sql = pathSql(path);
    const QString reconstruido = withSuffix(path, QStringLiteral("_reconstruido.db"));
    if (!QFileInfo::exists(path)) throw AppException(QStringLiteral("Banco de dados não encontrado."));
    // No connection of ours may hold the file while it is read and replaced.
    SQFLiteHelper::closeDb();
    // Also false when the file does not exist, so a missing shell gets this explanation instead of
    // the general start failure of run().
    if (!QFileInfo(sqlite3Program_).isExecutable()) {
        throw AppException(QStringLiteral("sqlite3 não encontrado.\nEste programa é necessário para "
                                          "restauração do banco de dados corrompido.\nCaminho: ") +
                           sqlite3Program_);
    }
    const int userVersion = userVersionFromHeader(path);

    // ".recover" needs the library's page table (sqlite_dbpage), which Debian's build leaves
    // out; its shell then salvages with ".dump", which skips what it cannot read.
    const bool podeRecover =
        run(sqlite3Program_, {QStringLiteral(":memory:"),
                              QStringLiteral("SELECT 1 FROM sqlite_dbpage LIMIT 0;")})
            .exitCode == 0;
    ProcessResult recover = run(sqlite3Program_, {path, podeRecover ? QStringLiteral(".recover")
                                                                    : QStringLiteral(".dump")});
    // Text on the error channel is a failure even with exit code 0. When there is none, the code
    // itself is shown, with -1 for a crash.
    if (!recover.err.isEmpty() || recover.exitCode != 0) {
        throw AppException(QStringLiteral("Erro durante a recuperação do banco: ") +
                           (recover.err.isEmpty() ? QStringLiteral("código %1").arg(recover.exitCode)
                                                  : recover.err));
    }
    // A dump that met damaged pages ends by undoing everything; what it read is what we keep.
    const QByteArray desfeito = "ROLLBACK; -- due to errors";
    // Searched from the end because a salvaged row may hold the same words; the dump's own closing
    // line is the last one. Output without it gives -1 and is left as it is.
    const int fim = recover.out.lastIndexOf(desfeito);
    if (fim >= 0) recover.out.replace(fim, desfeito.size(), "COMMIT;");
    {
        // A copy on disk only: rebuild() takes the text from memory. It is removed at the very
        // end, so after a failed rebuild the salvaged SQL can still be looked at.
        QFile file(sql);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(recover.out) != recover.out.size()) {
            throw AppException(QStringLiteral("não foi possível gravar %1.").arg(sql));
        }
    }
    // Built beside the damaged file first, so a failing rebuild leaves the database in place.
    rebuild(reconstruido, recover.out, userVersion);
    verificarBancoUtilizavel(reconstruido);

    // QFile::rename does not overwrite, so a leftover under this name would block the move.
    QFile::remove(corrompido);
    if (!QFile::rename(path, corrompido)) {
        QFile::remove(reconstruido);
        throw AppException(QStringLiteral("não foi possível mover o banco danificado."));
    }
    // SQLite finds these files by the database's name. Left behind, they would be taken as
    // belonging to the rebuilt file that is about to get that name.
    for (const char* side : {"-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1String(side));
    if (!QFile::rename(reconstruido, path)) {
        // Puts the damaged database back under its own name, so the application is not left
        // without a file.
        QFile::rename(corrompido, path);
        throw AppException(QStringLiteral("não foi possível colocar o banco reconstruído no lugar."));
    }
    QFile::remove(sql);
    // The dated name keeps the damaged file out of the way of a later recovery, which removes
    // whatever lies under the plain "_corrompido" name.
    QFile::rename(corrompido, pathDeletado(path, QDateTime::currentDateTime()));
}
