#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/modules/backup/services/backup_service.h"
#include "app/modules/backup/submodules/restaurar_backup/services/restaurar_backup_service.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/sqflite/sqflite_ponto_de_restauracao.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/test_deployment_settings.h"

namespace {

// Records what was handed over; answers like the save dialog or the upload would.
class ShareSpy : public SharePlugin {
public:
    std::optional<SharePluginResponse> shareFiles(const QStringList& files, const QString& title,
                                                  std::optional<EnumSharingMode> mode) override {
        files_ = files;
        title_ = title;
        lockedDuringShare = SQFLiteHelper::isBancoBloqueado();
        if (lockedDuringShare) {
            try {
                SQFLiteHelper().getDb();
            } catch (const AppException& e) {
                lockedMessage = e.message();
            }
        }
        if (fail) throw AppException("upload falhou");
        if (answer.isNull()) return std::nullopt;
        return SharePluginResponse{answer, mode.value_or(EnumSharingMode::SO)};
    }
    QStringList files_;
    QString title_;
    QString answer = "/home/loja/backup.db";
    bool fail = false;
    bool lockedDuringShare = false;
    QString lockedMessage;
};

class BackupRestoreTest : public DatabaseTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        DatabaseTest::SetUp();
        SQFlitePontoDeRestauracao::setEsperaMsForTesting(0, 0);
    }
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators.push_back([](Batch& b) {
            b.execute("CREATE TABLE cidade (id_cidade TEXT PRIMARY KEY)");
            AppConfigRepositoryLocal().create(b);
            DadosEmpresaRepositoryLocal().create(b);
            AuditoriaRepositoryLocal::create(b);
            b.execute("UPDATE app_config SET serial_hardware = 'hw-1'");
            b.execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, razao_social) "
                      "VALUES ('e1', '12345678000199', 'Mercado Bom Preço')");
            b.execute("CREATE TABLE config_nfe (id_config_nfe TEXT PRIMARY KEY, senha TEXT, csc TEXT)");
            b.execute("INSERT INTO config_nfe VALUES ('n1', 'SENHA-DO-CERTIFICADO', 'CSC-SECRETO')");
            b.execute("CREATE TABLE impressora_config (id_impressora_config TEXT PRIMARY KEY, nome TEXT)");
            b.execute("INSERT INTO impressora_config VALUES ('i1', 'Balcão')");
            b.execute("CREATE TABLE base_centralizada (id_base_centralizada TEXT PRIMARY KEY, ativada INTEGER)");
            b.execute("INSERT INTO base_centralizada VALUES ('b1', 1)");
            b.execute("CREATE TABLE config_catalogo (id_config_catalogo TEXT PRIMARY KEY, "
                      "catalogo_habilitado INTEGER, menu_digital_habilitado INTEGER)");
            b.execute("INSERT INTO config_catalogo VALUES ('k1', 1, 1)");
            b.execute("CREATE TABLE venda (id_venda TEXT PRIMARY KEY, total REAL)");
            b.execute("INSERT INTO venda VALUES ('v1', 10.0)");
            // The stand-in tables carry only the audit cap of the normal trigger set.
            AuditoriaRepositoryLocal::createTrigger(b);
        });
        s.triggerCreators = {AuditoriaRepositoryLocal::createTrigger};
        return s;
    }

    QString serial() { return db()->rawQuery("SELECT serial_aplicativo FROM app_config").first().first().toString(); }

    QString backupTo(const QString& name) {
        ShareSpy share;
        BackupService(share).backup(EnumSharingMode::SO);
        const QString target = folder().file(name);
        QFile::copy(share.files_.first(), target);
        return target;
    }

    RestaurarBackupService restaurador(int* salvos = nullptr, int* atualizados = nullptr) {
        return RestaurarBackupService(std::make_shared<DadosEmpresaRepositoryLocal>(),
                                      {[salvos] { if (salvos) ++*salvos; },
                                       [atualizados] { if (atualizados) ++*atualizados; }});
    }

    QByteArray liveBytes() {
        SQFLiteHelper::closeDb();
        QFile file(SQFLiteHelper().getPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

TEST_F(BackupRestoreTest, BackupCopyLeavesOutFiscalAndPrinterSettingsAndTheirBytes) {
    ShareSpy share;
    QStringList mensagens;
    BackupService(share).backup(EnumSharingMode::SO, [&](const QString& m) { mensagens << m; });
    ASSERT_EQ(share.files_.size(), 1);
    EXPECT_TRUE(QFileInfo(share.title_).fileName().startsWith("backup_"));
    EXPECT_EQ(mensagens, QStringList{"Compartilhando backup..."});
    EXPECT_FALSE(share.lockedDuringShare);

    auto copia = SqliteDatabase::open(share.files_.first());
    EXPECT_EQ(copia->rawQuery("SELECT COUNT(*) FROM config_nfe").first().first().toInt(), 0);
    EXPECT_EQ(copia->rawQuery("SELECT COUNT(*) FROM impressora_config").first().first().toInt(), 0);
    EXPECT_EQ(copia->rawQuery("SELECT COUNT(*) FROM venda").first().first().toInt(), 1);
    copia->close();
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
    cancelado.answer = QString();
    try {
        BackupService(cancelado).backup(EnumSharingMode::AWS);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Backup não efetuado.");
    }
}

TEST_F(BackupRestoreTest, StreamedUploadLocksTheDatabaseOnlyWhileHandingItOver) {
    for (bool fail : {false, true}) {
        ShareSpy share;
        share.fail = fail;
        if (fail)
            EXPECT_THROW(BackupService(share).backup(EnumSharingMode::AWS_SEM_COMPACTAR), AppException);
        else
            BackupService(share).backup(EnumSharingMode::AWS_SEM_COMPACTAR);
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
    db()->execute("INSERT INTO venda VALUES ('v2', 20.0)");

    int salvos = 0, atualizados = 0;
    restaurador(&salvos, &atualizados).restaurarBackup(arquivo);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
    EXPECT_EQ(serial(), serialAntes);
    EXPECT_EQ(count("SELECT COUNT(*) FROM base_centralizada"), 1);
    EXPECT_EQ(count("SELECT catalogo_habilitado FROM config_catalogo"), 1);
    EXPECT_EQ((std::pair{salvos, atualizados}), (std::pair{0, 1}));
    EXPECT_EQ(SQFliteUtils::getAllTriggers(*db()), QStringList{"limitar_auditoria_10mil"});

    const QStringList aside = QDir(QFileInfo(SQFLiteHelper().getPath()).absolutePath())
                                  .entryList({"oskel_db_deletado_*.db"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
}

TEST_F(BackupRestoreTest, BackupOfAnotherInstallationGetsANewIdentity) {
    const QString arquivo = backupTo("backup_outra.db");
    db()->execute("UPDATE app_config SET serial_aplicativo = 'outro-serial'");
    int salvos = 0, atualizados = 0;
    restaurador(&salvos, &atualizados).restaurarBackup(arquivo);
    const SqlRow row = db()->rawQuery("SELECT * FROM app_config").first();
    EXPECT_NE(row.value("serial_aplicativo").toString(), "outro-serial");
    EXPECT_EQ(row.value("email_verificado").toInt(), 0);
    EXPECT_EQ(row.value("conta_ativada").toInt(), 1);
    EXPECT_EQ(row.value("migracao_serial_realizada").toInt(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM base_centralizada"), 0);
    EXPECT_EQ(count("SELECT catalogo_habilitado + menu_digital_habilitado FROM config_catalogo"), 0);
    EXPECT_EQ((std::pair{salvos, atualizados}), (std::pair{1, 1}));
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
            ADD_FAILURE() << arquivo.toStdString();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), "O arquivo de backup está corrompido ou não é um banco de dados válido.");
        }
        EXPECT_EQ(liveBytes(), antes);
    }
    try {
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

TEST_F(BackupRestoreTest, BackupWithoutCompanyDataIsReported) {
    db()->execute("DELETE FROM dados_empresa");
    const QString arquivo = backupTo("backup_sem_empresa.db");
    try {
        restaurador().restaurarBackup(arquivo);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(),
                  "Não há registros da empresa no sistema. Por favor, cadastre os dados e tente novamente.");
    }
}

TEST_F(BackupRestoreTest, RestorePointTakenOnceAndWrittenBack) {
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
    SQFlitePontoDeRestauracao::criar();
    EXPECT_TRUE(SQFlitePontoDeRestauracao::backupJaExiste());
    db()->execute("INSERT INTO venda VALUES ('v2', 20.0)");
    SQFlitePontoDeRestauracao::criar();  // pending: the older copy stays the one to go back to
    db()->execute("INSERT INTO venda VALUES ('v3', 30.0)");

    SQFlitePontoDeRestauracao::restaurar();
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
    EXPECT_FALSE(SQFlitePontoDeRestauracao::backupJaExiste());

    SQFlitePontoDeRestauracao::criar();
    const auto pontos = SQFlitePontoDeRestauracao::pontosRestauracao();
    ASSERT_EQ(pontos.size(), 2);
    QStringList names;
    for (const QFileInfo& p : pontos) names << p.fileName();
    EXPECT_TRUE(names.contains("ponto_restauracao.db"));
    EXPECT_TRUE(names.filter(QRegularExpression("^ponto_restauracao_\\d{8}_\\d{6}\\.db$")).size() == 1);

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
