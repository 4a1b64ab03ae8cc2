/*
 * Gives tests a database with the settings tables, helpers that fill or empty them, and an
 * application controller. schema() supplies the table creators and SetUp prepares the database; a
 * test then adds rows directly with inserir or, for NF-e, through the service with
 * comNfeConfigurada. esvaziarTabelas clears the summary's tables again, so one test can go through
 * several cases. The table names and the table creators are two separate lists that have to be
 * kept in step.
 */
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantMap>
#include <memory>

#include "app/app_controller.h"
#include "app/modules/administrativo/balanca_checkout_config/repositories/balanca_checkout_config_repository_local.h"
#include "app/modules/administrativo/balanca_etiquetadora_config/repositories/config_balanca_etiquetadora_repository_local.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/config_autoatendimento/repositories/config_autoatendimento_repository_local.h"
#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/impressora_config/repositories/impressora_config_repository_local.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/modules/dorvak/submodules/config_dorvak/repositories/config_dorvak_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"
#include "app/modules/pagamento_integrado/repositories/pagamento_integrado_pos_repository_local.h"
#include "app/modules/rovix/repositories/rovix_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "app/testdata/app_controller_fixture.h"
#include "testing/test_deployment_settings.h"

// A database holding the settings tables the menu's summary reads, each made by its own
// repository, and an application controller reading it.
class ConfiguracoesDatabaseTest : public DatabaseTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        DatabaseTest::SetUp();
        // Nothing here needs to survive a power cut; the many small writes stay quick.
        db()->execute(QStringLiteral("PRAGMA synchronous = OFF"));
    }

    // Every table the summary reads.
    static QStringList tabelasResumo() {
        // esvaziarTabelas deletes from each name here, so a name without a creator in schema()
        // makes its DELETE fail for want of the table. dispositivo_cliente has a creator there but
        // is not in this list, so its rows outlive an emptying.
        return {"base_centralizada", "config_nfe", "config_pix", "config_catalogo", "config_ifood",
                "config_mesas_comandas", "impressora_config", "balanca_checkout_config",
                "config_balanca_etiquetadora", "config_conta_digital", "config_rovix", "config_autoatendimento",
                "config_dorvak", "config_pagamento_integrado_pos", "config_ordem_pagamento_pos"};
    }

    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        // Each creator calls the repository's own create, so tests run against the same columns
        // and constraints as the repositories declare. The lambdas capture nothing and the
        // repository objects last only for the call; PagamentoIntegradoPOSRepositoryLocal::create
        // is called without an object.
        schema.tableCreators = {
            [](Batch& b) { BaseCentralizadaRepositoryLocal().create(b); },
            [](Batch& b) { NfeConfigRepositoryLocal().create(b); },
            [](Batch& b) { PixConfigRepositoryLocal().create(b); },
            [](Batch& b) { ConfiguracaoCatalogoRepositoryLocal().create(b); },
            [](Batch& b) { ConfiguracaoIFoodRepositoryLocal().create(b); },
            [](Batch& b) { ConfigMesasComandasRepositoryLocal().create(b); },
            [](Batch& b) { ImpressoraConfigRepositoryLocal().create(b); },
            [](Batch& b) { BalancaCheckoutConfigRepositoryLocal().create(b); },
            [](Batch& b) { ConfigBalancaEtiquetadoraRepositoryLocal().create(b); },
            [](Batch& b) { ContaDigitalConfigRepositoryLocal().create(b); },
            [](Batch& b) { RovixRepositoryLocal().create(b); },
            [](Batch& b) { ConfigAutoatendimentoRepositoryLocal().create(b); },
            [](Batch& b) { ConfigDorvakRepositoryLocal().create(b); },
            [](Batch& b) { PagamentoIntegradoPOSRepositoryLocal::create(b); },
            [](Batch& b) { OrdemPagamentoConfigPosRepositoryLocal().create(b); },
            [](Batch& b) { DispositivoClienteRepositoryLocal().create(b); },
        };
        return schema;
    }

    void esvaziarTabelas() {
        // The table name is joined into the text because SQLite binds values, not identifiers; the
        // names come from the fixed list above. The tables themselves stay, so inserir works again
        // straight away.
        for (const QString& tabela : tabelasResumo()) db()->execute(QStringLiteral("DELETE FROM ") + tabela);
    }

    // Inserts one row with `valores`; every other column that must not be NULL gets 0.
    void inserir(const QString& tabela, QVariantMap valores) {
        // table_info returns one row per column, with its name, its NOT NULL flag, its default and
        // its place in the primary key. `valores` is a copy, so filling the gaps here leaves the
        // caller's map as it was.
        for (const SqlRow& coluna : db()->rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(tabela))) {
            const QString nome = coluna.value(QStringLiteral("name")).toString();
            // pk is the column's place in the primary key, counted from 1, and 0 for a column
            // outside it. The first key column gets an id such as config_pix-1 unless the caller
            // gave one; a second column of a composite key goes through the next test instead.
            if (coluna.value(QStringLiteral("pk")).toInt() == 1 && !valores.contains(nome)) {
                valores.insert(nome, QStringLiteral("%1-%2").arg(tabela).arg(++linhas_));
            } else if (coluna.value(QStringLiteral("notnull")).toInt() == 1 && !valores.contains(nome) &&
                       coluna.value(QStringLiteral("dflt_value")).isNull()) {
                // Columns with a default are left out of the INSERT so that SQLite applies the
                // default, and nullable ones left out become NULL. In a TEXT column this 0 is
                // stored as the text '0'.
                valores.insert(nome, 0);
            }
        }
        QStringList marcadores;
        // Counted after the gaps are filled: a map that grew from one entry to three gives ?,?,?.
        for (qsizetype i = 0; i < valores.size(); ++i) marcadores << QStringLiteral("?");
        // QVariantMap keeps its entries sorted by key, so keys() and values() come out in the same
        // order and each value meets its own column, whatever order the caller inserted them in.
        db()->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(tabela, valores.keys().join(QLatin1Char(',')), marcadores.join(QLatin1Char(','))),
                      valores.values());
    }

    // The controller of the running shell, reading this database.
    static std::shared_ptr<AppController> novoAppController() {
        return std::make_shared<AppController>(localAppControllerServices());
    }

    // An NF-e configuration saved as its settings screen saves it, with NFC-e on.
    static void comNfeConfigurada() {
        NfeConfigDto config;
        config.base = BaseDtoFields();
        config.versaoQrCode = EnumVersaoQrCode::versao2;
        config.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
        config.idCsc = 1;
        config.csc = QStringLiteral("CSC");
        config.justificativaContingenciaNfce = QString("");
        config.motivoCancelamentoNfce = QString("");
        config.serieNfce = 1;
        config.serieNfe = 1;
        config.ambiente = EnumAmbiente::homologacao;
        config.codigoRegimeTributario = EnumTipoCrtNotaFiscal::MEI;
        config.certificadoDigital = CertificadoDigitalDto{QStringLiteral("senha"), QDateTime(QDate(2030, 1, 1), QTime(0, 0)),
                                                          QStringLiteral("CN=LOJA TESTE"), QByteArray("pfx")};
        config.nfcHabilitada = true;
        // The service writes this row, not inserir, so no column is filled with a stand-by 0. The
        // repository is made on the spot and not taken from the fixture, which is why the method
        // can be static.
        NfeConfigService(std::make_shared<NfeConfigRepositoryLocal>()).saveOrUpdate(config);
    }

    static DadosEmpresaDto empresa(const QString& cpfCnpj) {
        DadosEmpresaDto dados;
        dados.nome = QStringLiteral("Mercadinho Bom Preço");
        dados.cpfCnpj = cpfCnpj;
        return dados;
    }

private:
    // Counts generated ids across all tables and is not reset by esvaziarTabelas: config_pix-1 may
    // be followed by config_nfe-2. GoogleTest makes a new fixture object for each test, so the
    // count starts again there.
    int linhas_ = 0;
};
