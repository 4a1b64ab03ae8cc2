/*
 * Loads a record through the factory, compares what toDto returns, then loads a changed record
 * twice while counting the changed signal.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/stores/rovix_store.h"

namespace rovix_store_test {

// A store made from a record gives the same record back, and taking a record notifies once.
TEST(RovixStoreTest, ARecordGoesInAndComesBackWholeAndTakingItNotifiesOnce) {
    RovixDto record;
    // The two dates differ, so a mix-up between creation and last change would show.
    record.base = BaseDtoFields{QStringLiteral("r1"), QDateTime(QDate(2026, 3, 1), QTime(9, 0)), {}, QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    record.idDispositivoPolling = QStringLiteral("dev-2");
    record.apiKeyGoogleMaps = QStringLiteral("chave");
    // Both switches are true because a new store starts with false: a value lost on the way would
    // be noticed.
    record.rovixHabilitado = true;
    record.enviarLinkHabilitado = true;

    const std::shared_ptr<RovixStore> store = RovixFactory::fromDto(record);
    const RovixDto volta = store->toDto();
    // Stops the test here when base is empty, since the next lines dereference it.
    ASSERT_TRUE(volta.base);
    EXPECT_EQ(volta.base->id, QStringLiteral("r1"));
    EXPECT_EQ(volta.base->dataHoraCriado, record.base->dataHoraCriado);
    EXPECT_EQ(volta.base->dataHoraUltimaAlteracao, record.base->dataHoraUltimaAlteracao);
    EXPECT_EQ(volta.idDispositivoPolling, QStringLiteral("dev-2"));
    EXPECT_EQ(volta.apiKeyGoogleMaps, QStringLiteral("chave"));
    EXPECT_TRUE(volta.rovixHabilitado);
    EXPECT_TRUE(volta.enviarLinkHabilitado);

    // Attached after the first load, so the count starts at zero.
    QSignalSpy mudancas(store.get(), &ObservableStore::changed);
    RovixDto desligado = record;
    desligado.rovixHabilitado = false;
    desligado.enviarLinkHabilitado = false;
    store->fromDto(desligado);
    EXPECT_EQ(mudancas.count(), 1);
    // The base is replaced again here too, yet the count stays at 1.
    store->fromDto(desligado);
    EXPECT_EQ(mudancas.count(), 1) << "the same values notify nobody";
    EXPECT_FALSE(store->rovixHabilitado());
}

}  // namespace rovix_store_test
