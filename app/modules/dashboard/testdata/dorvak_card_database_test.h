/*
 * Prepares an enabled, saved configuration and a controller for each test, and lets the test count
 * the requests that reached the service's double.
 */
#pragma once

#include <memory>
#include <optional>

#include "app/modules/dashboard/controllers/dorvak_card_controller.h"
#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/testdata/app_database_test.h"

// The tax-data card's controller over a store linked to the service's double, on the
// application's tables in a real file and a manual clock.
class DorvakCardDatabaseTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        // The base class comes first because the configuration is saved to the database it
        // prepares. The configuration is stored before the controller is built.
        standIn.emplace();
        ConfigDorvakDto c;
        c.base = BaseDtoFields();
        c.habilitado = true;
        c.token = QString::fromLatin1(DorvakStandIn::kToken);
        ConfigDorvakRepositoryLocal().save(c, false);
        controller = std::make_shared<DorvakCardController>(std::make_shared<DorvakService>(dorvakDependenciasLocais(config)));
    }
    void TearDown() override {
        // Taken down in reverse order: this reference to the controller goes before the double it
        // talks to, and the database last.
        controller.reset();
        standIn.reset();
        AppDatabaseTest::TearDown();
    }
    // Tells a test whether a figure was fetched again: a repeat request raises the count.
    qsizetype leituras() const { return standIn->dorvak.requestsTo(QStringLiteral("Dashboard/Integracao")).size(); }

    ManualClock clock{QDateTime(QDate(2026, 12, 28), QTime(10, 0))};
    std::optional<DorvakStandIn> standIn;
    std::shared_ptr<ConfigDorvakService> config = std::make_shared<ConfigDorvakService>(std::make_shared<ConfigDorvakRepositoryLocal>());
    std::shared_ptr<DorvakCardController> controller;
};
