#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "app/modules/backup/services/backup_service.h"
#include "app/modules/backup/submodules/restaurar_backup/controllers/restaurar_backup_controller.h"
#include "app/modules/backup/submodules/restaurar_backup/services/restaurar_backup_service.h"
#include "app/modules/backup/testdata/backup_database_test.h"
#include "app/shared/services/import_file_download_service.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace {

class BackupRestoreTest : public BackupDatabaseTest {
protected:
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

TEST_F(BackupRestoreTest, RestoredCompanyDataIsShownAndReadAgainAfterItsEdit) {
    const QString arquivo = backupTo("backup_empresa.db");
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

    db()->execute("DELETE FROM dados_empresa");
    EXPECT_EQ(controller.buscarDadosDaEmpresaDoBanco(), nullptr);
    controller.atualizarDadosDaEmpresa(*store);
    EXPECT_EQ(store->razaoSocial(), "Mercado Bom Preço Ltda");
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
