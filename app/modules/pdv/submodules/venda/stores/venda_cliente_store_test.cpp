/*
 * Checks the customer snapshot from its two sources, a sale record and a registered customer, and
 * the notices it sends when edited. Two helpers build the addresses, so a test varies just the
 * street, id, main flag and deletion mark. The last test narrows one customer step by step, so its
 * later checks depend on the changes made before them.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Only the street varies between addresses, so the tests tell by it which one was copied; the city
// is filled in to show that nested data survives too.
EnderecoDto enderecoDe(const QString& rua) {
    EnderecoDto endereco;
    endereco.logradouro = rua;
    endereco.numero = QStringLiteral("10");
    CidadeDto cidade;
    cidade.codigoCidade = 3550308;
    cidade.descricao = QStringLiteral("São Paulo");
    cidade.siglaEstado = QStringLiteral("SP");
    endereco.cidade = cidade;
    return endereco;
}

ClienteEnderecoDto enderecoCliente(const QString& id, const QString& rua, bool principal, bool deletado) {
    ClienteEnderecoDto endereco;
    // The second date is the deletion mark: a real date makes the address deleted, a null one
    // leaves it live.
    endereco.base = BaseDtoFields{id, QDateTime(), deletado ? QDateTime(QDate(2026, 1, 1), QTime(8, 0)) : QDateTime(),
                                  QDateTime()};
    endereco.endereco = enderecoDe(rua);
    endereco.principal = principal;
    endereco.nome = QStringLiteral("Casa");
    return endereco;
}

TEST(VendaClienteStoreTest, RecordAndStoreCarryEveryFieldBothWays) {
    EXPECT_EQ(VendaClienteStoreFactory::fromDto(std::nullopt), nullptr);

    // A record without an address must come back without one, not with an empty address.
    VendaClienteDto semEndereco;
    semEndereco.nomeCliente = QStringLiteral("Ana");
    const auto loja = VendaClienteStoreFactory::fromDto(semEndereco);
    ASSERT_NE(loja, nullptr);
    EXPECT_EQ(loja->endereco(), nullptr);
    EXPECT_FALSE(loja->toDto().endereco);

    // The values go in by position and are nearly all strings, so a reordered field would still
    // compile; distinct values let the comparisons below catch a swap.
    VendaClienteDto completo{QStringLiteral("c1"), QStringLiteral("12345678909"), QStringLiteral("11222333000181"),
                             QStringLiteral("IE"), QStringLiteral("Bia"), enderecoDe(QStringLiteral("Rua A")),
                             QStringLiteral("11999"), QStringLiteral("bia@x.com"), QStringLiteral("end-2")};
    const VendaClienteDto volta = VendaClienteStoreFactory::fromDto(completo)->toDto();
    EXPECT_EQ(volta.idCliente, completo.idCliente);
    EXPECT_EQ(volta.cpfCliente, completo.cpfCliente);
    EXPECT_EQ(volta.cnpjCliente, completo.cnpjCliente);
    EXPECT_EQ(volta.inscricaoEstadualCliente, completo.inscricaoEstadualCliente);
    EXPECT_EQ(volta.nomeCliente, completo.nomeCliente);
    EXPECT_EQ(volta.foneCliente, completo.foneCliente);
    EXPECT_EQ(volta.emailCliente, completo.emailCliente);
    EXPECT_EQ(volta.idClienteEndereco, QStringLiteral("end-2"));
    // Stops the test here when the address or city is missing, since the next lines dereference
    // both.
    ASSERT_TRUE(volta.endereco && volta.endereco->cidade);
    EXPECT_EQ(volta.endereco->logradouro, QStringLiteral("Rua A"));
    EXPECT_EQ(volta.endereco->cidade->codigoCidade, 3550308);
}

TEST(VendaClienteStoreTest, CpfCnpjPrefersANonEmptyCpf) {
    struct Case {
        QString cpf;
        QString cnpj;
        QString esperado;
        bool isCpf;
    };
    // The second and third rows cover an empty and a null CPF, which must both give way to the
    // CNPJ; the last has neither.
    const Case cases[] = {
        {QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("123"), true},
        {QStringLiteral(""), QStringLiteral("456"), QStringLiteral("456"), false},
        {QString(), QStringLiteral("456"), QStringLiteral("456"), false},
        {QString(), QString(), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cnpj.toStdString());
        VendaClienteStore loja(QString(), c.cpf, c.cnpj, QString(), QStringLiteral("X"), QString(), nullptr, QString(),
                               QString());
        EXPECT_EQ(loja.cpfCnpj(), c.esperado);
        // Qt treats null and empty strings as equal, so the comparison above cannot tell them
        // apart; this one shows that a missing CNPJ stays null.
        EXPECT_EQ(loja.cpfCnpj().isNull(), c.esperado.isNull());
        EXPECT_EQ(loja.toDto().isCpfOrCnpj(), c.isCpf);
    }
}

// Both fields really change here, so two separate notices would show up as a count of 2.
TEST(VendaClienteStoreTest, SettingTheAddressAndItsIdNotifiesOnce) {
    VendaClienteStore loja(QString(), QString(), QString(), QString(), QStringLiteral("Ana"), QString(), nullptr,
                           QString(), QString());
    QSignalSpy spy(&loja, &ObservableStore::changed);
    loja.setEndereco(std::make_shared<EnderecoStore>(), QStringLiteral("end-1"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(loja.idEnderecoSelecionado(), QStringLiteral("end-1"));
    // The name is already this one: setting an equal value sends no notice, so the count stays at
    // 1.
    loja.setNome(QStringLiteral("Ana"));
    EXPECT_EQ(spy.count(), 1);
}

TEST(VendaClienteStoreTest, RegisteredCustomerSnapshotChoosesTheAddress) {
    ClienteDto cliente;
    cliente.base = BaseDtoFields{QStringLiteral("cli"), QDateTime(), QDateTime(), QDateTime()};
    cliente.nome = QStringLiteral("Carla");
    cliente.cpf = QStringLiteral("123");
    // The snapshot has no field for this value; it is set to show that a customer may hold more
    // than the sale takes.
    cliente.rg = QStringLiteral("RG não vai");
    // The deleted main address comes first on purpose: a search that looked at the main flag alone
    // would stop at e1 instead of reaching e3.
    cliente.clienteEnderecos = {
        enderecoCliente(QStringLiteral("e1"), QStringLiteral("Principal apagada"), true, true),
        enderecoCliente(QStringLiteral("e2"), QStringLiteral("Outra apagada"), false, true),
        enderecoCliente(QStringLiteral("e3"), QStringLiteral("Principal viva"), true, false),
    };
    struct Case {
        QString idEndereco;
        QString idEscolhido;
        QString rua;
    };
    // An unknown id and a null id both fall back to the live main address.
    const Case cases[] = {
        {QStringLiteral("e2"), QStringLiteral("e2"), QStringLiteral("Outra apagada")},  // asked for: taken even deleted
        {QStringLiteral("nenhum"), QStringLiteral("e3"), QStringLiteral("Principal viva")},
        {QString(), QStringLiteral("e3"), QStringLiteral("Principal viva")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idEndereco.toStdString());
        const auto loja = VendaClienteStoreFactory::fromClienteDto(cliente, c.idEndereco);
        EXPECT_EQ(loja->idCliente, QStringLiteral("cli"));
        EXPECT_EQ(loja->nome(), QStringLiteral("Carla"));
        EXPECT_EQ(loja->idEnderecoSelecionado(), c.idEscolhido);
        // The street below is read through this pointer, so a missing address must end the test.
        ASSERT_NE(loja->endereco(), nullptr);
        EXPECT_EQ(loja->endereco()->logradouro(), c.rua);
        ASSERT_NE(loja->endereco()->cidade(), nullptr);
        EXPECT_EQ(loja->endereco()->cidade()->descricao, QStringLiteral("São Paulo"));
    }

    // With e3 gone, e1 is main but deleted and e2 is neither main nor live, so the fallback finds
    // nothing.
    cliente.clienteEnderecos.removeLast();  // only deleted addresses left
    const auto semEndereco = VendaClienteStoreFactory::fromClienteDto(cliente, QStringLiteral("nenhum"));
    EXPECT_EQ(semEndereco->endereco(), nullptr);
    EXPECT_TRUE(semEndereco->idEnderecoSelecionado().isNull());

    // The name is checked before any address is looked at, so the remaining addresses play no part
    // in the exception.
    cliente.nome = QString();
    EXPECT_THROW(VendaClienteStoreFactory::fromClienteDto(cliente, QString()), AppException);
}

}  // namespace
