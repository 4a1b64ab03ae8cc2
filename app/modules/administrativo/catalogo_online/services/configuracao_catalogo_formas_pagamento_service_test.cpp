/*
 * Checks the payable-catalogue rule through the three services that enforce it, and then the
 * repository query the rule starts from. Each case writes a known state straight through the
 * repositories, tries a save through a service and notes whether it was refused. The three
 * services share one rule object and get no sync service, so the outcome depends on the local rows
 * and the settings being saved. Because an accepted save changes those rows, the state has to be
 * written again before a check that relies on it.
 */
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_formas_pagamento_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/exceptions/catalogo_formas_pagamento_exception.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/testdata/app_database_test.h"

namespace configuracao_catalogo_formas_pagamento_service_test {

using Formas = QList<EnumCatalogoFormaPagamento>;

// The catalogue is payable while any of its three sources offers a way: its own delivery and
// pickup list, the static PIX key, the digital account. Each of the three settings saves judges
// the state it would leave, with the stored other two.
class FormasPagamentoCatalogoTest : public AppDatabaseTest {
protected:
    // Replaces the whole stored state with one row per setting. It saves through the repositories
    // and not the services, because several cases need a state the payment rule would refuse, such
    // as a catalogue that is on with no way to pay.
    void armazenar(bool catalogoLigado, const Formas& lista, bool pixOferecido, bool contaLigada, const Formas& daConta) {
        // All four tables are emptied first, since the rows use fixed ids and nothing from the
        // previous case may remain.
        db()->execute(QStringLiteral("DELETE FROM config_catalogo_horario_atendimento"));
        db()->execute(QStringLiteral("DELETE FROM config_catalogo"));
        db()->execute(QStringLiteral("DELETE FROM config_pix"));
        db()->execute(QStringLiteral("DELETE FROM config_conta_digital"));
        ConfiguracaoCatalogoDto armazenado = catalogo(catalogoLigado, lista);
        ConfiguracaoCatalogoRepositoryLocal().save(armazenado, false);
        PixConfigDto pix;
        pix.base = BaseDtoFields{QStringLiteral("pix-1"), {}, {}, {}};
        pix.catalogoHabilitado = pixOferecido;
        pix.tipoChave = EnumTipoChave::email;
        pix.chavePix = QStringLiteral("loja@exemplo.com.br");
        pix.titularConta = QStringLiteral("Loja Exemplo");
        pix.cidade = QStringLiteral("Recife");
        PixConfigRepositoryLocal().save(pix, false);
        ContaDigitalConfigDto conta;
        conta.base = BaseDtoFields{QStringLiteral("conta-1"), {}, {}, {}};
        conta.habilitado = contaLigada;
        conta.token = QStringLiteral("token-da-conta");
        // The methods are stored even when the account is off, which lets a case show that the
        // list of a disabled account does not count.
        conta.catalogoFormasPagamento = daConta;
        ContaDigitalConfigRepositoryLocal().save(conta, false);
    }
    static ConfiguracaoCatalogoDto catalogo(bool ligado, const Formas& lista) {
        ConfiguracaoCatalogoDto c;
        c.base = BaseDtoFields{QStringLiteral("cfg-1"), {}, {}, {}};
        c.habilitado = ligado;
        c.subdominio = QStringLiteral("minhaloja");
        c.corPrimariaLightMode = c.corPrimariaDarkMode = QStringLiteral("ffff5252");
        c.formasPagamentoEntregaRetirada = lista;
        return c;
    }
    // The stored catalogue as a settings page would save it.
    ConfiguracaoCatalogoDto salvo(bool ligado, const Formas& lista) const {
        // Starting from the stored record keeps its sub-domain and identity, so only the switch
        // and the payment list can differ. The dereference needs armazenar to have run before.
        ConfiguracaoCatalogoDto c = *catalogos.get();
        c.habilitado = ligado;
        c.formasPagamentoEntregaRetirada = lista;
        return c;
    }
    // True only for the payment refusal, whose message is checked as well. Any other exception
    // passes through and fails the test, so an unrelated error cannot be mistaken for a refusal.
    static bool recusa(const std::function<void()>& salvar) {
        try {
            salvar();
        } catch (const CatalogoFormasPagamentoException& e) {
            EXPECT_EQ(e.message(), CatalogoFormasPagamentoException::kMensagem);
            return true;
        }
        return false;
    }

    std::shared_ptr<ConfiguracaoCatalogoFormasPagamentoService> formas = std::make_shared<ConfiguracaoCatalogoFormasPagamentoService>();
    // No platform API is supplied, so sub-domain checks and publication make no requests in these
    // tests.
    ConfiguracaoCatalogoService catalogos{std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(), nullptr, {.formasPagamento = formas}};
    PixConfigService pixes{std::make_shared<PixConfigRepositoryLocal>(), nullptr, formas};
    ContaDigitalConfigService contas{std::make_shared<ContaDigitalConfigRepositoryLocal>(), nullptr, nullptr, formas};
};

TEST_F(FormasPagamentoCatalogoTest, TheCatalogueIsRefusedOnlyWhenNoSourceWouldOfferAWay) {
    const Formas nenhuma;
    const Formas dinheiro{EnumCatalogoFormaPagamento::dinheiro};
    const Formas pix{EnumCatalogoFormaPagamento::pix};
    // Every row is tried with three saves. In "PIX only", saving the catalogue passes because PIX
    // is stored as offered, switching PIX off is refused because nothing would remain, and
    // switching the account off passes because PIX still stands. With the catalogue off, none of
    // the three is refused.
    const struct {
        const char* nome;
        bool catalogoLigado;
        Formas lista;
        bool pixOferecido, contaLigada;
        Formas daConta;
        // Each caller's save, with the stored state otherwise: the catalogue saved as stored;
        // PIX offered or not; the account on with its list or off.
        bool recusaCatalogo, recusaPixDesligado, recusaContaDesligada;
    } casos[] = {
        {"everything empty, catalogue on", true, nenhuma, false, false, nenhuma, true, true, true},
        {"its own list", true, dinheiro, false, false, nenhuma, false, false, false},
        {"PIX only", true, nenhuma, true, false, nenhuma, false, true, false},
        {"account only", true, nenhuma, false, true, pix, false, false, true},
        {"account on without methods", true, nenhuma, false, true, nenhuma, true, true, true},
        {"account off with methods", true, nenhuma, false, false, pix, true, true, true},
        {"catalogue off, nothing anywhere", false, nenhuma, false, false, nenhuma, false, false, false},
    };
    for (const auto& caso : casos) {
        armazenar(caso.catalogoLigado, caso.lista, caso.pixOferecido, caso.contaLigada, caso.daConta);
        // This saves the catalogue just as it is stored, so the state is still the case's own when
        // the PIX save follows.
        EXPECT_EQ(recusa([&] { catalogos.saveOrUpdate(salvo(caso.catalogoLigado, caso.lista)); }), caso.recusaCatalogo)
            << caso.nome;
        PixConfigDto semPix = *pixes.get();
        semPix.catalogoHabilitado = false;
        EXPECT_EQ(recusa([&] { pixes.saveOrUpdate(semPix); }), caso.recusaPixDesligado) << caso.nome;
        // An accepted PIX save has left its own row behind, so the case's state is restored before
        // the account is judged.
        armazenar(caso.catalogoLigado, caso.lista, caso.pixOferecido, caso.contaLigada, caso.daConta);
        ContaDigitalConfigDto semConta = *contas.get();
        semConta.habilitado = false;
        EXPECT_EQ(recusa([&] { contas.saveOrUpdate(semConta); }), caso.recusaContaDesligada) << caso.nome;
    }
    // Offering PIX makes the empty catalogue payable, from the PIX settings' own save.
    armazenar(true, nenhuma, false, false, nenhuma);
    // The order matters: the PIX save is accepted on the strength of the setting it carries, and
    // the catalogue save after it passes because PIX is by then stored as offered.
    PixConfigDto comPix = *pixes.get();
    comPix.catalogoHabilitado = true;
    EXPECT_FALSE(recusa([&] { pixes.saveOrUpdate(comPix); }));
    EXPECT_FALSE(recusa([&] { catalogos.saveOrUpdate(salvo(true, nenhuma)); }));
}

// The stored sources, live rows only: the catalogue's own list counts only while it is on.
TEST_F(FormasPagamentoCatalogoTest, TheStoredSourcesAreReadFromLiveRows) {
    // All three sources hold methods, but the catalogue is off. Its card entry must not be read,
    // while PIX and the account are reported regardless of the catalogue's switch.
    armazenar(false, {EnumCatalogoFormaPagamento::cartao}, true, true,
              {EnumCatalogoFormaPagamento::cartao, EnumCatalogoFormaPagamento::pix});
    ConfiguracaoCatalogoFormasPagamentoDto lidas = ConfiguracaoCatalogoRepositoryLocal().getConfigCatalogoFormasPagamento();
    EXPECT_FALSE(lidas.catalogoOnlineHabilitado);
    EXPECT_TRUE(lidas.formasPagamentoCatalogo.isEmpty());
    EXPECT_EQ(lidas.formasPagamentoPix, Formas{EnumCatalogoFormaPagamento::pix});
    EXPECT_EQ(lidas.formasPagamentoContaDigital, (Formas{EnumCatalogoFormaPagamento::cartao, EnumCatalogoFormaPagamento::pix}));

    // Only the switch changes, and the card entry stored earlier now appears, so the list was kept
    // in the row and merely left out of the reading.
    db()->execute(QStringLiteral("UPDATE config_catalogo SET catalogo_habilitado = 1"));
    // One source is marked as deleted and the other is removed outright; both must read as an
    // empty list.
    db()->execute(QStringLiteral("UPDATE config_pix SET data_hora_deletado = '2026-01-01T00:00:00.000'"));
    db()->execute(QStringLiteral("DELETE FROM config_conta_digital"));
    lidas = ConfiguracaoCatalogoRepositoryLocal().getConfigCatalogoFormasPagamento();
    EXPECT_TRUE(lidas.catalogoOnlineHabilitado);
    EXPECT_EQ(lidas.formasPagamentoCatalogo, Formas{EnumCatalogoFormaPagamento::cartao});
    EXPECT_TRUE(lidas.formasPagamentoPix.isEmpty()) << "a deleted PIX row offers nothing";
    EXPECT_TRUE(lidas.formasPagamentoContaDigital.isEmpty());
}

}  // namespace configuracao_catalogo_formas_pagamento_service_test
