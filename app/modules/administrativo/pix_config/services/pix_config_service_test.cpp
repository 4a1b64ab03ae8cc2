/*
 * Tests the PIX settings from the service down to the database row: which records are refused,
 * what is stored, and when the online catalogue blocks a change. The database tests share one
 * service and a record builder, and several read the table directly to see what was really
 * written. The last test needs no database and checks the key types' validators and input masks.
 */
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_conta_digital/testdata/pix_settings_database_test.h"
#include "app/modules/administrativo/pix_config/stores/pix_config_store.h"
#include "testing/app_exception_message.h"

namespace pix_config_service_test {

class PixConfigServiceTest : public PixSettingsDatabaseTest {
protected:
    // Gives a record switched on for the counter only, with a key already filled in, so that the
    // holder and city passed in decide whether it is accepted. The key type stays the one a new
    // store starts with, CPF/CNPJ.
    static PixConfigDto noCaixa(const QString& titular, const QString& cidade) {
        PixConfigDto config = PixConfigStore().toDto();
        config.caixaHabilitado = true;
        config.chavePix = QStringLiteral("12.345.678/0001-95");
        config.titularConta = titular;
        config.cidade = cidade;
        return config;
    }

    // Built with its defaults and so without a sync service: saves here rely on the centralised
    // base being inactive.
    PixConfigService service;
};

TEST_F(PixConfigServiceTest, SwitchedOnForAChannelTheKeyHolderAndCityAreRequiredWithinTheCodesLimits) {
    const QString vinteCinco(25, QLatin1Char('N'));
    const QString quinze(15, QLatin1Char('C'));
    // The valid record comes first, so a row already exists when the others are refused and the
    // checks after the loop can tell that none of them replaced it.
    const struct {
        const char* caso;
        PixConfigDto config;
        const char* mensagem;
    } casos[] = {
        {"limits exactly", noCaixa(vinteCinco, quinze), ""},
        {"holder of 26", noCaixa(vinteCinco + QLatin1Char('N'), quinze),
         "O nome do titular da conta deve ter no máximo 25 caracteres."},
        {"city of 16", noCaixa(vinteCinco, quinze + QLatin1Char('C')),
         "O nome da cidade do titular da conta deve ter no máximo 15 caracteres."},
        {"no holder", noCaixa(QString(), quinze), "Informe o titular da conta."},
        {"no city", noCaixa(vinteCinco, QStringLiteral("")), "Informe a cidade do titular da conta."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // An empty expected message stands for a save that went through without an AppException.
        EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(c.config); }), QString::fromUtf8(c.mensagem));
    }
    // Holder and city are blank here as well, so getting the key's message proves the order of the
    // checks. Only the catalogue is switched on, which shows that either switch is enough to
    // require the fields.
    PixConfigDto semChave = noCaixa(QString(), QString());
    semChave.caixaHabilitado = false;
    semChave.catalogoHabilitado = true;
    semChave.chavePix = QString();
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(semChave); }), QStringLiteral("Informe a chave pix."))
        << "the key comes first, and the catalogue switch needs it too";

    ASSERT_TRUE(service.get());
    EXPECT_EQ(service.get()->titularConta, vinteCinco) << "only the record within its limits was stored";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM config_pix")), 1);
}

TEST_F(PixConfigServiceTest, SwitchedOffAnythingIsKeptAndTheStoreWritesItsTypeAndDescriptionAsTheQrCodeNeeds) {
    PixConfigStore store;
    // Two kinds of accent mark are mixed in: the one before "ência" is a different character from
    // the two stand-alone acutes, after "cia" and at the end, and only those two are dropped.
    store.setDescricao(QStringLiteral("Obrigado pela preferˊência´ – volte sempre´"));
    // Forty characters are well over the limit of 25, but with both switches off validate()
    // returns before it measures anything.
    store.setTitular(QString(40, QLatin1Char('x')));
    const PixConfigDto salva = service.saveOrUpdate(store.toDto());
    EXPECT_EQ(salva.tipoChave, EnumTipoChave::cpfOuCnpj) << "no type is a CPF/CNPJ key";

    // The row is read directly, because going through the DTO would hide how a blank key or a
    // switch is stored.
    const SqlRow row = db()->rawQuery(QStringLiteral("SELECT * FROM config_pix")).first();
    EXPECT_EQ(row.value(QStringLiteral("tipo_chave")).toInt(), 0);
    EXPECT_EQ(row.value(QStringLiteral("descricao")).toString(), QStringLiteral("Obrigado pela preferˊência – volte sempre"))
        << "only the stand-alone acute accent goes; accented letters and other signs stay";
    // A key that was never set is stored as NULL, not as empty text.
    EXPECT_TRUE(row.value(QStringLiteral("chave_pix")).isNull());
    // Flags are stored as 0 or 1, so a sum of 0 means that both are off.
    EXPECT_EQ(row.value(QStringLiteral("caixa_habilitado")).toInt() + row.value(QStringLiteral("catalogo_habilitado")).toInt(), 0);

    // Read back into a store and saved again: the same row, now with a phone key.
    std::shared_ptr<PixConfigStore> editada = PixConfigStoreFactory::fromDto(*service.get());
    // The id survives the trip through row, DTO and store, which ties the second save to the
    // existing row; the count below stays at 1.
    EXPECT_EQ(editada->base.id, store.base.id);
    editada->setTipoChave(EnumTipoChave::telefone);
    editada->setChavePix(QStringLiteral("(11) 98765-4321"));
    std::shared_ptr<PixConfigStore> copia = editada->clone();
    // Only the copy is changed, so a clone sharing its data with the original would fail the next
    // check.
    copia->setChavePix(QStringLiteral("outra"));
    EXPECT_EQ(editada->chavePix(), QStringLiteral("(11) 98765-4321")) << "a clone is independent";
    service.saveOrUpdate(editada->toDto());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM config_pix")), 1);
    EXPECT_EQ(service.get()->tipoChave, EnumTipoChave::telefone);
    EXPECT_EQ(service.get()->chavePix, QStringLiteral("(11) 98765-4321")) << "the key is kept with its mask";
}

TEST_F(PixConfigServiceTest, ARowWhoseKeyTypeNamesNoTypeCannotBeRead) {
    // Written with plain SQL because the service saves only values of the enum. The two columns
    // named are the ones an insert cannot leave out.
    db()->execute(QStringLiteral("INSERT INTO config_pix (id_config_pix, tipo_chave) VALUES ('p', 9)"));
    EXPECT_FALSE(appExceptionMessage([&] { service.get(); }).isEmpty());
}

TEST_F(PixConfigServiceTest, TheEnabledCatalogueKeepsAWayToPay) {
    PixConfigDto pix = noCaixa(QStringLiteral("Mercado Boa Vista"), QStringLiteral("Sao Paulo"));
    pix.catalogoHabilitado = true;
    // PIX is stored before the catalogue is enabled, so the starting point is an enabled catalogue
    // whose one way to pay is the static PIX.
    service.saveOrUpdate(pix);
    catalogoHabilitado(QStringLiteral("[]"));

    pix = *service.get();
    // The counter switch stays on: PIX remains in use there, but that does not count as a way to
    // pay in the catalogue.
    pix.catalogoHabilitado = false;
    const QString recusa = QStringLiteral("É necessário configurar no mínimo uma forma de pagamento para o Catálogo Online.");
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(pix); }), recusa) << "PIX was the catalogue's only way to pay";
    EXPECT_TRUE(service.get()->catalogoHabilitado) << "nothing was written";

    // The digital account paying the catalogue's cards is a way to pay.
    db()->execute(QStringLiteral("INSERT INTO config_conta_digital (id_config_conta_digital, habilitado, token, "
                                 "catalogo_formas_pagamento, entregador_formas_pagamento, caixa_formas_pagamento, "
                                 "autoatendimento_formas_pagamento) VALUES ('c', 1, 't', '[0]', '[]', '[]', '[]')"));
    // The very record refused above is now accepted, since the account is enabled and its
    // catalogue list has an entry.
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(pix); }), QString());

    // So are the ways to pay on delivery, and a disabled catalogue asks for nothing.
    db()->execute(QStringLiteral("UPDATE config_conta_digital SET habilitado = 0"));
    // The account was switched off just before, so the delivery list is the only way to pay left
    // and has to carry this save alone.
    db()->execute(QStringLiteral("UPDATE config_catalogo SET formas_pagamento_entrega_retirada = '[1]'"));
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(pix); }), QString());
    // Now no way to pay remains at all, so the save passes only because the catalogue itself is
    // disabled.
    db()->execute(QStringLiteral("UPDATE config_catalogo SET formas_pagamento_entrega_retirada = '[]', catalogo_habilitado = 0"));
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(pix); }), QString());
}

TEST(EnumTipoChaveHelperTest, EachKeyTypeHasItsMaskAndCheck) {
    // The flag obrigatorio decides only whether blank text is refused. 123.456.789-00 fails on its
    // check digits, which for 123456789 are 09, and caixa@loja fails for want of a dot in the
    // domain. A free key accepts any text except blanks alone.
    const struct {
        EnumTipoChave tipo;
        const char* texto;
        bool obrigatorio;
        const char* mensagem;
    } casos[] = {
        {EnumTipoChave::cpfOuCnpj, "", true, "Campo obrigatório"},
        {EnumTipoChave::cpfOuCnpj, "", false, ""},
        {EnumTipoChave::cpfOuCnpj, "12.345.678/0001-95", true, ""},
        {EnumTipoChave::cpfOuCnpj, "123.456.789-00", true, "CPF/CNPJ inválido"},
        {EnumTipoChave::telefone, "(11) 98765-4321", true, ""},
        {EnumTipoChave::telefone, "1234", true, "Telefone inválido"},
        {EnumTipoChave::email, "caixa@loja", true, "E-mail inválido"},
        {EnumTipoChave::email, "caixa@loja.com.br", true, ""},
        {EnumTipoChave::outro, "qualquer coisa", true, ""},
        {EnumTipoChave::outro, "   ", true, "Campo obrigatório"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // A null answer means that the text is accepted; it is compared as an empty message.
        const QString mensagem = EnumTipoChaveHelper::validator(c.tipo, c.obrigatorio).validate(QString::fromUtf8(c.texto));
        EXPECT_EQ(mensagem.isNull() ? QString() : mensagem, QString::fromUtf8(c.mensagem));
    }
    EXPECT_TRUE(EnumTipoChaveHelper::inputFormatter(EnumTipoChave::cpfOuCnpj, QString()));
    EXPECT_TRUE(EnumTipoChaveHelper::inputFormatter(EnumTipoChave::telefone, QString()));
    // E-mail and free keys have no mask, so the helper answers null for them and a caller has to
    // allow for that.
    EXPECT_FALSE(EnumTipoChaveHelper::inputFormatter(EnumTipoChave::email, QString()));
    EXPECT_FALSE(EnumTipoChaveHelper::inputFormatter(EnumTipoChave::outro, QString()));
}

}  // namespace pix_config_service_test
