#pragma once

#include <QApplication>
#include <QThread>
#include <memory>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/sqflite/sqflite_ponto_de_restauracao.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/screen_testing.h"
#include "testing/test_deployment_settings.h"

// Records what was handed over; answers like the save dialog or the upload would.
class ShareSpy : public SharePlugin {
public:
    std::optional<SharePluginResponse> shareFiles(const QStringList& files, const QString& title,
                                                  std::optional<EnumSharingMode> mode) override {
        files_ = files;
        title_ = title;
        thread = QThread::currentThread();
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
    QThread* thread = nullptr;
};

// A live database with the company, the settings, secrets that never leave the device
// (fiscal settings and this device's printer), the centralised-base and catalogue switches a
// restore resets, and one sale.
class BackupDatabaseTest : public DatabaseTest {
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
            BaseCentralizadaRepositoryLocal().create(b);
            b.execute("UPDATE base_centralizada SET ativada = 1");
            b.execute("CREATE TABLE config_catalogo (id_config_catalogo TEXT PRIMARY KEY, "
                      "catalogo_habilitado INTEGER, menu_digital_habilitado INTEGER)");
            b.execute("INSERT INTO config_catalogo VALUES ('k1', 1, 1)");
            b.execute("CREATE TABLE venda (id_venda TEXT PRIMARY KEY, total REAL)");
            b.execute("INSERT INTO venda VALUES ('v1', 10.0)");
            // The stand-in tables carry only the audit cap of the normal trigger set.
            AuditoriaRepositoryLocal::createTrigger(b);
        });
        s.triggerCreators = {AuditoriaRepositoryLocal::createTrigger};
        // The last rung of the ladder, for backups of the version before.
        s.migrationSteps = {{SQFLiteHelper::kSchemaVersion, [](MigrationContext& c) {
                                 c.batch().execute("ALTER TABLE venda ADD COLUMN troco REAL NOT NULL DEFAULT 0");
                             }}};
        return s;
    }
};

// The same database under a themed main window showing the page under test.
class BackupScreenTest : public BackupDatabaseTest {
protected:
    void SetUp() override {
        BackupDatabaseTest::SetUp();
        AppTheme().apply(*qApp);
        window_ = std::make_unique<MainWindow>();
    }
    void TearDown() override {
        closeOpenDialogs();
        window_.reset();
        BackupDatabaseTest::TearDown();
    }
    void mostrar(QWidget* page, const QString& name, QSize size = ScreenTest::kLandscape) {
        window_->replaceAll(page, name);
        ScreenTest::showAt(window_.get(), size);
    }

private:
    std::unique_ptr<MainWindow> window_;
};
