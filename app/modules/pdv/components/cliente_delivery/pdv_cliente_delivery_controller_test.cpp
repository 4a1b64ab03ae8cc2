/*
 * Checks the pane's decisions without any widget, using real services over a test database. Each
 * test describes a sale with `snapshot()`, opens a controller on it with `painel()`, which also
 * runs `init()`, and compares the addresses as short texts made by `enderecos()`. Confirmations go
 * through the same three steps as in the pane, each feeding the next. The ids collected in `SetUp`
 * tie the snapshots to the stored rows.
 */
#include <gtest/gtest.h>

#include "app/modules/cidade/services/cidade_service.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/cliente/testdata/cliente_endereco_builder.h"
#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/testdata/app_database_test.h"

namespace pdv_cliente_delivery_controller_test {

// The customer pane's rules over a real database file: a city and a registered customer with
// two addresses whose names hold "principal".
class PainelClienteTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES ('sp', 3550308, 'São Paulo', 'SP')");
        ClienteDto ana;
        ana.nome = "Ana";
        ana.cpf = "529.982.247-25";
        ana.fone = "(11) 99988-7766";
        ana.clienteEnderecos << enderecoDeCliente("Principal", "Rua A", true)
                             << enderecoDeCliente("Principal antigo", "Rua B", false)
                             << enderecoDeCliente("Trabalho", "Av. C", false);
        ana = clientes->saveOrUpdate(ana);
        idAna = ana.base->id;
        // The ids are in the order the addresses were given: 0 is "Principal", 1 "Principal
        // antigo" and 2 "Trabalho".
        for (const ClienteEnderecoDto& e : ana.clienteEnderecos) idsEnderecos << e.base->id;
    }


    // An address as the sale holds it. Number, district and city have to agree with what
    // `enderecoDeCliente` stores, because `init()` compares addresses by content: otherwise "Rua
    // A" would be taken for a new address and the cases below would list one more.
    static std::shared_ptr<EnderecoStore> enderecoVenda(const QString& logradouro, bool comCidade = true) {
        auto e = std::make_shared<EnderecoStore>();
        e->setLogradouro(logradouro);
        e->setNumero("100");
        e->setBairro("Centro");
        if (comCidade) {
            auto cidade = std::make_shared<CidadeStore>();
            CidadeDto sp;
            // The same id as the city row inserted in `SetUp`, so that saving this address refers
            // to an existing city.
            sp.base = BaseDtoFields{"sp", {}, {}, {}};
            sp.descricao = "São Paulo";
            sp.siglaEstado = "SP";
            cidade->fromDto(sp);
            e->setCidade(cidade);
        }
        return e;
    }

    // A blank `idCliente` makes a typed customer, "Bruno"; any other id makes the registered
    // "Ana". A blank `idEndereco` leaves the selection to the pane.
    std::shared_ptr<VendaClienteStore> snapshot(const QString& idCliente, std::shared_ptr<EnderecoStore> endereco,
                                                const QString& idEndereco = {}) {
        return std::make_shared<VendaClienteStore>(idCliente, "", "", "", idCliente.isEmpty() ? "Bruno" : "Ana", idEndereco,
                                                   std::move(endereco), "11 3333-4444", "");
    }

    // The controller comes back already initialised. Both services are shared with the fixture, so
    // what it saves can be read from the same database.
    PdvClienteDeliveryController painel(std::shared_ptr<VendaClienteStore> cliente, bool modoNotaFiscal = false) {
        PdvClienteDeliveryController::Entrada e;
        e.cidadeService = cidades;
        e.clienteService = clientes;
        e.cliente = std::move(cliente);
        e.modoNotaFiscal = modoNotaFiscal;
        PdvClienteDeliveryController c(std::move(e));
        c.init();
        return c;
    }

    // One text per address: " *" marks the selected one and " (principal)" the main flag, which is
    // separate from the name. "Principal * (principal)" is thus an address named "Principal" that
    // is both.
    static QStringList enderecos(const PdvClienteDeliveryController& c) {
        QStringList linhas;
        for (const auto& e : c.cliente()->enderecosTodos())
            linhas << e->nome + (e->selecionado ? " *" : "") + (e->principal ? " (principal)" : "");
        return linhas;
    }

    std::shared_ptr<ClienteService> clientes = std::make_shared<ClienteService>();
    std::shared_ptr<CidadeService> cidades = std::make_shared<CidadeService>(std::make_shared<CidadeRepositoryLocal>());
    QString idAna;
    QStringList idsEnderecos;
};

// The snapshot has no customer id, so nothing is read from the database: the single address comes
// from the sale, and the switch stays off.
TEST_F(PainelClienteTest, ATypedCustomerOpensWithItsAddressAsPrincipalAndTheSwitchOff) {
    const PdvClienteDeliveryController c = painel(snapshot("", enderecoVenda("Rua Nova")));
    EXPECT_EQ(c.cliente()->nome(), "Bruno");
    EXPECT_EQ(enderecos(c), QStringList{"Principal * (principal)"});
    EXPECT_FALSE(c.salvarCliente());
}

TEST_F(PainelClienteTest, ARegisteredCustomersOtherAddressIsAddedNumberedAfterItsPrincipalOnes) {
    // The first two cases match a stored address by content and add nothing; the id, or failing
    // that the main flag, selects. The other two match none, and as two stored names already hold
    // "principal" the added one is number 3.
    const struct {
        const char* caso;
        std::shared_ptr<EnderecoStore> endereco;
        QString idEndereco;
        QStringList esperado;
    } casos[] = {
        {"an address of its own, by id", enderecoVenda("Av. C"), idsEnderecos[2],
         {"Principal (principal)", "Principal antigo", "Trabalho *"}},
        {"no id: the main one", enderecoVenda("Rua A"), "", {"Principal * (principal)", "Principal antigo", "Trabalho"}},
        {"another address", enderecoVenda("Rua do Sítio"), "",
         {"Principal (principal)", "Principal antigo", "Trabalho", "Principal (3) *"}},
        // Under the id of a stored address that now reads otherwise: both are listed, the new one
        // under an id of its own.
        {"another address under a stored id", enderecoVenda("Rua do Sítio"), idsEnderecos[1],
         {"Principal (principal)", "Principal antigo *", "Trabalho", "Principal (3) *"}},
    };
    for (const auto& caso : casos) {
        const PdvClienteDeliveryController c = painel(snapshot(idAna, caso.endereco, caso.idEndereco));
        EXPECT_EQ(enderecos(c), caso.esperado) << caso.caso;
        EXPECT_TRUE(c.salvarCliente()) << caso.caso;
        // New addresses have a blank id until they are saved, so blanks are left out and do not
        // count as repeated. `removeDuplicates` returns how many it removed: 0 means that all the
        // ids differ.
        QStringList ids;
        for (const auto& e : c.cliente()->enderecosTodos())
            if (!e->id().isEmpty()) ids << e->id();
        EXPECT_EQ(ids.removeDuplicates(), 0) << caso.caso << ": two addresses under one id";
    }
}

TEST_F(PainelClienteTest, ADeletedAddressStaysListedOnlyWhenItIsTheSalesOwn) {
    // Marks "Trabalho" as deleted in the table itself, so the customer is read with two addresses
    // from here on, and the positions used below are 0 and 1.
    db()->execute("UPDATE cliente_endereco SET data_hora_deletado = '2026-01-02T10:00:00.000' WHERE id_cliente_endereco = ?",
                  {idsEnderecos[2]});
    PdvClienteDeliveryController semEle = painel(snapshot(idAna, nullptr));
    semEle.removerEnderecosDeletados();
    EXPECT_EQ(semEle.cliente()->enderecosTodos().size(), 2);
    // The deleted one is read only when it is asked for: the pane reads live addresses.
    PdvClienteDeliveryController c = painel(snapshot(idAna, nullptr, idsEnderecos[0]));
    // Set by hand in the form's store, as a card would be. The sale's own address is the one at 0,
    // so the one at 1 may go.
    c.cliente()->enderecosTodos()[1]->deletado = true;
    c.removerEnderecosDeletados();
    EXPECT_EQ(enderecos(c), (QStringList{"Principal * (principal)"}));
    PdvClienteDeliveryController daVenda = painel(snapshot(idAna, nullptr, idsEnderecos[0]));
    // Now the deleted address is the very one the sale goes to, so it is kept and both remain.
    daVenda.cliente()->enderecosTodos()[0]->deletado = true;
    daVenda.removerEnderecosDeletados();
    EXPECT_EQ(daVenda.cliente()->enderecosTodos().size(), 2);
}

// Ana is registered and goes to "Trabalho", but with the switch off the confirmation blanks her
// id, stores nothing and still answers with the street.
TEST_F(PainelClienteTest, ConfirmingWithTheSwitchOffAnswersACustomerWithoutIdsButWithTheAddress) {
    PdvClienteDeliveryController c = painel(snapshot(idAna, nullptr, idsEnderecos[2]));
    c.setSalvarCliente(false);
    const std::shared_ptr<VendaClienteStore> resposta = c.resposta(c.gravar(c.registroParaConfirmar()));
    EXPECT_TRUE(resposta->idCliente.isEmpty());
    EXPECT_TRUE(resposta->idEnderecoSelecionado().isEmpty());
    ASSERT_TRUE(resposta->endereco());
    EXPECT_EQ(resposta->endereco()->logradouro(), "Av. C");
    // Only the customer from `SetUp` is there: confirming did not register another.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 1);

    // Without a customer in the fiscal mode the switch starts off; the answer has no id.
    PdvClienteDeliveryController nota = painel(nullptr, true);
    EXPECT_FALSE(nota.salvarCliente());
    nota.cliente()->setNome("Carlos");
    EXPECT_TRUE(nota.resposta(nota.gravar(nota.registroParaConfirmar()))->idCliente.isEmpty());
}

// Starts from a typed customer, whose switch is off, and turns it on as the operator would.
TEST_F(PainelClienteTest, ConfirmingWithTheSwitchOnRegistersTheCustomerAndAnswersItsNewAddress) {
    PdvClienteDeliveryController c = painel(snapshot("", enderecoVenda("Rua Nova")));
    c.setSalvarCliente(true);
    // One field takes either document; with a CNPJ in it the CPF column must stay null, as checked
    // below.
    c.cliente()->setCnpjOuCpf("12.345.678/0001-95");
    const std::shared_ptr<VendaClienteStore> resposta = c.resposta(c.gravar(c.registroParaConfirmar()));
    const QList<SqlRow> linhas = db()->rawQuery(
        "SELECT c.id_cliente, c.cnpj, c.cpf, e.id_cliente_endereco FROM cliente c JOIN cliente_endereco e "
        "ON e.id_cliente = c.id_cliente WHERE c.nome = 'Bruno'");
    // The join gives a row per address, so a single row means one customer registered with one
    // address.
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas.first().value("cnpj").toString(), "12.345.678/0001-95");
    EXPECT_TRUE(linhas.first().value("cpf").isNull());
    EXPECT_EQ(resposta->idCliente, linhas.first().value("id_cliente").toString());
    // The address had no id in the form. The answer can know it only by taking it from the saved
    // record, at the same position.
    EXPECT_EQ(resposta->idEnderecoSelecionado(), linhas.first().value("id_cliente_endereco").toString());
    ASSERT_TRUE(resposta->endereco() && resposta->endereco()->cidade());
    EXPECT_EQ(resposta->endereco()->cidade()->descricao, "São Paulo");
}

TEST_F(PainelClienteTest, APickedCustomerReplacesTheFormWithItsFirstAddressSelected) {
    PdvClienteDeliveryController c = painel(snapshot("", enderecoVenda("Rua Nova")));
    // Bruno and his typed address disappear together, because the whole customer is replaced and
    // not merged.
    c.substituirCliente(clientes->getById(idAna));
    c.selecionarPrimeiroEndereco();
    EXPECT_EQ(c.cliente()->nome(), "Ana");
    EXPECT_EQ(c.cliente()->cnpjOuCpf(), "529.982.247-25");
    EXPECT_EQ(enderecos(c), (QStringList{"Principal * (principal)", "Principal antigo", "Trabalho"}));
    // A search left without a choice keeps the customer and still selects the first address.
    c.cliente()->enderecosTodos()[0]->selecionado = false;
    c.substituirCliente(std::nullopt);
    c.selecionarPrimeiroEndereco();
    EXPECT_EQ(c.cliente()->nome(), "Ana");
    EXPECT_TRUE(c.cliente()->enderecosTodos()[0]->selecionado);
}

}  // namespace pdv_cliente_delivery_controller_test
