/*
 * Takes one store through holding a sale without an id, then a delivery sale, then a reset,
 * checking the derived flags at each stage. The steps share the same store, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/pdv/submodules/venda/stores/ultima_venda_store.h"

namespace {

TEST(UltimaVendaStoreTest, HeldSaleAndReset) {
    UltimaVendaStore ultima;
    EXPECT_FALSE(ultima.temVenda());
    auto semId = std::make_shared<VendaStore>(VendaStore::Campos{.base = BaseStoreFields(QStringLiteral(""))});
    ultima.setVenda(semId);
    EXPECT_FALSE(ultima.temVenda());

    // No base is given, so the next expectation relies on a default base that already carries an
    // id.
    ultima.setVenda(std::make_shared<VendaStore>(VendaStore::Campos{.tipoVenda = EnumTipoVenda::delivery}));
    EXPECT_TRUE(ultima.temVenda());
    EXPECT_TRUE(ultima.isDelivery());
    ultima.contasPagarReceber.append(ContaPagarReceberDto());
    ultima.setAnimation(true);
    ultima.setLoader(true);

    // Created after the earlier setters, so the count covers just the call that sets flag and
    // message.
    QSignalSpy spy(&ultima, &ObservableStore::changed);
    ultima.setFinalizadaComPendencia(true, QStringLiteral("NFC-e não vinculada"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(ultima.finalizadaComPendencia());
    EXPECT_EQ(ultima.mensagemFinalizadaComPendencia(), QStringLiteral("NFC-e não vinculada"));

    ultima.reset();
    EXPECT_FALSE(ultima.temVenda());
    EXPECT_FALSE(ultima.isDelivery());
    EXPECT_TRUE(ultima.contasPagarReceber.isEmpty());
    EXPECT_FALSE(ultima.animation() || ultima.loader() || ultima.finalizadaComPendencia());
    EXPECT_TRUE(ultima.mensagemFinalizadaComPendencia().isNull());
}

}  // namespace
