/*
 * Prepares a test database holding the tables that the PIX and digital-account rules read. The
 * set-up installs the deployment settings and hands over to the base fixture, while the schema
 * override supplies the table creators. The two helpers then insert the catalogue or driver-app
 * row a test needs; neither row exists until its helper is called.
 */
#pragma once

#include <QString>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/rovix/repositories/rovix_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/test_deployment_settings.h"

// A database with the PIX and digital-account settings and what they are judged against:
// the online catalogue, the driver app and the company.
class PixSettingsDatabaseTest : public DatabaseTest {
protected:
    void SetUp() override {
        // Installed before the base set-up, so that whatever the base runs already finds the
        // deployment settings.
        TestDeploymentSettings::install();
        DatabaseTest::SetUp();
    }

    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        // Each creator makes a short-lived repository, or calls a static function, just to add its
        // table to the batch. A test that touches a further table needs its creator added here.
        schema.tableCreators = {
            [](Batch& b) { CidadeRepositoryLocal::create(b); },
            [](Batch& b) { DadosEmpresaRepositoryLocal().create(b); },
            [](Batch& b) { PixConfigRepositoryLocal().create(b); },
            [](Batch& b) { ContaDigitalConfigRepositoryLocal().create(b); },
            [](Batch& b) { ConfiguracaoCatalogoRepositoryLocal().create(b); },
            [](Batch& b) { RovixRepositoryLocal().create(b); },
        };
        return schema;
    }

    // The online catalogue enabled, its customers paying on delivery or pick-up as
    // `entregaRetirada` ("[]" for no such way).
    void catalogoHabilitado(const QString& entregaRetirada) {
        // The list is bound as raw text, so a test can store it exactly as written. Each call
        // inserts a row with the same id instead of updating an earlier one.
        db()->execute(QStringLiteral("INSERT INTO config_catalogo (id_config_catalogo, catalogo_habilitado, "
                                     "cor_primaria_light_mode, cor_primaria_dark_mode, formas_pagamento_entrega_retirada) "
                                     "VALUES ('cat', 1, 'FF0000', 'FF0000', ?)"),
                      {entregaRetirada});
    }

    void rovixHabilitado(bool habilitado) {
        // Passing false still inserts a row, with 0 in it: a driver app that is configured but
        // off, which differs from having no row.
        db()->execute(QStringLiteral("INSERT INTO config_rovix (id_config_rovix, rovix_habilitado) VALUES ('r', ?)"),
                      {habilitado ? 1 : 0});
    }
};
