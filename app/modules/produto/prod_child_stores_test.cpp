/*
 * Checks the stores for platform prices, barcodes, stock adjustments, photos and selection rows on
 * their own, without database or screen. Most tests fill a store from a record, change it, and
 * compare what toDto() gives back. What they mainly pin down is where a deletion time lives, what
 * a clone shares with its original, and when a change counts or is notified.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/produto/submodules/prod_ajuste_estoque/stores/prod_ajuste_estoque_store.h"
#include "app/modules/produto/submodules/prod_cod_barras/stores/prod_cod_barras_store.h"
#include "app/modules/produto/submodules/prod_foto/stores/prod_foto_store.h"
#include "app/modules/produto/submodules/prod_preco_plataforma/stores/prod_preco_plataforma_store.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace prod_child_stores_test {

TEST(ProdPrecoPlataformaStoreTest, FlagsReadThePlatformOfALivePriceAndClonesShareTheBase) {
    ProdPrecoPlataformaDto record;
    record.base = BaseDtoFields{QString(), QDateTime::currentDateTime(), {}, {}};
    record.plataformaVenda = EnumPlataformaVenda::iFood;
    record.precoVenda = 7.5;
    record.idProduto = "p";
    auto store = ProdPrecoPlataformaStoreFactory::fromDto(record);
    EXPECT_EQ(store->base()->id.size(), 36);  // a record without id gets a fresh one
    // Having a price of 7.5 is not enough to turn this flag on.
    EXPECT_FALSE(store->usarPrecoDiferente());
    EXPECT_TRUE(store->isIFood());
    EXPECT_FALSE(store->isCatalogo() || store->isMenuDigital());

    // A clone has its own price but not its own base: 9 set on the copy leaves 7.5 in the
    // original, while marking the copy as deleted also turns off the original's platform flag.
    auto copia = store->clone();
    copia->setPrecoVenda(9);
    EXPECT_DOUBLE_EQ(store->precoVenda(), 7.5);
    copia->base()->dataHoraDeletado = QDateTime::currentDateTime();
    EXPECT_FALSE(store->isIFood());  // the deletion shows in both: the base is shared
    const ProdPrecoPlataformaDto dto = copia->toDto();
    EXPECT_DOUBLE_EQ(dto.precoVenda, 9);
    EXPECT_EQ(dto.base->id, store->base()->id);
}

TEST(ProdCodBarrasStoreTest, DeletionTimeGoesIntoTheRecordAndEqualWritesNotifyNobody) {
    ProdCodBarrasStore store;
    EXPECT_EQ(store.base.id.size(), 36);
    QSignalSpy spy(&store, &ObservableStore::changed);
    // The first write changes the code and notifies; the second brings the same value and stays
    // silent, so two calls give one signal.
    store.setCodigoBarra("789");
    store.setCodigoBarra("789");
    EXPECT_EQ(spy.count(), 1);

    ProdCodBarrasDto record("111", "prod");
    record.base = BaseDtoFields{"id-1", QDateTime::currentDateTime(), QDateTime::currentDateTime(), {}};
    spy.clear();
    store.fromDto(record);
    EXPECT_EQ(spy.count(), 1);  // one action, one notification
    // Clears the time in `base` only. toDto() must still return the record's time, so the value
    // that counts is the one the store took over in fromDto(), not the one in `base`.
    store.base.dataHoraDeletado = QDateTime();
    const ProdCodBarrasDto dto = store.toDto();
    EXPECT_EQ(dto.base->id, "id-1");
    EXPECT_EQ(dto.base->dataHoraDeletado, record.base->dataHoraDeletado);
    EXPECT_EQ(dto.codigoBarra, "111");
    EXPECT_EQ(dto.idProduto, "prod");
}

TEST(ProdAjusteEstoqueStoreTest, RoundTripKeepsEveryField) {
    ProdAjusteEstoqueDto record;
    record.base = BaseDtoFields{"a", QDateTime::currentDateTime(), {}, {}};
    record.idProduto = "p";
    record.idDispositivo = "d";
    // A negative fraction, so a store that dropped the sign or rounded to whole units would fail.
    record.qtdAjuste = -2.5;
    record.idEntrada = "e";
    ProdAjusteEstoqueStore store;
    EXPECT_DOUBLE_EQ(store.qtdAjuste(), 0);
    EXPECT_TRUE(store.idProduto().isEmpty());
    store.fromDto(record);
    const ProdAjusteEstoqueDto dto = store.toDto();
    EXPECT_EQ(dto.base, record.base);
    EXPECT_EQ(dto.idProduto, "p");
    EXPECT_EQ(dto.idDispositivo, "d");
    EXPECT_DOUBLE_EQ(dto.qtdAjuste, -2.5);
    EXPECT_EQ(dto.idEntrada, "e");
}

TEST(ProdFotoStoreTest, DeletedPhotoCarriesItsTimeAndRecordsWithoutBytesAreRefused) {
    ProdFotoDto record;
    record.base = BaseDtoFields{"f", QDateTime::currentDateTime(), {}, {}};
    record.idProduto = "p";
    record.principal = true;
    record.foto = "png";
    auto store = ProdFotoStoreFactory::fromDto(record);
    EXPECT_TRUE(store->dataHoraDeletado().isNull());
    EXPECT_FALSE(store->setPrincipal(false));
    // Deleting only stamps a time, readable through the store and its base alike, and the photo
    // can still be turned into a record that carries it.
    store->deletar();
    EXPECT_FALSE(store->base()->dataHoraDeletado.isNull());
    const ProdFotoDto dto = store->toDto();
    EXPECT_EQ(dto.base->dataHoraDeletado, store->dataHoraDeletado());
    EXPECT_FALSE(dto.principal);
    // Only the empty content is refused: the three bytes "png" were accepted above though they are
    // no image.
    record.foto = QByteArray();
    EXPECT_THROW(ProdFotoStoreFactory::fromDto(record), AppException);
}

}  // namespace prod_child_stores_test

#include "app/modules/produto/stores/produto_selecionar_store.h"

namespace prod_child_stores_test {

TEST(ProdutoSelecionarStoreTest, ModifiedComparesWithTheInitialTickOnly) {
    ProdutoSelecionarStore novo(ProdutoDto::novo(), true, false);
    EXPECT_TRUE(novo.modificado());
    novo.setSelecionado(false);
    EXPECT_FALSE(novo.modificado());
    // Ticking and unticking again ends where it began, so the store compares current and opening
    // ticks and does not remember that something was touched.
    novo.setSelecionado(true);
    novo.setSelecionado(false);
    EXPECT_FALSE(novo.modificado());
    // The line break and the four trailing spaces are part of the expected text.
    EXPECT_EQ(novo.toString(), "selecionado: false\n    ");
}

}  // namespace prod_child_stores_test
