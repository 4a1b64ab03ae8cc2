#include "app/modules/integracoes/delivery/submodules/taxa_delivery/services/taxa_delivery_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_mesas_comandas/testdata/sinc_numeros_gravado.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/controllers/taxa_delivery_busca_controller.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"

namespace taxa_delivery_service_test {

class TaxaDeliveryServiceTest : public AppDatabaseTest {
protected:
    static TaxaDeliveryDto taxa(const QString& nome, double valor = 5) {
        TaxaDeliveryDto t;
        t.base = BaseDtoFields();
        t.nome = nome;
        t.valor = valor;
        return t;
    }
    static QStringList nomes(const QList<TaxaDeliveryDto>& taxas) {
        QStringList n;
        for (const TaxaDeliveryDto& t : taxas) n << t.nome;
        return n;
    }

    std::shared_ptr<SincGravado<ITaxaDeliverySincService, TaxaDeliveryDto>> sinc =
        std::make_shared<SincGravado<ITaxaDeliverySincService, TaxaDeliveryDto>>([](const TaxaDeliveryDto& t) { return t.nome; });
    std::shared_ptr<TaxaDeliveryService> service =
        std::make_shared<TaxaDeliveryService>(std::make_shared<TaxaDeliveryRepositoryLocal>(), sinc);
    BaseCentralizadaDeTeste base;
};

// What a fee may be, with the centralised base on: a refused one never reaches it.
TEST_F(TaxaDeliveryServiceTest, AFeeNeedsANameAndAValueOfZeroOrMoreBeforeAnythingIsSent) {
    base.setAtivada(true);
    struct Caso {
        const char* nome;
        TaxaDeliveryDto taxa;
        QString recusa;
    };
    const Caso casos[] = {
        {"free delivery", taxa(QStringLiteral("Centro"), 0), QString()},
        {"a name of blanks", taxa(QStringLiteral("   ")), QStringLiteral("Informe o nome para a taxa.")},
        {"a negative value", taxa(QStringLiteral("Bairro"), -0.01), QStringLiteral("O valor da taxa deve ser maior ou igual a zero.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sinc->chamadas.clear();
        EXPECT_EQ(appExceptionMessage([&] { service->saveOrUpdate(c.taxa); }), c.recusa);
        EXPECT_EQ(sinc->chamadas.size(), c.recusa.isEmpty() ? 1 : 0);
    }
    EXPECT_EQ(nomes(service->getAll()), QStringList{"Centro"});
}

TEST_F(TaxaDeliveryServiceTest, ADeletionWithTheBaseActiveGoesAsAnUpdateCarryingItsDeletionTime) {
    const TaxaDeliveryDto salva = service->saveOrUpdate(taxa(QStringLiteral("Centro")));
    base.setAtivada(true);
    service->deleteRecord(salva);
    ASSERT_EQ(sinc->chamadas, QStringList{"put Centro"});
    ASSERT_TRUE(sinc->enviados.first().base);
    EXPECT_TRUE(sinc->enviados.first().base->isDeleted());
    EXPECT_TRUE(service->getAll().isEmpty());
}

TEST_F(TaxaDeliveryServiceTest, TheListSortsAndSearchesWithoutCaseOrAccents) {
    for (const char* nome : {"Bairro", "agua fria", "Água Branca"}) service->saveOrUpdate(taxa(QString::fromUtf8(nome)));
    TaxaDeliveryBuscaController busca(service);
    const QList<TaxaDeliveryDto> lista = busca.fetch();
    EXPECT_EQ(nomes(lista), QStringList({"Água Branca", "agua fria", "Bairro"}));
    EXPECT_EQ(nomes(busca.where(lista, QStringLiteral("agua bran"))), QStringList{"Água Branca"});
    EXPECT_EQ(nomes(busca.where(lista, QStringLiteral("   "))), nomes(lista));
}

}  // namespace taxa_delivery_service_test
