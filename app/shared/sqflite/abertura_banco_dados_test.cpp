#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "app/shared/sqflite/abertura_banco_dados.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace {

// An older file whose update holds on its one step until the test lets it go.
class AberturaBancoDadosTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators.push_back(
            [](Batch& b) { b.execute("CREATE TABLE aviso (id_aviso TEXT PRIMARY KEY NOT NULL)"); });
        s.migrationSteps.push_back({SQFLiteHelper::kSchemaVersion, [passo = passo_](MigrationContext&) {
                                        passo->comecou.set_value();
                                        // A guard against a test that hangs: the word comes long before.
                                        passo->liberado.wait_for(std::chrono::minutes(2));
                                        passo->terminou = true;
                                    }});
        return s;
    }

    struct Passo {
        std::promise<void> comecou;
        std::shared_future<void> liberado;
        std::atomic<bool> terminou{false};
    };
    std::shared_ptr<Passo> passo_ = std::make_shared<Passo>();
};

// Closed during an update, the application ends only once the update has: the open's owner
// goes only after it, so no step is cut off and no connection is published after its owner.
TEST_F(AberturaBancoDadosTest, ItsOwnerGoesOnlyOnceTheUpdateItRunsHasEnded) {
    db();
    SQFLiteHelper::closeDb();
    {
        auto plain = SqliteDatabase::open(SQFLiteHelper().getPath());
        plain->setVersion(SQFLiteHelper::kSchemaVersion - 1);
        plain->close();
    }
    std::promise<void> liberar;
    passo_->liberado = liberar.get_future().share();
    std::future<void> comecou = passo_->comecou.get_future();

    auto abertura = std::make_unique<AberturaBancoDados>();
    QObject contexto;
    abertura->depois(&contexto, [](std::exception_ptr) {});
    ASSERT_EQ(comecou.wait_for(std::chrono::minutes(1)), std::future_status::ready);

    // The step is let go only once the owner is going, so an owner that did not wait would be
    // gone while the step still held.
    std::atomic<bool> indo{false};
    std::thread liberador([&] {
        indo.wait(false);
        liberar.set_value();
    });
    indo = true;
    indo.notify_one();
    abertura.reset();
    EXPECT_TRUE(passo_->terminou);
    liberador.join();
    EXPECT_EQ(count("PRAGMA user_version"), SQFLiteHelper::kSchemaVersion);
}

// The start-up error page's reset opens the first route again on a new file: that visit opens
// it instead of being given the start's old failure, which would lead back to the error page.
TEST_F(AberturaBancoDadosTest, AFailedOpenIsTriedAgainByTheNextAsk) {
    SQFLiteHelper::setBancoBloqueado(true);
    AberturaBancoDados abertura;
    QObject contexto;
    std::optional<std::exception_ptr> primeira;
    std::optional<std::exception_ptr> segunda;
    abertura.depois(&contexto, [&primeira](std::exception_ptr falha) { primeira = falha; });
    // The waits are guards against a test that hangs: the open ends long before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return primeira.has_value(); }, 60000));
    EXPECT_TRUE(*primeira);
    EXPECT_TRUE(abertura.concluida());

    SQFLiteHelper::setBancoBloqueado(false);
    abertura.depois(&contexto, [&segunda](std::exception_ptr falha) { segunda = falha; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return segunda.has_value(); }, 60000));
    EXPECT_FALSE(*segunda);
    EXPECT_EQ(count("PRAGMA user_version"), SQFLiteHelper::kSchemaVersion);
}

}  // namespace
