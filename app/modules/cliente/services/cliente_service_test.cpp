#include <gtest/gtest.h>

#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/cliente/testdata/cliente_endereco_builder.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace cliente_service_test {

// The customers of a real database file with the whole schema and its triggers: two cities,
// and customers the tests add through the service as the counter does.
class ClienteServiceTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('sp', 3550308, 'São Paulo', 'SP'), ('cps', 3509502, 'Campinas', 'SP')");
    }


    ClienteDto novo(const QString& nome, const QString& fone, QList<ClienteEnderecoDto> enderecos = {}) {
        ClienteDto c;
        c.nome = nome;
        c.fone = fone;
        c.clienteEnderecos = std::move(enderecos);
        return service.saveOrUpdate(c);
    }

    static QStringList nomes(const QList<ClienteDto>& clientes) {
        QStringList found;
        for (const ClienteDto& c : clientes) found << c.nome;
        return found;
    }

    ClienteService service;
};

TEST_F(ClienteServiceTest, ANewCustomerIsStoredWithItsAddressesAndReadBackWithTheirCities) {
    const ClienteDto salvo =
        novo("Ana", "(11) 99988-7766", {enderecoDeCliente("Casa", "Rua A", true, "sp"), enderecoDeCliente("Trabalho", "Av. B", false, "cps")});
    ASSERT_TRUE(salvo.base && !salvo.base->id.isEmpty() && salvo.base->dataHoraCriado.isValid());
    ASSERT_EQ(salvo.clienteEnderecos.size(), 2);
    EXPECT_FALSE(salvo.clienteEnderecos[0].base->id.isEmpty());

    const std::optional<ClienteDto> lido = service.getById(salvo.base->id);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->nome, "Ana");
    ASSERT_EQ(lido->clienteEnderecos.size(), 2);
    // The main address first; each with its city's name and state from the city table.
    EXPECT_EQ(lido->clienteEnderecos[0].nome, "Casa");
    EXPECT_TRUE(lido->clienteEnderecos[0].principal);
    EXPECT_EQ(lido->clienteEnderecos[0].endereco.cidade->descricao, "São Paulo");
    EXPECT_EQ(lido->clienteEnderecos[1].endereco.cidade->descricao, "Campinas");
    EXPECT_EQ(lido->clienteEnderecos[1].endereco.cidade->siglaEstado, "SP");
    EXPECT_EQ(lido->clienteEnderecos[1].idCliente, salvo.base->id);

    EXPECT_FALSE(service.getById("nenhum"));
    EXPECT_FALSE(service.getById(""));
}

TEST_F(ClienteServiceTest, AnUpdateAddsChangesAndSoftDeletesAddressesInOneGo) {
    ClienteDto cliente = novo("Bruno", "11 3333-4444", {enderecoDeCliente("Casa", "Rua A", true, "sp"), enderecoDeCliente("Sítio", "Estrada", false, "cps")});
    cliente.nome = "Bruno Lima";
    cliente.clienteEnderecos[0].endereco.logradouro = "Rua A, fundos";
    cliente.clienteEnderecos[1].base->dataHoraDeletado = QDateTime::currentDateTime();
    cliente.clienteEnderecos << enderecoDeCliente("Loja", "Rua C", false, "sp");
    service.saveOrUpdate(cliente);

    const std::optional<ClienteDto> vivo = service.getById(cliente.base->id);
    ASSERT_TRUE(vivo);
    EXPECT_EQ(vivo->nome, "Bruno Lima");
    ASSERT_EQ(vivo->clienteEnderecos.size(), 2);
    EXPECT_EQ(vivo->clienteEnderecos[0].endereco.logradouro, "Rua A, fundos");
    EXPECT_EQ(vivo->clienteEnderecos[1].nome, "Loja");
    // The deleted address stays as a deleted row, read only when deleted records are asked.
    EXPECT_EQ(service.getById(cliente.base->id, true)->clienteEnderecos.size(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 1);
}

TEST_F(ClienteServiceTest, AnAddressWithoutCityIsRefusedAndNothingOfTheCustomerIsWritten) {
    ClienteDto c;
    c.nome = "Carla";
    c.clienteEnderecos << enderecoDeCliente("Casa", "Rua A", false, "sp");
    c.clienteEnderecos[0].endereco.cidade.reset();
    EXPECT_THROW(service.saveOrUpdate(c), AppException);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco"), 0);
}

TEST_F(ClienteServiceTest, ThePhoneSearchMatchesDigitsWhateverTheMask) {
    novo("Daniel", "(11) 99988-7766");
    novo("Beatriz", "1199988 1234");
    novo("Elisa", "(21) 3456-7890");
    novo("Sem telefone", "");
    ClienteDto apagado = novo("Apagado", "11999880000");
    apagado.base->dataHoraDeletado = QDateTime::currentDateTime();
    service.saveOrUpdate(apagado);

    struct Caso {
        const char* texto;
        QStringList esperados;
    };
    const QList<Caso> casos{
        {"9988", {"Beatriz", "Daniel"}},  // by name, the deleted one left out
        {"(11) 99988", {"Beatriz", "Daniel"}},
        {"3456-78", {"Elisa"}},
        {"5555", {}},
        {"   ", {}},
        {"abc", {}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(nomes(service.getByTelefone(caso.texto)), caso.esperados) << caso.texto;
}

TEST_F(ClienteServiceTest, ThePhoneSearchStopsAtTwoHundredCustomers) {
    for (int i = 0; i < 205; ++i)
        db()->execute("INSERT INTO cliente (id_cliente, nome, fone) VALUES (?, ?, ?)",
                      {QString("c%1").arg(i), QString("Cliente %1").arg(i, 3, 10, QChar('0')), "(11) 90000-0000"});
    const QList<ClienteDto> achados = service.getByTelefone("900");
    ASSERT_EQ(achados.size(), 200);
    EXPECT_EQ(achados.first().nome, "Cliente 000");
}

}  // namespace cliente_service_test
