#include <gtest/gtest.h>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/produto/submodules/prod_complemento/factories/complemento_store_factory.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_item_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_service.h"
#include "app/modules/produto/submodules/prod_complemento/testdata/complemento_builders.h"
#include "app/modules/produto/testdata/catalogo_database_test.h"

namespace prod_complemento_services_test {

// The centralised base's side of the add-on items, answering with its own version of each
// item (a price of its own) or, when told, with nothing.
class NuvemDeItens : public IComplementoItemSincService {
public:
    // When false, post still records the item but answers nothing, which the service must treat as
    // a failure.
    bool responder = true;
    QList<ProdComplementoItemDto> recebidos;
    // Handed back by updatePatch whatever document it gets, so a test decides which records the
    // cloud answers.
    QList<ProdComplementoItemDto> respostaDoPatch;

    std::optional<ProdComplementoItemDto> post(const ProdComplementoItemDto& item) override {
        recebidos << item;
        if (!responder) return std::nullopt;
        ProdComplementoItemDto daNuvem = item;
        // Differs from every price the tests send, so finding 99 in the database proves that the
        // answer was stored.
        daNuvem.preco = 99;
        daNuvem.idProdComplementoItemIFood = "da-nuvem";
        return daNuvem;
    }
    QList<ProdComplementoItemDto> updatePatch(const JsonPatchDocument&) override { return respostaDoPatch; }
};

class ProdComplementoServicesTest : public CatalogoDatabaseTest {
protected:
    // Members are initialised in the order they are declared, so the repository and the cloud must
    // stay above itemService, which takes both. The tests read through this same repository what
    // the service has written.
    std::shared_ptr<ProdComplementoItemRepositoryLocal> itemRepository = std::make_shared<ProdComplementoItemRepositoryLocal>();
    std::shared_ptr<NuvemDeItens> nuvem = std::make_shared<NuvemDeItens>();
    ProdComplementoItemService itemService{itemRepository, nuvem};
    ProdComplementoService service{std::make_shared<ProdComplementoRepositoryLocal>()};
};

TEST_F(ProdComplementoServicesTest, GroupsAreSavedWithTheirItemsAndReadBySubgroup) {
    // The returned record carries the stored ids and times; the second saveOrUpdate below depends
    // on them to find the same group.
    ProdComplementoDto bordas = service.saveOrUpdate(novoComplemento("Bordas", {"Cheddar", "Bacon"}));
    service.saveOrUpdate(novoComplemento("Doces", {"Nutella"}, "s2"));
    EXPECT_FALSE(bordas.base->dataHoraCriado.isNull());

    // An item is removed by marking it deleted and saving the group, not by taking it out of the
    // list.
    bordas.itens[1].base->dataHoraDeletado = BaseDtoTime::now();
    bordas.nome = "Bordas recheadas";
    service.saveOrUpdate(bordas);
    const QList<ProdComplementoDto> doSubgrupo = service.getByIdSubgrupo("s1");
    // One group, not two: the renamed record updated its row instead of adding another.
    ASSERT_EQ(doSubgrupo.size(), 1);
    EXPECT_EQ(doSubgrupo[0].nome, "Bordas recheadas");
    ASSERT_EQ(doSubgrupo[0].itens.size(), 1) << "the deleted item is left out";
    EXPECT_EQ(doSubgrupo[0].itens[0].descricao, "Cheddar");

    ProdComplementoDto semItens = novoComplemento("Vazio", {});
    EXPECT_THROW(service.saveOrUpdate(semItens), AppException) << "repository failures pass through";
}

TEST_F(ProdComplementoServicesTest, AnItemSavedLocallyOrThroughTheCloud) {
    const ProdComplementoDto bordas = service.saveOrUpdate(novoComplemento("Bordas", {"Cheddar"}));
    ProdComplementoItemDto local;
    local.base = BaseDtoFields();
    local.descricao = "Catupiry";
    local.preco = 4;
    local.idProdComplemento = bordas.base->id;
    const QString idLocal = itemService.save(local, false);
    // With false the cloud must not hear of the item at all.
    EXPECT_TRUE(nuvem->recebidos.isEmpty());
    EXPECT_EQ(itemRepository->getById(idLocal)->preco, 4.0);

    ProdComplementoItemDto remoto = local;
    // A fresh base gives the copy an id of its own; with the old one, the save would overwrite
    // "Catupiry" instead of adding "Calabresa".
    remoto.base = BaseDtoFields();
    remoto.descricao = "Calabresa";
    const QString idRemoto = itemService.save(remoto, true);
    ASSERT_EQ(nuvem->recebidos.size(), 1);
    // The item was sent with the price 4 it copied from local; the cloud answered 99.
    EXPECT_EQ(itemRepository->getById(idRemoto)->preco, 99.0) << "the cloud's version is stored";
    EXPECT_EQ(itemRepository->getById(idRemoto)->idProdComplementoItemIFood, "da-nuvem");

    nuvem->responder = false;
    ProdComplementoItemDto semResposta = local;
    semResposta.base = BaseDtoFields();
    semResposta.descricao = "Frango";
    // The cloud received the item but answered nothing, so the save throws before the local write
    // and "Frango" is not in the table.
    EXPECT_THROW(itemService.save(semResposta, true), ArgumentError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento_item WHERE descricao = 'Frango'"), 0);
}

TEST_F(ProdComplementoServicesTest, APartialUpdateStoresWhatTheCloudAnswers) {
    BaseCentralizadaStore central;
    central.setAtivada(true);
    // The global state now points at a local object, so it is set back to null before the test
    // ends; the checks come after that.
    BaseCentralizadaState::setStore(&central);
    const ProdComplementoDto bordas = service.saveOrUpdate(novoComplemento("Bordas", {"Cheddar"}));
    ProdComplementoItemDto alterado = bordas.itens[0];
    alterado.idProdComplementoItemIFood = "patch";
    ProdComplementoItemDto novo;
    novo.base = BaseDtoFields();
    novo.base->id = "novo-da-nuvem";
    novo.descricao = "Bacon";
    novo.idProdComplemento = bordas.base->id;
    // One record exists locally and the other does not, so storing the answer has to update the
    // first and insert the second.
    nuvem->respostaDoPatch = {alterado, novo};
    // The operation names only the existing item; "novo-da-nuvem" is stored solely because the
    // cloud answered it.
    itemService.updatePatch({Operations("IdProdComplementoItemIFood", "patch", alterado.base->id)});
    BaseCentralizadaState::setStore(nullptr);
    EXPECT_EQ(itemRepository->getById(alterado.base->id)->idProdComplementoItemIFood, "patch");
    EXPECT_TRUE(itemRepository->getById("novo-da-nuvem").has_value());
}

// With the central server as the authority a group it took is stored even when this device
// finds it broken, and the refusal is reported once, not again before it travels.
TEST_F(ProdComplementoServicesTest, WithTheCentralBaseOnABrokenGroupIsStoredAndReportedOnce) {
    BaseCentralizadaStore central;
    central.setAtivada(true);
    BaseCentralizadaState::setStore(&central);
    // The same empty group makes saveOrUpdate throw when the centralised base is off.
    const ProdComplementoDto vazio = service.saveOrUpdate(novoComplemento("Vazio", {}));
    BaseCentralizadaState::setStore(nullptr);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento WHERE nome = 'Vazio'"), 1);
    const QString log = logText();
    // Exactly one: a second check before sending would write the same sentence to the log again.
    EXPECT_EQ(log.count(QStringLiteral("O complemento 'Vazio' está sem itens.")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(vazio.base->id)) << log.toStdString();
}

// A limit counts as active only when greater than 1, so 0 and 1 are both off, while 1.5 is on.
// Each limit is judged alone: a minimum of 2 with a maximum of 1 shows just the minimum.
TEST(ProdComplementoStoreTest, LimitsShowOnlyAboveOne) {
    struct Case {
        double minimo, maximo;
        bool ativaMinimo, ativaMaximo;
    };
    for (const Case c : {Case{1, 1, false, false}, Case{2, 1, true, false}, Case{0, 3, false, true}, Case{1.5, 2, true, true}}) {
        // The constructor takes the maximum before the minimum, the reverse of the order in Case.
        ProdComplementoStore store(BaseStoreFields(), {}, "s1", {}, "Bordas", c.maximo, c.minimo);
        EXPECT_EQ(store.ativaLimiteMinimo(), c.ativaMinimo) << c.minimo;
        EXPECT_EQ(store.ativaLimiteMaximo(), c.ativaMaximo) << c.maximo;
    }
}

// Each field gets a value of its own, and the two times differ, so a field dropped or swapped on
// the way to the edit model or back would show.
TEST(ProdComplementoStoreTest, RecordsRoundTripThroughTheEditModels) {
    ProdComplementoDto grupo = novoComplemento("Massas", {"Fina", "Grossa"}, "s2", EnumTipoComplemento::massa);
    grupo.base->id = "g";
    grupo.base->dataHoraCriado = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    grupo.base->dataHoraUltimaAlteracao = QDateTime(QDate(2026, 3, 2), QTime(11, 0));
    grupo.limiteMinimo = 1;
    grupo.limiteMaximo = 2;
    grupo.idProdComplementoIFood = "ifood";
    // The second item is the one checked, so the items' order has to survive as well.
    grupo.itens[1].base->id = "i2";
    grupo.itens[1].idProdComplemento = "g";
    const auto store = ComplementoStoreFactory::fromDto(grupo);
    EXPECT_FALSE(store->selecionado());
    const ProdComplementoDto volta = store->toDto();
    EXPECT_EQ(volta.base, grupo.base);
    EXPECT_EQ(volta.nome, "Massas");
    EXPECT_EQ(volta.limiteMinimo, 1);
    EXPECT_EQ(volta.limiteMaximo, 2);
    EXPECT_EQ(volta.tipoComplemento, EnumTipoComplemento::massa);
    EXPECT_EQ(volta.idProdSubgrupo, "s2");
    EXPECT_EQ(volta.idProdComplementoIFood, "ifood");
    ASSERT_EQ(volta.itens.size(), 2);
    EXPECT_EQ(volta.itens[1].base->id, "i2");
    EXPECT_EQ(volta.itens[1].descricao, "Grossa");
    EXPECT_EQ(volta.itens[1].preco, 2.0);
    EXPECT_EQ(volta.itens[1].idProdComplemento, "g");

    // A record with nothing filled in still gives a usable edit model: the type falls back to
    // outro and an id is made.
    ProdComplementoDto semTipo;
    EXPECT_EQ(ComplementoStoreFactory::fromDto(semTipo)->tipoComplemento(), EnumTipoComplemento::outro);
    EXPECT_FALSE(ComplementoStoreFactory::fromDto(semTipo)->base.id.isEmpty()) << "a record without base gets an id";
    ProdComplementoStore novo(BaseStoreFields(), {}, "s1", {}, "Novo", 1, 1);
    EXPECT_EQ(novo.tipoComplemento(), EnumTipoComplemento::outro);
}

// Four calls to the group's setters give two signals, because setting the value already held is
// silent.
TEST(ProdComplementoStoreTest, SettersNotifyOnlyRealChangesAndAMissingPriceIsZero) {
    ProdComplementoItemStore item;
    EXPECT_EQ(item.toDto().preco, 0.0);
    int avisos = 0;
    QObject::connect(&item, &ProdComplementoItemStore::changed, [&] { ++avisos; });
    item.setPreco(3.5);
    item.setPreco(3.5);
    item.setDescricao("Bacon");
    // The first price and the description notify; the repeated 3.5 does not.
    EXPECT_EQ(avisos, 2);
    EXPECT_EQ(item.toDto().preco, 3.5);

    ProdComplementoStore grupo(BaseStoreFields(), {}, "s1", {}, "Bordas", 1, 1);
    int avisosGrupo = 0;
    QObject::connect(&grupo, &ProdComplementoStore::changed, [&] { ++avisosGrupo; });
    grupo.setSelecionado(true);
    grupo.setSelecionado(true);
    grupo.setTipoComplemento(EnumTipoComplemento::borda);
    grupo.setTipoComplemento(EnumTipoComplemento::borda);
    EXPECT_EQ(avisosGrupo, 2);
    EXPECT_TRUE(grupo.toString().contains("selecionado: true"));
}

}  // namespace prod_complemento_services_test
