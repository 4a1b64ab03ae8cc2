#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace integracoes_pedido_error_repository_local_test {

using Repo = IntegracoesPedidoErrorRepositoryLocal;

class PedidoErrorRepositoryTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        // A partial schema gets no trigger set of its own: the queue's trigger comes with its table.
        s.tableCreators = {Repo::create, Repo::createTrigger};
        return s;
    }
    static IntegracoesPedidoErrorDto erro(const QString& id, EnumIntegrador integrador, const QString& motivo) {
        return IntegracoesPedidoErrorDto{
            .base = {}, .idPedido = id, .integrador = integrador, .json = QStringLiteral("{\"Id\": ") + id + "}", .error = motivo};
    }
};

// One live row per order and channel: a second failure is only reported back and the first
// failure's text stays; another channel's order of the same number, or the same order once
// its row is gone, is queued.
TEST_F(PedidoErrorRepositoryTest, OneLiveRowPerOrderAndChannel) {
    IntegracoesPedidoErrorDto primeiro = erro("7", EnumIntegrador::catalogoOnline, "primeira");
    EXPECT_TRUE(Repo::enfileirar(primeiro));
    EXPECT_FALSE(primeiro.base.id.isEmpty());
    IntegracoesPedidoErrorDto segundo = erro("7", EnumIntegrador::catalogoOnline, "segunda");
    EXPECT_FALSE(Repo::enfileirar(segundo));
    IntegracoesPedidoErrorDto mesa = erro("7", EnumIntegrador::menuDigital, "mesa");
    EXPECT_TRUE(Repo::enfileirar(mesa));

    const QList<IntegracoesPedidoErrorDto> catalogo = Repo::getByIntegradores({EnumIntegrador::catalogoOnline});
    ASSERT_EQ(catalogo.size(), 1);
    EXPECT_EQ(catalogo[0].error, "primeira");

    EXPECT_EQ(Repo::deleteByIdPedido("7", EnumIntegrador::catalogoOnline, BaseDtoTime::now()), 1);
    EXPECT_EQ(Repo::getQtdPedidosComErro({}), 1) << "the digital menu's row of the same number stays";
    IntegracoesPedidoErrorDto denovo = erro("7", EnumIntegrador::catalogoOnline, "terceira");
    EXPECT_TRUE(Repo::enfileirar(denovo));
    EXPECT_EQ(Repo::getByIntegradores({EnumIntegrador::catalogoOnline}).value(0).error, "terceira");
}

// A write that fails for any other reason must reach the caller, or it would take an order
// the queue never got as kept.
TEST_F(PedidoErrorRepositoryTest, AnotherWriteFailureIsThrown) {
    db()->execute("DROP TABLE integracoes_pedido_error");
    IntegracoesPedidoErrorDto e = erro("8", EnumIntegrador::catalogoOnline, "x");
    EXPECT_THROW(Repo::enfileirar(e), AppException);
}

TEST_F(PedidoErrorRepositoryTest, ListsAndCountsTheLiveRowsOfTheChannels) {
    IntegracoesPedidoErrorDto a = erro("1", EnumIntegrador::catalogoOnline, "a");
    a.base.dataHoraCriado = QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0, 250));
    IntegracoesPedidoErrorDto b = erro("o-2", EnumIntegrador::iFood, "b");
    IntegracoesPedidoErrorDto c = erro("3", EnumIntegrador::menuDigital, "c");
    IntegracoesPedidoErrorDto d = erro("4", EnumIntegrador::menuDigital, "d");
    for (IntegracoesPedidoErrorDto* e : {&a, &b, &c, &d}) Repo::salvar(*e);
    Repo::deleteByIdPedido("4", EnumIntegrador::menuDigital, BaseDtoTime::now());

    struct Caso {
        QList<EnumIntegrador> integradores;
        QStringList ids;
    };
    const QList<Caso> casos{
        {{}, {"1", "3", "o-2"}},
        {{EnumIntegrador::iFood, EnumIntegrador::catalogoOnline}, {"1", "o-2"}},
        {{EnumIntegrador::menuDigital}, {"3"}},
        {{EnumIntegrador::rovix}, {}},
    };
    for (const Caso& caso : casos) {
        QStringList ids;
        for (const IntegracoesPedidoErrorDto& e : Repo::getByIntegradores(caso.integradores)) ids << e.idPedido;
        ids.sort();
        EXPECT_EQ(ids, caso.ids);
        EXPECT_EQ(Repo::getQtdPedidosComErro(caso.integradores), caso.ids.size());
    }
    EXPECT_EQ(Repo::getByIntegradores({EnumIntegrador::catalogoOnline}).value(0), a)
        << "every field, the order's own creation time included, reads back";
}

TEST_F(PedidoErrorRepositoryTest, ARowOfAChannelThatIsNeverQueuedIsRefused) {
    Repo::salvar("9", EnumIntegrador::proprio, "{}", "x");
    try {
        Repo::getByIntegradores({});
        FAIL() << "read a row of no queued channel";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), "Integrador não identificado.");
    }
}

}  // namespace integracoes_pedido_error_repository_local_test
