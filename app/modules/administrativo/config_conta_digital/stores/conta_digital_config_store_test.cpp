/*
 * Checks how the digital-account settings behave as an editable store, as a record and as a
 * database row. The plain tests tick payment ways in a store and read the PIX flags it derives,
 * comparing them with those of the record built from the same values. The fixture tests send a
 * record through the service into a test database, then read it back both as raw columns and
 * through the service. That shows the stored numbers apart from how they are interpreted. Raw SQL
 * is used where a row must hold values the enums lack.
 */
#include "app/modules/administrativo/config_conta_digital/stores/conta_digital_config_store.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/testdata/pix_settings_database_test.h"
#include "testing/app_exception_message.h"

namespace conta_digital_config_store_test {

// The kiosk settings (the store) and the dashboard, the kiosk's payment and the counter (the
// record) must agree on whether the kiosk takes PIX, or a kiosk saved with PIX as its only
// way to pay would be refused where it opens.
TEST(ContaDigitalConfigStoreTest, TheRecordAndTheStoreAgreeOnTheKiosksPix) {
    // The kiosk takes PIX when PIX PDV is on and its own list holds pix; both are needed. The
    // second row has the account disabled and still expects true, so the account flag plays no
    // part. The third row has pix ticked but PIX PDV off, and expects false.
    const struct {
        bool contaHabilitada;
        bool pixPdv;
        QList<EnumFormaPagamento> formasAutoatendimento;
        bool esperado;
    } casos[] = {
        {true, true, {EnumFormaPagamento::pix}, true},
        {false, true, {EnumFormaPagamento::cartaoCredito, EnumFormaPagamento::pix}, true},
        {true, false, {EnumFormaPagamento::pix}, false},
        {true, true, {EnumFormaPagamento::cartaoCredito}, false},
        {true, true, {}, false},
    };
    for (const auto& c : casos) {
        // Names the failing row by its inputs: the second one reads "falsetrue2", the two flags
        // and then the size of the list.
        SCOPED_TRACE(::testing::Message() << c.contaHabilitada << c.pixPdv << c.formasAutoatendimento.size());
        ContaDigitalConfigDto dto;
        dto.habilitado = c.contaHabilitada;
        dto.habilitadoPixPdv = c.pixPdv;
        dto.autoatendimentoFormasPagamento = c.formasAutoatendimento;
        EXPECT_EQ(dto.pixHabilitadoAutoatendimento(), c.esperado);
        // Goes through the factory, so it also covers the copying of the flag and the list from
        // the record into the store.
        EXPECT_EQ(ContaDigitalConfigStoreFactory::fromDto(dto)->pixAutoatendimentoHabilitado(), c.esperado);
    }
    // With no saved record the factory still gives a usable store, and its kiosk takes no PIX.
    EXPECT_FALSE(ContaDigitalConfigStoreFactory::fromDto(std::nullopt)->pixAutoatendimentoHabilitado());
}

TEST(ContaDigitalConfigStoreTest, TheCounterSideFlagsFollowPixPdvWhileTheListsStayAsTicked) {
    const std::shared_ptr<ContaDigitalConfigStore> store = ContaDigitalConfigStoreFactory::novo();
    EXPECT_EQ(store->chavePix(), QStringLiteral(""));
    // QString compares a null string equal to an empty one, so the line above would pass for both;
    // isNull is what tells them apart.
    EXPECT_FALSE(store->chavePix().isNull()) << "an empty key, not an absent one";
    EXPECT_FALSE(store->token().isNull());
    EXPECT_EQ(store->tipoChave(), EnumTipoChave::cpfOuCnpj);
    EXPECT_FALSE(store->tipoTitular());
    // The setter returns the type it settled on: no choice falls back to CPF/CNPJ rather than
    // leaving the key without a type.
    EXPECT_EQ(store->setTipoChave(std::nullopt), EnumTipoChave::cpfOuCnpj);

    // Pix is ticked in the three lists while PIX PDV is still off, to separate what a list holds
    // from what its flag answers.
    store->habilitarFormaPagamentoCaixa(true);
    store->habilitarFormaPagamentoAutoatendimento(true);
    store->habilitarFormaPagamentoRovix(true);
    store->habilitarFormaPagamentoRovix(false);
    // The second untick finds the list already empty, and must leave it so.
    store->habilitarFormaPagamentoRovix(false);
    EXPECT_TRUE(store->entregadorFormasPagamento().isEmpty()) << "taking out what is not there changes nothing";
    store->habilitarFormaPagamentoRovix(true);
    // The lists hold pix by now, yet the flags stay false until PIX PDV is turned on.
    EXPECT_FALSE(store->pixCaixaHabilitado() || store->pixAutoatendimentoHabilitado() || store->pixHabilitadoRovix());
    store->setHabilitadoPixPdv(true);
    EXPECT_TRUE(store->pixCaixaHabilitado() && store->pixAutoatendimentoHabilitado() && store->pixHabilitadoRovix());
    EXPECT_FALSE(store->pixHabilitado()) << "the catalogue's flags depend on the account, not on PIX PDV";
    store->setHabilitadoPixPdv(false);
    EXPECT_FALSE(store->pixCaixaHabilitado() || store->pixAutoatendimentoHabilitado() || store->pixHabilitadoRovix());
    // Turning PIX PDV off changed the answers only. The ticks survive, so turning it on again
    // brings back the earlier choice.
    EXPECT_EQ(store->caixaFormasPagamento(), QList<EnumFormaPagamento>{EnumFormaPagamento::pix});

    // The clone is edited in both directions, one list shrinking and another growing, so a list
    // shared with the source would show in either check. The base must still compare equal in
    // both.
    const std::shared_ptr<ContaDigitalConfigStore> copia = store->clone();
    copia->habilitarFormaPagamentoCaixa(false);
    copia->habilitarFormaPagamentoCatalogo(true, EnumCatalogoFormaPagamento::pix);
    EXPECT_EQ(store->caixaFormasPagamento().size(), 1) << "a clone's lists are its own";
    EXPECT_TRUE(store->catalogoFormasPagamento().isEmpty());
    EXPECT_EQ(copia->base, store->base);
}

// Gives the tests two views of the same data: the service, with its checks and conversions, and
// the bare row.
class ContaDigitalConfigRepositoryTest : public PixSettingsDatabaseTest {
protected:
    // Takes the first row without looking whether there is one, so call it only after something
    // was saved.
    SqlRow linha() { return db()->rawQuery(QStringLiteral("SELECT * FROM config_conta_digital")).first(); }
    ContaDigitalConfigService service;
};

TEST_F(ContaDigitalConfigRepositoryTest, TheListsAreStoredAsArraysOfTheirNumbersInTheOrderTicked) {
    EXPECT_FALSE(service.get()) << "a fresh database has no row";
    const std::shared_ptr<ContaDigitalConfigStore> store = ContaDigitalConfigStoreFactory::novo();
    store->setHabilitado(true);
    store->setToken(QStringLiteral("tok"));
    store->setHabilitadoPixPdv(true);
    store->habilitarFormaPagamentoCaixa(true);
    store->habilitarFormaPagamentoRovix(true);
    // Ticked in this order, cartao and then pix, which the row below must show as "[0,2]".
    store->habilitarFormaPagamentoCatalogo(true, EnumCatalogoFormaPagamento::cartao);
    store->habilitarFormaPagamentoCatalogo(true, EnumCatalogoFormaPagamento::pix);
    store->setTipoTitular(EnumPixPdvTitular::outro);
    store->setCpfTitular(QStringLiteral("12345678909"));
    store->setTipoChave(EnumTipoChave::email);
    service.saveOrUpdate(store->toDto());

    const SqlRow row = linha();
    // The same way to pay has a different number in each enum: pix is 3 at the counter and 2 in
    // the catalogue. These numbers are what saved rows hold, so renumbering an enum would change
    // the meaning of existing data.
    EXPECT_EQ(row.value(QStringLiteral("caixa_formas_pagamento")).toString(), QStringLiteral("[3]"));
    EXPECT_EQ(row.value(QStringLiteral("entregador_formas_pagamento")).toString(), QStringLiteral("[0]"));
    EXPECT_EQ(row.value(QStringLiteral("catalogo_formas_pagamento")).toString(), QStringLiteral("[0,2]"));
    // A list with no ticks is written as an empty array and not as NULL, which would read here as
    // an empty text.
    EXPECT_EQ(row.value(QStringLiteral("autoatendimento_formas_pagamento")).toString(), QStringLiteral("[]"));
    EXPECT_EQ(row.value(QStringLiteral("tipo_titular")).toInt(), 1);
    EXPECT_EQ(row.value(QStringLiteral("tipo_chave")).toInt(), 2);

    // Reading back through the service covers the opposite conversion, from numbers to enum
    // values, which the raw row cannot show.
    const ContaDigitalConfigDto lida = *service.get();
    const ContaDigitalConfigDto esperada = store->toDto();
    EXPECT_EQ(lida.catalogoFormasPagamento, esperada.catalogoFormasPagamento);
    EXPECT_EQ(lida.entregadorFormasPagamento, esperada.entregadorFormasPagamento);
    EXPECT_EQ(lida.caixaFormasPagamento, esperada.caixaFormasPagamento);
    EXPECT_EQ(lida.tipoTitular, esperada.tipoTitular);
    EXPECT_EQ(lida.cpfTitular, esperada.cpfTitular);
    EXPECT_EQ(lida.tipoChave, EnumTipoChave::email);
    // The flags are worked out from the record just read, so they also prove that PIX PDV itself
    // was stored.
    EXPECT_TRUE(lida.pixHabilitadoCaixa() && lida.pixHabilitadoRovix());
}

// The four lists follow two policies. The counter and the kiosk skip a number they do not know and
// keep the rest, while the catalogue and the driver app fail the whole read.
TEST_F(ContaDigitalConfigRepositoryTest, UnknownNumbersAreDroppedAtTheCounterAndRefusedInTheCatalogue) {
    // Written in SQL because the enums have no value for 42 or for key type 8. The columns left
    // out take whatever the table gives them by default.
    db()->execute(QStringLiteral("INSERT INTO config_conta_digital (id_config_conta_digital, token, tipo_chave, tipo_titular, "
                                 "catalogo_formas_pagamento, entregador_formas_pagamento, caixa_formas_pagamento, "
                                 "autoatendimento_formas_pagamento) VALUES ('c', '', 8, NULL, '[]', '[]', '[42, 3]', '[42]')"));
    const ContaDigitalConfigDto lida = *service.get();
    // From "[42, 3]" the 42 is skipped and the 3 remains as pix; the kiosk's "[42]" ends up empty
    // without an error.
    EXPECT_EQ(lida.caixaFormasPagamento, QList<EnumFormaPagamento>{EnumFormaPagamento::pix});
    EXPECT_TRUE(lida.autoatendimentoFormasPagamento.isEmpty());
    EXPECT_EQ(lida.tipoChave, EnumTipoChave::cpfOuCnpj) << "a key type no type has reads as CPF/CNPJ";
    EXPECT_FALSE(lida.tipoTitular);

    for (const char* coluna : {"catalogo_formas_pagamento", "entregador_formas_pagamento"}) {
        SCOPED_TRACE(coluna);
        // Both columns are emptied on each pass, or the "[9]" left in the catalogue by the first
        // pass would make the second one fail for the wrong reason.
        db()->execute(QStringLiteral("UPDATE config_conta_digital SET catalogo_formas_pagamento = '[]', "
                                     "entregador_formas_pagamento = '[]'"));
        // The column name is put into the text because SQL can bind values to placeholders but not
        // names.
        db()->execute(QStringLiteral("UPDATE config_conta_digital SET %1 = '[9]'").arg(QString::fromLatin1(coluna)));
        EXPECT_EQ(appExceptionMessage([&] { service.get(); }), QStringLiteral("Forma de pagamento inválida."));
    }
}

TEST_F(ContaDigitalConfigRepositoryTest, AnEnabledAccountNeedsAToken) {
    ContaDigitalConfigDto config = ContaDigitalConfigStoreFactory::novo()->toDto();
    config.habilitado = true;
    // Spaces alone count as no token when the account is enabled.
    config.token = QStringLiteral("   ");
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(config); }), QStringLiteral("Código de autorização não informado"));
    // The refusal comes before the write: the table is still without a row.
    EXPECT_FALSE(service.get());
    config.habilitado = false;
    // An empty message means no exception was thrown. The same blank token is accepted once the
    // account is disabled.
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(config); }), QString());
    EXPECT_EQ(linha().value(QStringLiteral("token")).toString(), QStringLiteral("   ")) << "kept as it came";
}

}  // namespace conta_digital_config_store_test
