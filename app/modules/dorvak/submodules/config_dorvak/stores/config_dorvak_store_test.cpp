/*
 * Follows one store from blank, through edits, to a record, a second store and a clone. Each step
 * checks that values survive the conversion and that the clone's edits stay its own.
 */
#include "app/modules/dorvak/submodules/config_dorvak/stores/config_dorvak_store.h"

#include <gtest/gtest.h>

namespace {

TEST(ConfigDorvakStoreTest, TheScreensEditsBecomeTheRecordAndACloneIsApart) {
    const std::shared_ptr<ConfigDorvakStore> novo = ConfigDorvakStoreFactory::newStore();
    EXPECT_FALSE(novo->base.id.isEmpty()) << "a new record is saved under the id the screen holds";
    const ConfigDorvakDto vazio = novo->toDto();
    EXPECT_FALSE(vazio.habilitado);
    EXPECT_EQ(vazio.token, std::nullopt);
    EXPECT_EQ(vazio.idDispositivoPolling, ConfigDorvakDto().idDispositivoPolling) << "the default device until one is named";

    int avisos = 0;
    // Four setter calls follow but three notices are expected: the second `setHabilitado(true)`
    // changes nothing, so it raises none.
    QObject::connect(novo.get(), &ObservableStore::changed, [&] { ++avisos; });
    novo->setHabilitado(true);
    novo->setHabilitado(true);
    novo->setToken(QStringLiteral("tok"));
    novo->setIdDispositivoPolling(QStringLiteral("este"));
    EXPECT_EQ(avisos, 3);

    const std::shared_ptr<ConfigDorvakStore> copia = ConfigDorvakStoreFactory::fromDto(novo->toDto());
    EXPECT_EQ(copia->base.id, novo->base.id);
    EXPECT_TRUE(copia->habilitado());
    EXPECT_EQ(copia->token(), "tok");
    EXPECT_EQ(copia->idDispositivoPolling(), "este");

    const std::shared_ptr<ConfigDorvakStore> clone = copia->clone();
    clone->setToken(std::nullopt);
    EXPECT_EQ(copia->token(), "tok");
    // Only the token was changed on the clone, so the base fields must still be equal.
    EXPECT_EQ(clone->base, copia->base);
    EXPECT_EQ(clone->toDto().idDispositivoPolling, "este");
}

}  // namespace
