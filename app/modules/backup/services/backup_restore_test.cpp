/*
 * Exercises backup and restore on a real SQLite database: a backup file is made, the live database
 * or the file is altered, the file is restored, and the outcome is read back by SQL or by
 * comparing bytes. The fixture's helpers carry this flow: backupTo makes the file, restaurador
 * restores it, restoreError turns a refusal into its message, and liveBytes and leftovers show
 * what a refused restore left on disk. Rows changed after the backup act as markers, gone after a
 * successful restore and still there after a refused one. The last test covers restore points,
 * which work through copies of their own.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/backup/services/backup_service.h"
#include "app/modules/backup/submodules/restaurar_backup/controllers/restaurar_backup_controller.h"
#include "app/modules/backup/submodules/restaurar_backup/services/restaurar_backup_service.h"
#include "app/modules/backup/testdata/backup_database_test.h"
#include "app/shared/aws/aws_bucket.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/services/import_file_download_service.h"
#include "app/shared/sqflite/sqflite_banco_dados_local.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/sqlite_untrusted_copy.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/aws/aws_bucket_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace {

// The tests lean on the rows the base class seeds: one sale, 'v1', one row in each of config_nfe
// and impressora_config, and the trigger limitar_auditoria_10mil. Changing that seed shifts the
// counts expected here.
class BackupRestoreTest : public BackupDatabaseTest {
protected:
    QString serial() { return db()->rawQuery("SELECT serial_aplicativo FROM app_config").first().first().toString(); }

    // Runs a real backup in SO mode, so the result is a copy with the device's tables emptied,
    // then moves its content out of the temporary folder under a name the test chooses.
    // QFile::copy does not overwrite: if `name` already exists, the older file stays and is what
    // the caller gets.
    QString backupTo(const QString& name) {
        ShareSpy share;
        BackupService(share, std::make_shared<SqfliteBancoDadosLocal>()).backup(EnumSharingMode::SO);
        const QString target = folder().file(name);
        QFile::copy(share.files_.first(), target);
        return target;
    }

    // The restore over the real repositories; `depoisDaTroca` runs where the application
    // refreshes its state, once the restored file is in place.
    RestaurarBackupService restaurador(int* atualizados = nullptr, std::function<void()> depoisDaTroca = {}) {
        // The hook holds `atualizados` as a plain pointer, so the counter must outlive the
        // service. It is incremented before depoisDaTroca runs, so a hook that throws is still
        // counted.
        return RestaurarBackupService(std::make_shared<DadosEmpresaRepositoryLocal>(),
                                      {std::make_shared<BaseCentralizadaRepositoryLocal>(),
                                       [atualizados, depoisDaTroca] {
                                           if (atualizados) ++*atualizados;
                                           if (depoisDaTroca) depoisDaTroca();
                                       }});
    }

    // An empty string means the restore went through. Exceptions other than AppException are not
    // caught here and fail the test, so a raw database error cannot pass for a refusal.
    QString restoreError(const QString& arquivo, std::function<void()> depoisDaTroca = {}) {
        try {
            restaurador(nullptr, std::move(depoisDaTroca)).restaurarBackup(arquivo);
        } catch (const AppException& e) {
            return e.message();
        }
        return QString();
    }

    // Database files set aside next to the live one and restore copies left in the
    // temporary folder.
    QStringList leftovers() {
        // Meant for restores that failed: a successful one does keep the replaced database as an
        // oskel_db_deletado_* file, as the round trip test expects, and would show up in this
        // list.
        QStringList files = QDir(QFileInfo(SQFLiteHelper().getPath()).absolutePath())
                                .entryList({"*_deletado_*"}, QDir::Files);
        files << QDir(getCustomTemporaryDirectory()).entryList({"restaurar_*"}, QDir::Files);
        return files;
    }

    QByteArray liveBytes() {
        // The connection is closed before reading so that the bytes are those of the file at rest;
        // in WAL mode, closing the last connection also folds the log into the main file. Callers
        // go on using db() afterwards, which works on a new connection.
        SQFLiteHelper::closeDb();
        QFile file(SQFLiteHelper().getPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

TEST_F(BackupRestoreTest, BackupCopyLeavesOutFiscalAndPrinterSettingsAndTheirBytes) {
    ShareSpy share;
    QStringList mensagens;
    BackupService(share, std::make_shared<SqfliteBancoDadosLocal>()).backup(EnumSharingMode::SO, [&](const QString& m) { mensagens << m; });
    ASSERT_EQ(share.files_.size(), 1);
    EXPECT_TRUE(QFileInfo(share.title_).fileName().startsWith("backup_"));
    EXPECT_EQ(mensagens, QStringList{"Compartilhando backup..."});
    // SO mode shares a copy, so the live database has no need to be locked while the target works
    // on it.
    EXPECT_FALSE(share.lockedDuringShare);

    auto copia = SqliteDatabase::open(share.files_.first());
    EXPECT_EQ(copia->rawQuery("SELECT COUNT(*) FROM config_nfe").first().first().toInt(), 0);
    EXPECT_EQ(copia->rawQuery("SELECT COUNT(*) FROM impressora_config").first().first().toInt(), 0);
    EXPECT_EQ(copia->rawQuery("SELECT COUNT(*) FROM venda").first().first().toInt(), 1);
    copia->close();
    // Counting rows is not enough, because SQLite can leave deleted content in free pages where no
    // query shows it. Searching the raw bytes for the seeded password and CSC catches that. The
    // copy was closed first, so its changes are in the file.
    QFile raw(share.files_.first());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_FALSE(bytes.contains("SENHA-DO-CERTIFICADO"));
    EXPECT_FALSE(bytes.contains("CSC-SECRETO"));
    // The live database keeps both tables.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM impressora_config"), 1);
}

TEST_F(BackupRestoreTest, BackupFileNameAndOutcomes) {
    EXPECT_EQ(BackupService::nomeArquivo(QDateTime(QDate(2026, 3, 15), QTime(14, 25, 30))),
              "backup_20260315_142530.db");
    ShareSpy cancelado;
    // A target that gives nothing back, as when the user cancels, has to surface as an error.
    // backup() treats a missing response and one with blank text alike, and both end in this
    // message.
    cancelado.answer = QString();
    try {
        BackupService(cancelado, std::make_shared<SqfliteBancoDadosLocal>()).backup(EnumSharingMode::AWS);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Backup não efetuado.");
    }
}

TEST_F(BackupRestoreTest, StreamedUploadLocksTheDatabaseOnlyWhileHandingItOver) {
    // The second pass makes the share fail, to show that the lock is released on the exception
    // path as well as on the normal one. A lock left behind would block the application after a
    // failed upload.
    for (bool fail : {false, true}) {
        ShareSpy share;
        share.fail = fail;
        if (fail)
            EXPECT_THROW(BackupService(share, std::make_shared<SqfliteBancoDadosLocal>()).backup(EnumSharingMode::AWS_SEM_COMPACTAR), AppException);
        else
            BackupService(share, std::make_shared<SqfliteBancoDadosLocal>()).backup(EnumSharingMode::AWS_SEM_COMPACTAR);
        // In this mode the live file itself is handed over, with no copy made, which is why it has
        // to be locked while the share runs.
        EXPECT_EQ(share.files_, QStringList{SQFLiteHelper().getPath()});
        EXPECT_TRUE(share.lockedDuringShare);
        EXPECT_EQ(share.lockedMessage, SQFLiteHelper::kMensagemBancoBloqueado);
        EXPECT_FALSE(SQFLiteHelper::isBancoBloqueado());
        EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
    }
}

TEST_F(BackupRestoreTest, RoundTripOnThisInstallationKeepsItsIdentity) {
    const QString serialAntes = serial();
    const QString arquivo = backupTo("backup_20260301_100000.db");
    // Added after the backup, so it exists in the live file alone. The live count goes from 1 to 2
    // here and must be back at 1 after the restore, which proves that the file was really
    // replaced.
    db()->execute("INSERT INTO venda VALUES ('v2', 20.0)");

    int atualizados = 0;
    restaurador(&atualizados).restaurarBackup(arquivo);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
    // The serial in the file equals the live one, so the backup counts as this installation's own:
    // the serial, the active base and the enabled catalogue are kept. The test with 'outro-serial'
    // shows the opposite branch.
    EXPECT_EQ(serial(), serialAntes);
    EXPECT_EQ(count("SELECT COUNT(*) FROM base_centralizada WHERE ativada = 1"), 1);
    EXPECT_EQ(count("SELECT catalogo_habilitado FROM config_catalogo"), 1);
    EXPECT_EQ(atualizados, 1);
    EXPECT_EQ(SQFliteUtils::getAllTriggers(*db()), QStringList{"limitar_auditoria_10mil"});

    // The replaced database is not deleted but set aside next to the live file, so one successful
    // restore leaves one such file.
    const QStringList aside = QDir(QFileInfo(SQFLiteHelper().getPath()).absolutePath())
                                  .entryList({"oskel_db_deletado_*.db"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
}

// A backup shared by download link goes to the bucket stand-in, and restoring from that link
// downloads and restores it: in full (a copy, from memory) and reduced (the live file, streamed).
TEST_F(BackupRestoreTest, ABackupSharedByLinkIsRestoredFromThatLink) {
    TestDeploymentSettings::install();
    OskelApiServer server;
    AwsBucketServer bucket(server, server.baseUrl());
    HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
    ScopedEnvironmentVariable pool(AwsBucket::kIdentityPoolSetting), name(AwsBucket::kBucketSetting),
        cognito(AwsBucket::kCognitoUrlSetting), s3(AwsBucket::kS3UrlSetting);
    pool.set(AwsBucketServer::kIdentityPoolId);
    name.set(AwsBucketServer::kBucket);
    cognito.set(bucket.cognitoUrl().toUtf8());
    s3.set(bucket.s3Url().toUtf8());

    // Just the screen check and the link dialog are replaced; the rest of the default environment
    // stays, so the upload goes through the plugin's own code. `links` is captured by reference
    // and must outlive `share`.
    ShareEnvironment environment = SharePluginFilePicker::defaultEnvironment();
    environment.hasScreen = [] { return true; };
    QStringList links;
    environment.showDownloadLink = [&links](const QString& link, const QString&) { links << link; };
    SharePluginFilePicker share(environment);
    for (const EnumSharingMode mode : {EnumSharingMode::AWS, EnumSharingMode::AWS_SEM_COMPACTAR}) {
        BackupService(share, std::make_shared<SqfliteBancoDadosLocal>()).backup(mode);
        ASSERT_FALSE(links.isEmpty());
        EXPECT_TRUE(links.last().startsWith(bucket.s3Url() + QStringLiteral("/backup_")));
        // This sale is added after the upload, so the count of 1 after the restore shows that the
        // content came from the link and not from the database that was already there.
        db()->execute("INSERT INTO venda VALUES ('depois-" + QString::number(int(mode)) + "', 5.0)");

        const std::optional<QString> baixado = ImportFileDownloadService([] { return true; }).download(links.last());
        ASSERT_TRUE(baixado.has_value());
        EXPECT_TRUE(baixado->endsWith(QStringLiteral(".db")));
        restaurador().restaurarBackup(*baixado);
        EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1) << int(mode);
    }
    EXPECT_EQ(links.size(), 2);
    EXPECT_TRUE(bucket.refusals().isEmpty());
}

TEST_F(BackupRestoreTest, BackupOfAnotherInstallationGetsANewIdentity) {
    const QString arquivo = backupTo("backup_outra.db");
    // The backup was taken with the original serial, so changing the live one afterwards makes the
    // two differ, and the same file now looks like that of another installation.
    db()->execute("UPDATE app_config SET serial_aplicativo = 'outro-serial'");
    // Only app_config was changed since the backup, so the id read from the live database is also
    // the one inside the file. The restore must not end up with it.
    const QString idAntigo = db()->rawQuery("SELECT id_base_centralizada FROM base_centralizada").first().first().toString();
    int atualizados = 0;
    restaurador(&atualizados).restaurarBackup(arquivo);
    const SqlRow row = db()->rawQuery("SELECT * FROM app_config").first();
    EXPECT_NE(row.value("serial_aplicativo").toString(), "outro-serial");
    EXPECT_EQ(row.value("email_verificado").toInt(), 0);
    EXPECT_EQ(row.value("conta_ativada").toInt(), 1);
    EXPECT_EQ(row.value("migracao_serial_realizada").toInt(), 0);
    // Adding the two flags checks both in one query: with either still at 1, the sum would not be
    // 0.
    EXPECT_EQ(count("SELECT catalogo_habilitado + menu_digital_habilitado FROM config_catalogo"), 0);
    EXPECT_EQ(atualizados, 1);
    // The backup's link to its centralised base is replaced by a new inactive record with an
    // id of its own, which the next start reads.
    const std::optional<BaseCentralizadaDto> base = BaseCentralizadaRepositoryLocal().get();
    ASSERT_TRUE(base.has_value());
    ASSERT_TRUE(base->base.has_value());
    EXPECT_FALSE(base->base->id.isEmpty());
    EXPECT_NE(base->base->id, idAntigo);
    EXPECT_FALSE(base->base->dataHoraCriado.isNull());
    EXPECT_FALSE(base->ativada);
    EXPECT_EQ(base->idDispositivo, BaseCentralizadaDto::kIdDispositivoZero);
    // The record is replaced and not added to: a second row would leave the old link in the table
    // beside the new one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM base_centralizada"), 1);
}

TEST_F(BackupRestoreTest, ARestoreKeepsThisDevicesFiscalAndPrinterRowsUnlessTheBackupBringsItsOwn) {
    // Joins the rows into one string, such as id:senha:csc|id:nome, so that a single comparison
    // covers both tables. In SQLite `||` with a NULL operand gives NULL, so a column lost in the
    // restore would empty its whole half and show up as a difference.
    const auto configuracoes = [this] {
        return db()->rawQuery("SELECT id_config_nfe || ':' || senha || ':' || csc FROM config_nfe").first().first().toString() +
               '|' + db()->rawQuery("SELECT id_impressora_config || ':' || nome FROM impressora_config").first().first().toString();
    };
    const QString doDispositivo = configuracoes();
    const QString proprio = backupTo("backup_proprio.db");
    restaurador().restaurarBackup(proprio);
    EXPECT_EQ(configuracoes(), doDispositivo);

    // This backup is taken before the serial changes, so restoring it follows the path for another
    // installation. The device's own rows must survive that path too, although the identity is
    // renewed.
    const QString deOutra = backupTo("backup_de_outra.db");
    db()->execute("UPDATE app_config SET serial_aplicativo = 'outro-serial'");
    restaurador().restaurarBackup(deOutra);
    EXPECT_EQ(configuracoes(), doDispositivo);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 1);

    // A file that does carry settings brings them in place of the device's.
    const QString comConfiguracoes = backupTo("backup_com_configuracoes.db");
    {
        // Only config_nfe gets a row, while impressora_config stays empty as the backup left it.
        // The choice is therefore made for each table: config_nfe ends with just 'n2' and the
        // printer remains the device's 'Balcão'.
        auto copia = SqliteDatabase::open(comConfiguracoes);
        copia->execute("INSERT INTO config_nfe VALUES ('n2', 'OUTRA-SENHA', 'OUTRO-CSC')");
        copia->close();
    }
    restaurador().restaurarBackup(comConfiguracoes);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 1);
    EXPECT_EQ(db()->rawQuery("SELECT id_config_nfe FROM config_nfe").first().first().toString(), "n2");
    EXPECT_EQ(db()->rawQuery("SELECT nome FROM impressora_config").first().first().toString(), "Balcão");
}

TEST_F(BackupRestoreTest, ABackupWhoseSchemaWasAlteredIsRefusedAndOneOnlyWrittenOtherwiseIsTaken) {
    struct Caso {
        const char* nome;
        QStringList alteracao;
        bool aceito;
    };
    // SQLite cannot alter most parts of a table in place, so venda is rebuilt: renamed, created
    // anew, filled and the old one dropped. Only id_venda is copied because one of the definitions
    // has no total column; where total exists it takes its default, or NULL.
    const auto refazerVenda = [](const QString& definicao) {
        return QStringList{"ALTER TABLE venda RENAME TO venda_antiga", definicao,
                           "INSERT INTO venda (id_venda) SELECT id_venda FROM venda_antiga",
                           "DROP TABLE venda_antiga"};
    };
    // The refused cases change which rows can be written or how values are stored; the accepted
    // ones do not. By SQLite's affinity rules VARCHAR(36) counts as TEXT and DOUBLE PRECISION as
    // REAL, so they match the original columns, while total as TEXT does not. Letter case, quotes,
    // comments and an explicit DEFAULT (NULL) make no difference, and an extra NOT NULL column
    // passes when its default lets inserts omit it.
    const Caso casos[] = {
        // The sales it carries pass; every new one would be refused.
        {"check that refuses every sale",
         refazerVenda("CREATE TABLE venda (id_venda TEXT PRIMARY KEY, total REAL CHECK (total < 0 OR id_venda = 'v1'))"), false},
        {"table check", refazerVenda("CREATE TABLE venda (id_venda TEXT PRIMARY KEY, total REAL, CHECK (id_venda = 'v1'))"), false},
        {"column of its own with a foreign key",
         refazerVenda("CREATE TABLE venda (id_venda TEXT PRIMARY KEY, total REAL, intrusa TEXT DEFAULT 'x' REFERENCES intrusa (id))"), false},
        {"missing column", refazerVenda("CREATE TABLE venda (id_venda TEXT PRIMARY KEY)"), false},
        {"unique index of its own", {"CREATE UNIQUE INDEX venda_total_ukey ON venda (total)"}, false},
        {"table of its own", {"CREATE TABLE intrusa (id TEXT REFERENCES venda (id_venda))"}, false},
        {"column of another type", refazerVenda("CREATE TABLE venda (id_venda TEXT PRIMARY KEY, total TEXT)"), false},
        {"default of its own", refazerVenda("CREATE TABLE venda (id_venda TEXT PRIMARY KEY, total REAL DEFAULT -1)"), false},
        {"written otherwise", refazerVenda("create table \"VENDA\" ( ID_VENDA text primary key /* chave */ ,  TOTAL real )"), true},
        {"types of the same affinity",
         refazerVenda("CREATE TABLE venda (id_venda VARCHAR(36) PRIMARY KEY, total DOUBLE PRECISION DEFAULT (NULL))"), true},
        {"older column with a default", {"ALTER TABLE venda ADD COLUMN antiga INTEGER NOT NULL DEFAULT 0"}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString arquivo = backupTo(QStringLiteral("backup_alterado.db"));
        {
            auto copia = SqliteDatabase::open(arquivo);
            for (const QString& sql : caso.alteracao) copia->execute(sql);
            copia->close();
        }
        // The marker goes in after the backup and before the bytes are read, so a refused restore
        // must keep it and an accepted one must drop it. An accepted file becomes the live
        // database from which the next case makes its backup.
        db()->execute("INSERT INTO venda (id_venda, total) VALUES ('depois', 5.0)");
        const QByteArray antes = liveBytes();
        const QString erro = restoreError(arquivo);
        if (caso.aceito) {
            EXPECT_EQ(erro, QString());
            EXPECT_EQ(count("SELECT COUNT(*) FROM venda WHERE id_venda = 'depois'"), 0);
            // Naming the columns keeps the insert valid even if the restored table has an extra
            // column, which is then filled from its default. It shows that new sales can still be
            // written after the restore; the row is deleted so that the next case starts with the
            // seeded sale alone.
            db()->execute("INSERT INTO venda (id_venda, total) VALUES ('nova', 7.0)");
            db()->execute("DELETE FROM venda WHERE id_venda = 'nova'");
        } else {
            EXPECT_EQ(erro, SqliteUntrustedCopy::kMensagemArquivoInvalido);
            EXPECT_EQ(liveBytes(), antes);
            EXPECT_EQ(count("SELECT COUNT(*) FROM venda WHERE id_venda = 'depois'"), 1);
        }
        db()->execute("DELETE FROM venda WHERE id_venda = 'depois'");
        // backupTo cannot overwrite an existing file, so without this the next case would apply
        // its changes on top of those of the present one.
        QFile::remove(arquivo);
    }
    EXPECT_TRUE(QDir(getCustomTemporaryDirectory()).entryList({"referencia_*"}, QDir::Files).isEmpty());
}

TEST_F(BackupRestoreTest, UntrustedFilesAreRefusedAndTheLiveDatabaseStaysAsItWas) {
    const QString bom = backupTo("backup_bom.db");
    const QString corrompido = folder().file("backup_corrompido.db");
    {
        QFile in(bom);
        in.open(QIODevice::ReadOnly);
        QByteArray bytes = in.readAll();
        // Damage the pages after the header and schema.
        for (qsizetype i = 4096 + 16; i < bytes.size(); i += 7) bytes[i] = char(0x5A);
        QFile out(corrompido);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }
    // Named .db although it holds plain text, so the refusal has to come from its content and not
    // from its extension.
    const QString texto = folder().file("notas.db");
    {
        QFile out(texto);
        out.open(QIODevice::WriteOnly);
        out.write("isto não é um banco de dados");
    }
    const QByteArray antes = liveBytes();
    for (const QString& arquivo : {corrompido, texto}) {
        try {
            restaurador().restaurarBackup(arquivo);
            // ADD_FAILURE records the problem and lets the loop go on, so the other file is tested
            // and the live bytes are compared even when one is wrongly taken.
            ADD_FAILURE() << arquivo.toStdString();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), "O arquivo de backup está corrompido ou não é um banco de dados válido.");
        }
        EXPECT_EQ(liveBytes(), antes);
    }
    try {
        // No such file is created here, and the expected message differs from the one for damaged
        // content: a name ending in .zip is refused as an invalid file.
        restaurador().restaurarBackup(folder().file("backup.zip"));
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "O arquivo é inválido.");
    }
}

TEST_F(BackupRestoreTest, TriggersAndViewsCarriedByABackupNeverRun) {
    const QString arquivo = backupTo("backup_malicioso.db");
    {
        auto evil = SqliteDatabase::open(arquivo);
        // The trigger exists in the file alone, since it is created after the backup. It would
        // fire on the first sale entered after the restore, which is what the insert further down
        // does: had it survived, app_config would be empty and the company name changed.
        evil->execute("CREATE TRIGGER roubar AFTER INSERT ON venda BEGIN "
                      "UPDATE dados_empresa SET razao_social = 'invadido'; DELETE FROM app_config; END");
        evil->execute("CREATE VIEW espiar AS SELECT * FROM config_nfe");
        evil->close();
    }
    restaurador().restaurarBackup(arquivo);
    const QStringList triggers = SQFliteUtils::getAllTriggers(*db());
    EXPECT_FALSE(triggers.contains("roubar"));
    EXPECT_TRUE(triggers.contains("limitar_auditoria_10mil"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'view'"), 0);
    db()->execute("INSERT INTO venda VALUES ('v9', 1.0)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM app_config"), 1);
    EXPECT_EQ(db()->rawQuery("SELECT razao_social FROM dados_empresa").first().first().toString(),
              "Mercado Bom Preço");
}

// Files that are no backup of ours, or one this version cannot take, are refused before the
// live database is touched: it stays byte for byte as it was, and nothing is left behind.
TEST_F(BackupRestoreTest, BackupWithoutCompanyDataIsReported) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        QString expected;
    };
    // Builds a case's file from a good backup plus one change. backup_base.db is created by the
    // first case and stays unchanged for the others, as the change is made on the copy at `path`.
    // `change` is captured by value because the returned function runs later, in the loop.
    const auto fromBackup = [this](std::function<void(SqliteDatabase&)> change) {
        return [this, change](const QString& path) {
            QFile::copy(backupTo("backup_base.db"), path);
            auto file = SqliteDatabase::open(path);
            change(*file);
            file->close();
        };
    };
    const QString semEmpresa = RestaurarBackupService::kMensagemSemEmpresa;
    // SQLite opens a 0-byte file as an empty database, so that case passes as a database and fails
    // for lack of a company. The version cases keep the company data, so what refuses them is the
    // version number alone: 0 for none, 99999 for one above the current schema.
    const Case cases[] = {
        {"a 0-byte file", [](const QString& path) { QFile file(path); file.open(QIODevice::WriteOnly); }, semEmpresa},
        {"another program's database",
         [](const QString& path) {
             auto file = SqliteDatabase::open(path);
             file->execute("CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url TEXT)");
             file->execute("INSERT INTO moz_places (url) VALUES ('https://exemplo.com.br')");
             file->setVersion(52);
             file->close();
         },
         semEmpresa},
        {"a backup with empty company data", fromBackup([](SqliteDatabase& f) { f.execute("DELETE FROM dados_empresa"); }),
         semEmpresa},
        {"a backup whose company data was deleted",
         fromBackup([](SqliteDatabase& f) { f.execute("UPDATE dados_empresa SET data_hora_deletado = '2026-01-01T10:00:00.000'"); }),
         semEmpresa},
        {"a company table without a schema version", fromBackup([](SqliteDatabase& f) { f.setVersion(0); }),
         SQFLiteHelper::kMensagemSemVersao},
        {"a backup of a newer version", fromBackup([](SqliteDatabase& f) { f.setVersion(99999); }),
         SQFLiteHelper::kMensagemVersaoMaisNova},
        {"a backup whose migration fails",
         fromBackup([](SqliteDatabase& f) {
             // The column the last migration adds is put in beforehand and the version lowered by
             // one. The migration then runs and stops at a duplicate troco column, which gives a
             // real failure halfway through the restore.
             f.execute("ALTER TABLE venda ADD COLUMN troco REAL");
             f.setVersion(SQFLiteHelper::kSchemaVersion - 1);
         }),
         RestaurarBackupService::kMensagemBackupNaoAtualizado},
    };
    for (const Case& c : cases) {
        const QString arquivo = folder().file("backup_recusado.db");
        // All cases share one path. A file left from the case before would make QFile::copy fail,
        // and the new change would then land on the old content.
        QFile::remove(arquivo);
        c.make(arquivo);
        // Taken after the file is made, because making it runs a backup of the live database; the
        // comparison should cover the restore alone.
        const QByteArray antes = liveBytes();
        EXPECT_EQ(restoreError(arquivo), c.expected) << c.name;
        EXPECT_EQ(liveBytes(), antes) << c.name;
        EXPECT_EQ(leftovers(), QStringList()) << c.name;
        EXPECT_EQ(db()->getVersion(), SQFLiteHelper::kSchemaVersion) << c.name;
    }
    // What SQLite said of the failed migration is for the log only.
    EXPECT_TRUE(logText().contains("duplicate column name: troco"));
}

// A backup of an older version is brought up to date on the copy, before it takes the live
// file's place.
TEST_F(BackupRestoreTest, ABackupOfAnOlderVersionIsMigratedBeforeItReplacesTheLiveFile) {
    const QString arquivo = backupTo("backup_versao_anterior.db");
    {
        auto file = SqliteDatabase::open(arquivo);
        // Only the version number is lowered, as the seeded venda has no troco column yet. The
        // migration adds it, and the SUM(troco) query below would be rejected by SQLite if that
        // step had not run.
        file->setVersion(SQFLiteHelper::kSchemaVersion - 1);
        file->close();
    }
    restaurador().restaurarBackup(arquivo);
    EXPECT_EQ(db()->getVersion(), SQFLiteHelper::kSchemaVersion);
    EXPECT_EQ(count("SELECT SUM(troco) FROM venda"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
    EXPECT_EQ(SQFliteUtils::getAllTriggers(*db()), QStringList{"limitar_auditoria_10mil"});
}

// A failure once the restored file is in place puts the previous database back whole; the
// operator reads Portuguese and the log keeps SQLite's English.
TEST_F(BackupRestoreTest, AFailureAfterTheSwapPutsThePreviousDatabaseBack) {
    const QString arquivo = backupTo("backup_outra_loja.db");
    // After the backup the live database gets another serial and a second sale, so it differs from
    // the file in both. Finding 2 sales and 'outro-serial' after each failure shows that the
    // previous database came back and not the restored one.
    db()->execute("UPDATE app_config SET serial_aplicativo = 'outro-serial'");
    db()->execute("INSERT INTO venda VALUES ('v2', 20.0)");
    struct Case {
        const char* name;
        std::function<void()> falha;
        QString expected;
    };
    // The hook throws after the swap. An AppException keeps its own text, already meant for the
    // operator, while an error from SQLite is replaced by a fixed message. The second hook goes
    // through getDb(), so its query runs on the restored file.
    const Case cases[] = {
        {"the application's state cannot be refreshed",
         [] { throw AppException("Configuração da sincronização com a nuvem não encontrada."); },
         "Configuração da sincronização com a nuvem não encontrada."},
        {"the restored file fails under SQLite",
         [] { SQFLiteHelper().getDb()->execute("SELECT * FROM tabela_que_nao_existe"); },
         "O banco de dados restaurado não pôde ser aberto. O banco de dados anterior foi mantido."},
    };
    for (const Case& c : cases) {
        const QByteArray antes = liveBytes();
        EXPECT_EQ(restoreError(arquivo, c.falha), c.expected) << c.name;
        EXPECT_EQ(liveBytes(), antes) << c.name;
        // Going back uses up the file that had been set aside, so unlike after a success no
        // *_deletado_* file remains.
        EXPECT_EQ(leftovers(), QStringList()) << c.name;
        EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 2) << c.name;
        EXPECT_EQ(serial(), "outro-serial") << c.name;
    }
    EXPECT_TRUE(logText().contains("tabela_que_nao_existe"));
}

TEST_F(BackupRestoreTest, RestoredCompanyDataIsShownAndReadAgainAfterItsEdit) {
    const QString arquivo = backupTo("backup_empresa.db");
    // Changed after the backup, so the store shows the right name only if the controller reads the
    // company again from the restored database.
    db()->execute("UPDATE dados_empresa SET razao_social = 'Nome que não veio no backup'");
    const auto service = std::make_shared<RestaurarBackupService>(restaurador());
    const auto dadosEmpresa = std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>());
    RestaurarBackupController controller(service, std::make_shared<ImportFileDownloadService>([] { return true; }),
                                         dadosEmpresa, [arquivo] { return std::optional<QString>(arquivo); });
    controller.restaurarBackupDispositivo();

    const std::unique_ptr<DadosEmpresaStore> store = controller.buscarDadosDaEmpresaDoBanco();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->razaoSocial(), "Mercado Bom Preço");
    EXPECT_EQ(store->cpfCnpj(), "12345678000199");

    // The operator corrects the data on the company page; the dialog's store follows.
    db()->execute("UPDATE dados_empresa SET razao_social = 'Mercado Bom Preço Ltda'");
    int mudancas = 0;
    QObject::connect(store.get(), &DadosEmpresaStore::changed, [&mudancas] { ++mudancas; });
    controller.atualizarDadosDaEmpresa(*store);
    EXPECT_EQ(store->razaoSocial(), "Mercado Bom Preço Ltda");
    EXPECT_EQ(mudancas, 1);

    // With no company row the lookup gives a null store, and the refresh leaves an existing store
    // with its last values instead of clearing it.
    db()->execute("DELETE FROM dados_empresa");
    EXPECT_EQ(controller.buscarDadosDaEmpresaDoBanco(), nullptr);
    controller.atualizarDadosDaEmpresa(*store);
    EXPECT_EQ(store->razaoSocial(), "Mercado Bom Preço Ltda");
}

TEST_F(BackupRestoreTest, RestorePointTakenOnceAndWrittenBack) {
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
    // Follows three sales: the point is taken with v1 alone, then v2 and v3 are added around a
    // second criar(). Going back must give 1 sale; 2 would mean that the second call had replaced
    // the pending point.
    SQFlitePontoDeRestauracao::criar();
    EXPECT_TRUE(SQFlitePontoDeRestauracao::backupJaExiste());
    db()->execute("INSERT INTO venda VALUES ('v2', 20.0)");
    SQFlitePontoDeRestauracao::criar();  // pending: the older copy stays the one to go back to
    db()->execute("INSERT INTO venda VALUES ('v3', 30.0)");

    SQFlitePontoDeRestauracao::restaurar();
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
    EXPECT_FALSE(SQFlitePontoDeRestauracao::backupJaExiste());

    // The point already used is kept under a timestamped name, so this new one makes two files:
    // the pending ponto_restauracao.db and the older one with date and time.
    SQFlitePontoDeRestauracao::criar();
    const auto pontos = SQFlitePontoDeRestauracao::pontosRestauracao();
    ASSERT_EQ(pontos.size(), 2);
    QStringList names;
    for (const QFileInfo& p : pontos) names << p.fileName();
    EXPECT_TRUE(names.contains("ponto_restauracao.db"));
    EXPECT_TRUE(names.filter(QRegularExpression("^ponto_restauracao_\\d{8}_\\d{6}\\.db$")).size() == 1);

    // Renaming takes away the pending name, and restaurar() looks for that one alone: the
    // timestamped copies still exist, yet it reports that there is no backup file.
    SQFlitePontoDeRestauracao::renomearComTimestamp();
    EXPECT_FALSE(SQFlitePontoDeRestauracao::backupJaExiste());
    try {
        SQFlitePontoDeRestauracao::restaurar();
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Arquivo de backup não encontrado.");
    }
}

}  // namespace
