/*
 * Runs the customer service against a real database, so its own rules, the repository's validation
 * and the table's triggers are tested together. The fixture seeds two cities and holds a service
 * without a cloud exchange; tests write through it, or by plain SQL for rows it would not produce,
 * then check returned records, exception messages and row counts. The centralised base is switched
 * in two places: its table, for the triggers, and the process state, for the service. Where the
 * cloud must answer, a second service is built over the same database with a fake that records
 * what it was sent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/cliente/stores/cliente_store.h"
#include "app/modules/cliente/testdata/cliente_endereco_builder.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/app_exception_message.h"

namespace cliente_service_test {

// The customers of a real database file with the whole schema and its triggers: two cities,
// and customers the tests add through the service as the counter does.
class ClienteServiceTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        // The base set-up comes first because this insert goes to its database. The ids 'sp' and
        // 'cps' are the ones the tests hand to the address builder as its last argument.
        db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('sp', 3550308, 'São Paulo', 'SP'), ('cps', 3509502, 'Campinas', 'SP')");
    }

    // The state the triggers and the service read: the table's row and the service's store.
    void setBaseCentralizada(bool ativada) {
        // Deleting first lets a test call this again and again, as the duplicate cases do, and
        // still leaves exactly one row.
        db()->execute("DELETE FROM base_centralizada");
        db()->execute("INSERT INTO base_centralizada (id_base_centralizada, ativada) VALUES ('b', ?)", {ativada ? 1 : 0});
        central.setAtivada(ativada);
    }

    // Builds the record in memory only, without base fields; `saveOrUpdate` takes such a record
    // for a new one.
    static ClienteDto registro(const QString& nome, const QString& cpf = {}, const QString& cnpj = {},
                               const QString& ie = {}) {
        ClienteDto c;
        c.nome = nome;
        c.cpf = cpf;
        c.cnpj = cnpj;
        c.inscricaoEstadual = ie;
        return c;
    }

    // Saves at once and answers the stored record, whose ids the tests go on using. It writes
    // through the fixture's service, so it has to be called while the centralised base is off.
    ClienteDto novo(const QString& nome, const QString& fone, QList<ClienteEnderecoDto> enderecos = {}) {
        ClienteDto c;
        c.nome = nome;
        c.fone = fone;
        c.clienteEnderecos = std::move(enderecos);
        return service.saveOrUpdate(c);
    }

    // Keeps the order of the answer, so a comparison checks the sorting as well as who was found.
    static QStringList nomes(const QList<ClienteDto>& clientes) {
        QStringList found;
        for (const ClienteDto& c : clientes) found << c.nome;
        return found;
    }

    BaseCentralizadaDeTeste central;
    // Built with the defaults, so it has no sync service: with the centralised base on, its writes
    // are refused.
    ClienteService service;
};

TEST_F(ClienteServiceTest, ANewCustomerIsStoredWithItsAddressesAndReadBackWithTheirCities) {
    const ClienteDto salvo =
        novo("Ana", "(11) 99988-7766", {enderecoDeCliente("Casa", "Rua A", true, "sp"), enderecoDeCliente("Trabalho", "Av. B", false, "cps")});
    // The id is given by `saveOrUpdate` before the write; the creation time is not set there and
    // has to come back from the write it calls.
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
    // The test hands the builder no customer id, so the link between address and customer has to
    // be there after the save.
    EXPECT_EQ(lido->clienteEnderecos[1].idCliente, salvo.base->id);

    // Both answer nothing, by different ways: the unknown id is looked up, while the empty one
    // returns before the repository is asked.
    EXPECT_FALSE(service.getById("nenhum"));
    EXPECT_FALSE(service.getById(""));
}

TEST_F(ClienteServiceTest, AnUpdateAddsChangesAndSoftDeletesAddressesInOneGo) {
    ClienteDto cliente = novo("Bruno", "11 3333-4444", {enderecoDeCliente("Casa", "Rua A", true, "sp"), enderecoDeCliente("Sítio", "Estrada", false, "cps")});
    cliente.nome = "Bruno Lima";
    // One save carries three kinds of change: address 0 is edited, address 1 is marked as deleted
    // and a third is appended.
    cliente.clienteEnderecos[0].endereco.logradouro = "Rua A, fundos";
    // An address is removed by giving it a deletion time and leaving it in the list, so that the
    // save has a row to mark.
    cliente.clienteEnderecos[1].base->dataHoraDeletado = QDateTime::currentDateTime();
    cliente.clienteEnderecos << enderecoDeCliente("Loja", "Rua C", false, "sp");
    service.saveOrUpdate(cliente);

    const std::optional<ClienteDto> vivo = service.getById(cliente.base->id);
    ASSERT_TRUE(vivo);
    EXPECT_EQ(vivo->nome, "Bruno Lima");
    // "Casa" and "Loja" are live and "Sítio" is not: three addresses went into the save, two come
    // out of the default read.
    ASSERT_EQ(vivo->clienteEnderecos.size(), 2);
    EXPECT_EQ(vivo->clienteEnderecos[0].endereco.logradouro, "Rua A, fundos");
    EXPECT_EQ(vivo->clienteEnderecos[1].nome, "Loja");
    // The deleted address stays as a deleted row, read only when deleted records are asked.
    EXPECT_EQ(service.getById(cliente.base->id, true)->clienteEnderecos.size(), 3);
    // The record carries an id that is already stored, and `saveOrUpdate` does not take such a
    // record for new, so the row is changed and none is added.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 1);
}

TEST_F(ClienteServiceTest, AnAddressWithoutCityIsRefusedByItsNameAndNothingOfTheCustomerIsWritten) {
    ClienteDto c;
    c.nome = "Carla";
    // The blanks around the second name matter: the message must quote it trimmed. The first
    // address is valid, so checking each address just before writing it would leave rows behind.
    c.clienteEnderecos << enderecoDeCliente("Casa", "Rua A", true, "sp") << enderecoDeCliente(" Principal ", "Rua B", false, "sp");
    c.clienteEnderecos[1].endereco.cidade.reset();
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(c); }), "Informe a cidade do endereço \"Principal\".");
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco"), 0);

    // Nor on an update: the stored customer keeps its one address.
    c.clienteEnderecos.removeLast();
    // Without the faulty address the same record is accepted, which gives the refused update below
    // a stored customer to leave alone.
    ClienteDto salvo = service.saveOrUpdate(c);
    salvo.nome = "Carla Souza";
    salvo.clienteEnderecos << enderecoDeCliente("Principal", "Rua B", false, "sp");
    salvo.clienteEnderecos.last().endereco.cidade.reset();
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(salvo); }), "Informe a cidade do endereço \"Principal\".");
    // The new name travelled in the refused save, so reading "Carla" shows that the customer's own
    // row was not written either.
    EXPECT_EQ(service.getById(salvo.base->id)->nome, "Carla");
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco"), 1);
}

TEST_F(ClienteServiceTest, TheRecordsOwnRulesComeBeforeAnyWrite) {
    // An empty `erro` means that the save must succeed: `appExceptionMessage` answers an empty
    // text when nothing is thrown.
    struct Caso {
        ClienteDto cliente;
        QString erro;
    };
    // This record and the next both have an identity card and differ in their document. The one
    // with a CNPJ is refused for the card, the one with a CPF is stored with it.
    ClienteDto juridicaComRg = registro("Loja", {}, "12.345.678/0001-95");
    juridicaComRg.rg = "1234567";
    ClienteDto fisicaComRg = registro("Pessoa", "529.982.247-25");
    fisicaComRg.rg = "1234567";
    const QList<Caso> casos{
        {registro(""), "Informe o nome do cliente."},
        {registro("   "), "Informe o nome do cliente."},
        {juridicaComRg, "Pessoa jurídica não pode possuir RG."},
        {fisicaComRg, ""},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(caso.cliente); }), caso.erro) << caso.cliente.nome.toStdString();
    // Of the four cases only the person with a CPF and an identity card passes, hence one row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 1);
}

// The duplicate triggers: name and CPF, name and CNPJ (names trimmed, case kept), and the
// state registration alone; an insert passes them while the centralised base is on, an update
// never does.
TEST_F(ClienteServiceTest, DuplicatesAreRefusedByTheTriggersAsTheOperatorReadsThem) {
    const QString cpfDuplicado = "Já existe um cliente cadastrado com este nome e CPF.";
    const QString cnpjDuplicado = "Já existe um cliente cadastrado com este nome e CNPJ.";
    const QString ieDuplicada = "Já existe um cliente cadastrado com essa Inscrição Estadual.";
    // Each of these three is the stored half of one duplicate rule: name with CPF, name with CNPJ,
    // and state registration alone.
    service.saveOrUpdate(registro("Maria", "529.982.247-25"));
    service.saveOrUpdate(registro("Loja", {}, "12.345.678/0001-95"));
    service.saveOrUpdate(registro("Inscrita", {}, {}, "123"));
    struct Caso {
        const char* descricao;
        ClienteDto cliente;
        bool ativada;
        QString erro;
    };
    // The order counts, because a case that passes leaves its row behind for the next ones. "
    // Maria " is trimmed to "Maria" and refused, while "maria" differs in case and is stored. "
    // 123 " is trimmed to the stored "123" and refused, while two blank registrations do not clash
    // with each other.
    const QList<Caso> casos{
        {"a second Maria without document", registro("Maria"), false, ""},
        {"same name and CPF", registro("Maria", "529.982.247-25"), false, cpfDuplicado},
        {"the name with blanks around it", registro("  Maria ", "529.982.247-25"), false, cpfDuplicado},
        {"the name in lower case", registro("maria", "529.982.247-25"), false, ""},
        {"the CPF under another name", registro("Joana", "529.982.247-25"), false, ""},
        {"same name and CNPJ", registro("Loja", {}, "12.345.678/0001-95"), false, cnpjDuplicado},
        {"the state registration with blanks", registro("Outra", {}, {}, " 123 "), false, ieDuplicada},
        {"a blank state registration", registro("Branca", {}, {}, "   "), false, ""},
        {"a second blank one", registro("Branca 2", {}, {}, " "), false, ""},
        {"a duplicate while the central base is on", registro("Maria", "529.982.247-25"), true, ""},
    };
    for (const Caso& caso : casos) {
        setBaseCentralizada(caso.ativada);
        // The write-through is not what is tested here: the device's own file is.
        EXPECT_EQ(appExceptionMessage([&] {
                      ClienteDto c = caso.cliente;
                      // `saveOrUpdate` is bypassed here, and with it the step that gives a new
                      // record its base fields, so the case supplies them itself.
                      c.base = BaseDtoFields{};
                      ClienteRepositoryLocal().save(c, caso.ativada);
                  }),
                  caso.erro)
            << caso.descricao;
    }
    setBaseCentralizada(true);
    // Several stored customers share this CPF by now. The search answers the first by name, and
    // "Joana" sorts before "Maria" and "maria".
    ClienteDto joana = service.getByCpfCnpj("529.982.247-25").value();
    ASSERT_EQ(joana.nome, "Joana");
    // Trimmed, the new name is "Maria", which together with Joana's CPF repeats a stored pair. The
    // base is still on, so this shows the exemption for inserts does not reach updates.
    joana.nome = " Maria";
    EXPECT_EQ(appExceptionMessage([&] { ClienteRepositoryLocal().update(joana, true); }), cpfDuplicado);
}

// Three deletions are compared: a customer with a live sale is refused, one whose only sale is
// deleted goes through, and the first goes through as well once the central base's row is active.
TEST_F(ClienteServiceTest, ACustomerWithLiveSalesIsNotDeletedUnlessTheCentralBaseOwnsIt) {
    const ClienteDto comVenda = novo("Com venda", "", {enderecoDeCliente("Casa", "Rua A", true, "sp")});
    const ClienteDto vendasApagadas = novo("Vendas apagadas", "");
    // A sale row with the least the table asks for: only its customer and deletion matter.
    const auto venda = [&](const QString& id, const QString& idCliente, const QVariant& deletado) {
        db()->execute("INSERT INTO venda (id_venda, id_cliente, data_hora_deletado, codigo_venda, codigo_dispositivo, "
                      "id_dispositivo, valor_total_bruto_itens, valor_total_complementos_itens, "
                      "valor_total_desconto_reais_itens, valor_total_liquido_itens, desconto_percentual, desconto_reais, "
                      "informado_desconto_percentual_ou_reais, valor_total_liquido, valor_total_liquido_recebimentos, "
                      "valor_total, valor_pago, valor_troco) VALUES (?, ?, ?, 1, 1, 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                      {id, idCliente, deletado});
    };
    // A null deletion time makes "v1" a live sale, which blocks its customer. "v2" has a deletion
    // time and must not block.
    venda("v1", comVenda.base->id, QVariant());
    venda("v2", vendasApagadas.base->id, QStringLiteral("2024-01-01"));

    EXPECT_EQ(appExceptionMessage([&] { service.deleteCliente(comVenda); }),
              "Não é possível excluir este cliente, pois existem negociações vinculadas a ele.");
    // The customer and its address must both still be live: a refusal that came after the address
    // was marked, without undoing it, would show in the count below.
    EXPECT_TRUE(service.getById(comVenda.base->id));
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE data_hora_deletado IS NULL"), 1);

    EXPECT_EQ(appExceptionMessage([&] { service.deleteCliente(vendasApagadas); }), "");
    EXPECT_FALSE(service.getById(vendasApagadas.base->id));

    // Only the table's row is written, not the state the service reads, and the deletion goes
    // straight to the repository. That leaves the database's own exemption to be tested, with no
    // exchange with a cloud.
    db()->execute("INSERT INTO base_centralizada (id_base_centralizada, ativada) VALUES ('b', 1)");
    EXPECT_EQ(appExceptionMessage([&] { ClienteRepositoryLocal().deleteRecord(comVenda); }), "");
    // The sale "v1" is still live, yet the customer refused above is now deleted and its address
    // goes with it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE data_hora_deletado IS NULL"), 0);
}

TEST_F(ClienteServiceTest, ThePhoneSearchMatchesDigitsWhateverTheMask) {
    // Stored phones are compared by their digits: "(11) 99988-7766" counts as 11999887766 and
    // "1199988 1234" as 11999881234, so "9988" is found in both although the masks differ.
    novo("Daniel", "(11) 99988-7766");
    novo("Beatriz", "1199988 1234");
    novo("Elisa", "(21) 3456-7890");
    novo("Sem telefone", "");
    ClienteDto apagado = novo("Apagado", "11999880000");
    // Deleted by saving it with a deletion time. Its row keeps a phone that contains 9988, so only
    // the filter on live customers can leave it out.
    apagado.base->dataHoraDeletado = QDateTime::currentDateTime();
    service.saveOrUpdate(apagado);

    struct Caso {
        const char* texto;
        QStringList esperados;
    };
    // The typed text loses its mask as well: "3456-78" becomes 345678, found in Elisa's
    // 2134567890. Blanks and "abc" both become an empty text, which matches any stored phone but
    // not the customer without one.
    const QList<Caso> casos{
        {"9988", {"Beatriz", "Daniel"}},  // by name, the deleted one left out
        {"(11) 99988", {"Beatriz", "Daniel"}},
        {"3456-78", {"Elisa"}},
        {"5555", {}},
        // No digits: every customer with a phone.
        {"   ", {"Beatriz", "Daniel", "Elisa"}},
        {"abc", {"Beatriz", "Daniel", "Elisa"}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(nomes(service.getByTelefone(caso.texto)), caso.esperados) << caso.texto;
}

TEST_F(ClienteServiceTest, ThePhoneSearchStopsAtTwoHundredCustomers) {
    // The 205 rows are five more than `kLimiteBuscaTelefone`, and each phone counts as
    // 11900000000, which contains 900. The number in the name is padded to three digits so that
    // order by name is order by number.
    for (int i = 0; i < 205; ++i)
        db()->execute("INSERT INTO cliente (id_cliente, nome, fone) VALUES (?, ?, ?)",
                      {QString("c%1").arg(i), QString("Cliente %1").arg(i, 3, 10, QChar('0')), "(11) 90000-0000"});
    const QList<ClienteDto> achados = service.getByTelefone("900");
    // 205 customers match and 200 come back; the first name shows that the cut falls at the end of
    // the sorted list.
    ASSERT_EQ(achados.size(), 200);
    EXPECT_EQ(achados.first().nome, "Cliente 000");
}

TEST_F(ClienteServiceTest, TheDocumentSearchIgnoresMasksAndAnswersTheFirstByName) {
    // Stored forms are mixed: the screens store masks, older writers bare digits.
    novo("Zélia", "");
    // The same CPF in both stored forms, bare for Zuleica and masked for Bruna, and once more for
    // a customer the next statement deletes.
    db()->execute("INSERT INTO cliente (id_cliente, nome, cpf) VALUES ('z', 'Zuleica', '52998224725'), "
                  "('b', 'Bruna', '529.982.247-25'), ('x', 'Apagada', '529.982.247-25')");
    db()->execute("UPDATE cliente SET data_hora_deletado = '2024-01-01' WHERE id_cliente = 'x'");
    // Eleven digits in the CNPJ column: the search compares the text in both columns without
    // asking which kind of document it is, so this row competes with Bruna and Zuleica.
    db()->execute("INSERT INTO cliente (id_cliente, nome, cnpj) VALUES ('a', 'Açougue', '52998224725')");
    struct Caso {
        const char* documento;
        QString esperado;
    };
    // The empty text and the one made of mask characters alone both come down to nothing, and the
    // service answers before the query runs. Zélia, stored without a document, must not be their
    // answer.
    const QList<Caso> casos{
        {"529.982.247-25", "Açougue"},  // its CNPJ column holds the same text: first by name
        {"52998224725", "Açougue"},
        {"111.111.111-11", ""},
        {"", ""},
        {"...-", ""},
    };
    for (const Caso& caso : casos) {
        const std::optional<ClienteDto> achado = service.getByCpfCnpj(caso.documento);
        // A customer not found is turned into an empty name, so found and not found are compared
        // in the same way.
        EXPECT_EQ(achado ? achado->nome : QString(), caso.esperado) << caso.documento;
    }
}

// The look-up reads the indexes of the mask-free documents instead of every customer: the
// plan of its very statement names both and scans nothing.
TEST_F(ClienteServiceTest, TheDocumentSearchReadsTheMaskFreeIndexesInsteadOfEveryCustomer) {
    // These documents run from 000.000.000-00 to 000.000.049-00, so none is the one searched for;
    // what is tested is the plan, not the answer.
    for (int i = 0; i < 50; ++i)
        db()->execute("INSERT INTO cliente (id_cliente, nome, cpf) VALUES (?, ?, ?)",
                      {QString("c%1").arg(i), QString("Cliente %1").arg(i), QString("000.000.%1-00").arg(i, 3, 10, QChar('0'))});
    QStringList plano;
    // The statement comes from the repository itself, so a change to its expressions that no
    // longer fits the indexes shows up here. `detail` is the column in which SQLite describes each
    // step of the plan.
    for (const SqlRow& linha : db()->rawQuery("EXPLAIN QUERY PLAN " + ClienteRepositoryLocal::consultaPorCpfCnpj(), {"52998224725"}))
        plano << linha.value("detail").toString();
    const std::string texto = plano.join('\n').toStdString();
    // SQLite prints an indexed expression as `<expr>`. The list's `contains` wants a whole line to
    // be equal, so renaming an index, or a different wording of the plan, fails the test too.
    EXPECT_TRUE(plano.contains("SEARCH cliente USING INDEX idx_cliente_cpf_sem_mascara (<expr>=?)")) << texto;
    EXPECT_TRUE(plano.contains("SEARCH cliente USING INDEX idx_cliente_cnpj_sem_mascara (<expr>=?)")) << texto;
    // Here the joined text is searched instead, because a scan step may have more words after the
    // table's name.
    EXPECT_FALSE(plano.join('\n').contains("SCAN cliente")) << texto;
}

// The duplicate check a downloaded or saved customer's state registration runs (in the
// triggers, once per row) finds the registration through its index, not by reading every
// customer; a duplicate is still refused.
TEST_F(ClienteServiceTest, TheStateRegistrationCheckReadsItsIndexInsteadOfEveryCustomer) {
    // The registrations are "1100" followed by the row's number, so customer c1 has 11001 and
    // customer c7 has 11007.
    for (int i = 0; i < 50; ++i)
        db()->execute("INSERT INTO cliente (id_cliente, nome, inscricao_estadual) VALUES (?, ?, ?)",
                      {QString("c%1").arg(i), QString("Cliente %1").arg(i), QString("1100%1").arg(i)});
    QStringList plano;
    // This query is spelled out in the test, unlike the document search above, so it does not
    // follow a change made to the condition in the triggers. The blanks in the argument make
    // `TRIM` count on both sides.
    for (const SqlRow& linha :
         db()->rawQuery("EXPLAIN QUERY PLAN SELECT 1 FROM cliente WHERE data_hora_deletado IS NULL AND id_cliente <> ? "
                        "AND TRIM(inscricao_estadual) = TRIM(?)",
                        {"c1", " 11007 "}))
        plano << linha.value("detail").toString();
    const std::string texto = plano.join('\n').toStdString();
    EXPECT_TRUE(plano.join('\n').contains("USING INDEX idx_cliente_inscricao_estadual")) << texto;
    EXPECT_FALSE(plano.join('\n').contains("SCAN cliente")) << texto;
    // Trimmed, the new value is the registration of c7, so c1 cannot take it: the index is used
    // and the refusal still holds.
    EXPECT_THROW(db()->execute("UPDATE cliente SET inscricao_estadual = ' 11007 ' WHERE id_cliente = 'c1'"), std::exception);
}

TEST_F(ClienteServiceTest, TheListSummariesAreEveryLiveCustomerByName) {
    // Carlos is saved before Ana, so the order expected below cannot be the order of insertion.
    novo("Carlos", "(11) 1111-1111", {enderecoDeCliente("Casa", "Rua A", true, "sp")});
    service.saveOrUpdate(registro("Ana", "529.982.247-25"));
    ClienteDto apagado = novo("Bia", "");
    // By name Bia would stand between Ana and Carlos; once deleted she must be missing from both
    // the summaries and the full read.
    service.deleteCliente(apagado);
    const QList<ClienteSimplesDto> lista = service.getAllSimple();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].nome, "Ana");
    EXPECT_EQ(lista[0].cpf, "529.982.247-25");
    EXPECT_TRUE(lista[0].base && lista[0].base->dataHoraCriado.isValid());
    EXPECT_EQ(lista[1].nome, "Carlos");
    EXPECT_EQ(lista[1].fone, "(11) 1111-1111");
    // The full read is by name too.
    EXPECT_EQ(nomes(service.getAll()), (QStringList{"Ana", "Carlos"}));
}

// The customer id in the sale's copy decides the path: an empty one changes the copy itself, a
// filled one changes the registered customer and answers a new copy.
TEST_F(ClienteServiceTest, TheSalesDocumentGoesToTheCopyOrToTheRegisteredCustomer) {
    // A customer typed at the sale: only the copy changes.
    for (const auto& [documento, cpf] : {std::pair{"529.982.247-25", true}, std::pair{"12.345.678/0001-95", false}}) {
        // The first argument, the customer id, is empty. The count of digits then picks the field:
        // a CPF has 11, fewer than 14, and goes to `setCpf`; a CNPJ has 14 and goes to `setCnpj`.
        auto digitado = std::make_shared<VendaClienteStore>("", "", "", "", "Balcão", "", nullptr, "", "");
        const auto resposta = service.atualizarCnpjCpfCliente(documento, digitado);
        // The same object comes back, changed in place; the count after the loop shows that
        // nothing was registered.
        EXPECT_EQ(resposta, digitado);
        EXPECT_EQ(cpf ? resposta->cpf() : resposta->cnpj(), documento);
        EXPECT_TRUE((cpf ? resposta->cnpj() : resposta->cpf()).isEmpty());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 0);

    // A registered company keeps its CNPJ and gains the CPF; the sale keeps its delivery address.
    ClienteDto loja = service.saveOrUpdate(registro("Loja", {}, "12.345.678/0001-95"));
    loja.clienteEnderecos << enderecoDeCliente("Casa", "Rua A", true, "sp") << enderecoDeCliente("Depósito", "Rua B", false, "cps");
    loja = service.saveOrUpdate(loja);
    // The selected address is the one that is not the main one, so an answer that fell back to the
    // main address would be noticed.
    const QString deposito = loja.clienteEnderecos[1].base->id;
    auto copia = std::make_shared<VendaClienteStore>(loja.base->id, "", "12.345.678/0001-95", "", "Loja", deposito,
                                                     nullptr, "", "");
    // With an id in the copy, the service reads the customer, sets the CPF alone, saves it and
    // builds a new copy from the saved record, passing on the selected address. That is why the
    // CNPJ survives and the object differs.
    const auto atualizada = service.atualizarCnpjCpfCliente("529.982.247-25", copia);
    EXPECT_NE(atualizada, copia);
    EXPECT_EQ(atualizada->cpf(), "529.982.247-25");
    EXPECT_EQ(atualizada->cnpj(), "12.345.678/0001-95");
    EXPECT_EQ(atualizada->idEnderecoSelecionado(), deposito);
    const ClienteDto lida = service.getById(loja.base->id).value();
    EXPECT_EQ(lida.cpf, "529.982.247-25");
    EXPECT_EQ(lida.cnpj, "12.345.678/0001-95");

    // A refusal of the triggers leaves the copy as it was.
    service.saveOrUpdate(registro("Maria", "111.444.777-35"));
    // A Maria without a document may exist beside the first one. Giving her the first one's CPF
    // completes a duplicate pair, and the exception leaves the method before a new copy is built.
    const ClienteDto outraMaria = service.saveOrUpdate(registro("Maria"));
    auto daMaria = std::make_shared<VendaClienteStore>(outraMaria.base->id, "", "", "", "Maria", "", nullptr, "", "");
    EXPECT_EQ(appExceptionMessage([&] { service.atualizarCnpjCpfCliente("111.444.777-35", daMaria); }),
              "Já existe um cliente cadastrado com este nome e CPF.");
    EXPECT_TRUE(daMaria->cpf().isEmpty());

    // A row written without a creation time (older versions did) is updated, not inserted again.
    db()->execute("INSERT INTO cliente (id_cliente, nome) VALUES ('antigo', 'Antigo')");
    auto doAntigo = std::make_shared<VendaClienteStore>("antigo", "", "", "", "Antigo", "", nullptr, "", "");
    EXPECT_EQ(service.atualizarCnpjCpfCliente("12.345.678/0001-95", doAntigo)->cnpj(), "12.345.678/0001-95");
    // The id is part of the condition: the CNPJ must be on the old row itself, not on a second
    // customer.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente WHERE cnpj = '12.345.678/0001-95' AND id_cliente = 'antigo'"), 1);

    // The sale's copy still holds the id of this deleted customer. The read leaves deleted records
    // out, so the method stops at "not found" and saves nothing.
    service.deleteCliente(outraMaria);
    EXPECT_EQ(appExceptionMessage([&] { service.atualizarCnpjCpfCliente("111.444.777-35", daMaria); }), "Cliente não encontrado.");
}

// The cloud's side of the customers, as the service hands it over: what it sent.
class ClienteSincFake : public IClienteSincService {
public:
    // The kind of request is recorded with the record, so a test can tell an insertion from a
    // change. A deletion also arrives through `put`, with the deletion time filled.
    ClienteDto post(const ClienteDto& cliente) override { return guardar(QStringLiteral("POST"), cliente); }
    ClienteDto put(const ClienteDto& cliente) override { return guardar(QStringLiteral("PUT"), cliente); }

    // One entry for each call, in the order of the calls, each a copy of the record as it was
    // sent, before the answer is altered.
    QList<std::pair<QString, ClienteDto>> enviados;
    // What happens on this device while the cloud answers.
    std::function<void()> enquantoResponde;

private:
    // The order of the steps counts: the record is noted, then `enquantoResponde` runs, then the
    // answer is built. The hook therefore acts when the cloud already has the record and this
    // device has not yet stored the change. The record must have its base fields, which are read
    // here without a check.
    ClienteDto guardar(const QString& metodo, const ClienteDto& cliente) {
        enviados << std::pair{metodo, cliente};
        if (enquantoResponde) enquantoResponde();
        ClienteDto resposta = cliente;
        // A fixed time that does not come from the clock, so a test can recognise the base fields
        // of the cloud's answer.
        resposta.base->dataHoraUltimaAlteracao = QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC);
        return resposta;
    }
};

TEST_F(ClienteServiceTest, WithTheCentralBaseOnACustomerTravelsFirstAndItsDeletionCarriesTheAddresses) {
    // Without a cloud exchange an active base refuses the write instead of losing it.
    setBaseCentralizada(true);
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(registro("Ana")); }),
              "A sincronização com a base centralizada não está disponível nesta versão do aplicativo.");
    // The exchange comes before the local write, so its failure leaves the table empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 0);

    auto sinc = std::make_shared<ClienteSincFake>();
    // A second service, over the same database as the fixture's, with the fake in place of the
    // cloud.
    ClienteService nuvem(std::make_shared<ClienteRepositoryLocal>(), sinc);
    // What this device would refuse never travels.
    ClienteDto semCidade = registro("Ana");
    semCidade.clienteEnderecos << enderecoDeCliente("Casa", "Rua A", true, "sp");
    semCidade.clienteEnderecos[0].endereco.cidade.reset();
    EXPECT_EQ(appExceptionMessage([&] { nuvem.saveOrUpdate(semCidade); }), "Informe a cidade do endereço \"Casa\".");
    EXPECT_EQ(appExceptionMessage([&] { nuvem.saveOrUpdate(registro(" ")); }), "Informe o nome do cliente.");
    // The fake notes a record before it does anything else, so an empty list proves that neither
    // refused customer was handed over.
    EXPECT_TRUE(sinc->enviados.isEmpty());

    ClienteDto ana = registro("Ana");
    ana.clienteEnderecos << enderecoDeCliente("Casa", "Rua A", true, "sp") << enderecoDeCliente("Loja", "Rua B", false, "cps");
    ana = nuvem.saveOrUpdate(ana);
    ASSERT_EQ(sinc->enviados.size(), 1);
    EXPECT_EQ(sinc->enviados[0].first, "POST");
    // The service takes the base fields from the cloud's answer, so the saved record shows the
    // fake's time and not a local one.
    EXPECT_EQ(ana.base->dataHoraUltimaAlteracao, QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC));

    // The customer is read with its addresses first, because the deletion sends the addresses of
    // the record it is given.
    nuvem.deleteCliente(nuvem.getById(ana.base->id).value());
    // The deletion adds a single request: the addresses travel inside the customer and have none
    // of their own.
    ASSERT_EQ(sinc->enviados.size(), 2);
    const auto& [metodo, enviado] = sinc->enviados[1];
    EXPECT_EQ(metodo, "PUT");
    ASSERT_TRUE(enviado.base->isDeleted());
    ASSERT_EQ(enviado.clienteEnderecos.size(), 2);
    for (const ClienteEnderecoDto& endereco : enviado.clienteEnderecos)
        EXPECT_EQ(endereco.base->dataHoraDeletado, enviado.base->dataHoraDeletado);
    EXPECT_FALSE(nuvem.getById(ana.base->id));
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE data_hora_deletado IS NULL"), 0);
}


// Whatever a screen read before, the deletion reads the customer's instalments from the file:
// one written after the record was read, or one whose receipt was undone, keeps the customer
// and its addresses; paid or deleted ones do not. With the centralised base on nothing travels.
TEST_F(ClienteServiceTest, ACustomerIsNotDeletedWhileTheDatabaseHoldsAnOpenInstalmentOfIt) {
    // A sale without a customer to which the receipts belong, so no sale blocks the deletions.
    db()->execute("INSERT INTO venda (id_venda, codigo_venda, codigo_dispositivo, id_dispositivo, "
                  "valor_total_bruto_itens, valor_total_complementos_itens, valor_total_desconto_reais_itens, "
                  "valor_total_liquido_itens, desconto_percentual, desconto_reais, "
                  "informado_desconto_percentual_ou_reais, valor_total_liquido, valor_total_liquido_recebimentos, "
                  "valor_total, valor_pago, valor_troco) VALUES ('recebe', 1, 1, 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    // Writes the instalment straight into the table; a null `deletada` makes it a live one.
    const auto conta = [&](const QString& id, const QString& idCliente, const QVariant& deletada) {
        db()->execute("INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, data_hora_deletado, "
                      "id_cliente, tipo_conta, positiva_negativa, valor, vencimento) "
                      "VALUES (?, '2026-11-02T10:00:00.000', ?, ?, 0, 1, 25.5, '2026-12-10T00:00:00.000')",
                      {id, deletada, idCliente});
    };
    // The receipt is for 25.5, the whole value of the instalment, so a live one settles it and a
    // deleted one leaves it open. Its id is made from the instalment's id.
    const auto recebimento = [&](const QString& idConta, const QVariant& deletado) {
        db()->execute("INSERT INTO recebimento_pagamento (id_recebimento_pagamento, data_hora_criado, data_hora_deletado, "
                      "id_venda, id_conta_pagar_receber, valor, carencia, tipo_juros, juros_percentual, juros_reais, "
                      "multa_percentual, multa_reais, valor_liquido, data_liquidacao, valor_liquidado) "
                      "VALUES (?, '2026-11-20T10:00:00.000', ?, 'recebe', ?, 25.5, 0, 0, 0, 0, 0, 0, 25.5, "
                      "'2026-11-20T10:00:00.000', 25.5)",
                      {QStringLiteral("r-") + idConta, deletado, idConta});
    };
    const QString recusa = QStringLiteral("Existem contas a receber deste cliente.");
    struct Caso {
        // `contas` is a function because the instalments need the customer's id, which exists only
        // after the case has saved its customer. An empty `mensagem` means that the deletion goes
        // through.
        QString nome;
        std::function<void(const QString& idCliente)> contas;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {"Sem contas", [](const QString&) {}, ""},
        {"Contas pagas",
         [&](const QString& idCliente) {
             // The customer's id is part of each instalment's id, so the cases can share one
             // database without clashing.
             conta("paga1-" + idCliente, idCliente, QVariant());
             conta("paga2-" + idCliente, idCliente, QVariant());
             recebimento("paga1-" + idCliente, QVariant());
             recebimento("paga2-" + idCliente, QVariant());
         },
         ""},
        {"Conta apagada", [&](const QString& idCliente) { conta("apagada-" + idCliente, idCliente, "2026-11-03"); }, ""},
        {"Uma em aberto",
         [&](const QString& idCliente) {
             // One settled and one open instalment: a single open one is enough to refuse,
             // whatever else was paid.
             conta("paga-" + idCliente, idCliente, QVariant());
             recebimento("paga-" + idCliente, QVariant());
             conta("aberta-" + idCliente, idCliente, QVariant());
         },
         recusa},
        {"Recebimento desfeito",
         [&](const QString& idCliente) {
             conta("desfeita-" + idCliente, idCliente, QVariant());
             // The receipt's row is there but has a deletion time, so the instalment counts as
             // open again.
             recebimento("desfeita-" + idCliente, "2026-11-21");
         },
         recusa},
    };
    QString devedor;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome.toStdString());
        // Read as the registration reads it when it opens, before the instalments are written.
        const ClienteDto lido = novo(caso.nome, "", {enderecoDeCliente("Casa", "Rua A", true, "sp")});
        // This customer survives its refused deletion, and the part after the loop tries again
        // with the centralised base on.
        if (caso.nome == "Uma em aberto") devedor = lido.base->id;
        caso.contas(lido.base->id);
        EXPECT_EQ(appExceptionMessage([&] { service.deleteCliente(lido); }), caso.mensagem);
        // The expected message settles the other two checks: a refusal keeps the customer and its
        // one live address, a deletion leaves neither live.
        const bool recusado = !caso.mensagem.isEmpty();
        EXPECT_EQ(service.getById(lido.base->id).has_value(), recusado);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cliente_endereco WHERE id_cliente = '%1' AND "
                                       "data_hora_deletado IS NULL")
                            .arg(lido.base->id)),
                  recusado ? 1 : 0);
    }

    setBaseCentralizada(true);
    auto sinc = std::make_shared<ClienteSincFake>();
    ClienteService nuvem(std::make_shared<ClienteRepositoryLocal>(), sinc);
    const ClienteDto aberto = nuvem.getById(devedor).value();
    EXPECT_EQ(appExceptionMessage([&] { nuvem.deleteCliente(aberto); }), recusa);
    // With the base on, `deleteCliente` reads the receivables once before the exchange. Were they
    // read only inside the transaction, the PUT would already be in this list.
    EXPECT_TRUE(sinc->enviados.isEmpty());
    EXPECT_TRUE(nuvem.getById(aberto.base->id));
}

// With the centralised base on, the cloud hears of a deletion before the local transaction
// opens; an instalment of the customer written on this device while it answers is still read
// inside that transaction, and keeps the customer and its addresses here.
TEST_F(ClienteServiceTest, AnInstalmentWrittenWhileTheCloudAnswersKeepsTheCustomer) {
    // Saved before the base is switched on, since the fixture's service has no exchange to send it
    // through.
    const ClienteDto lido = novo("Ana", "", {enderecoDeCliente("Casa", "Rua A", true, "sp")});
    setBaseCentralizada(true);
    auto sinc = std::make_shared<ClienteSincFake>();
    // Runs inside the fake's `put`, so between the two readings of the receivables: the one before
    // the exchange finds nothing, the one inside the transaction finds this instalment.
    sinc->enquantoResponde = [&] {
        db()->execute("INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, id_cliente, tipo_conta, "
                      "positiva_negativa, valor, vencimento) VALUES ('aberta', '2026-11-02T10:00:00.000', ?, 0, 1, 25.5, "
                      "'2026-12-10T00:00:00.000')",
                      {lido.base->id});
    };
    ClienteService nuvem(std::make_shared<ClienteRepositoryLocal>(), sinc);
    EXPECT_EQ(appExceptionMessage([&] { nuvem.deleteCliente(lido); }), "Existem contas a receber deste cliente.");
    // The one request shows that the first reading let the deletion pass, so the refusal came from
    // the second.
    EXPECT_EQ(sinc->enviados.size(), 1);
    EXPECT_TRUE(nuvem.getById(lido.base->id));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cliente_endereco WHERE id_cliente = '%1' AND "
                                   "data_hora_deletado IS NULL")
                        .arg(lido.base->id)),
              1);
}

// The first versions kept no creation time on customers, and their addresses moved out of
// those rows without one: such a customer and its address, read and saved again, are updated
// in place. An address of another customer under the same id is still never taken over.
TEST_F(ClienteServiceTest, ACustomerOfTheFirstVersionsIsUpdatedWithItsAddressNotInsertedAgain) {
    // Plain SQL leaves the creation times of these customers and addresses null, which a save
    // through the service would not.
    db()->execute("INSERT INTO cliente (id_cliente, nome) VALUES ('antigo', 'Antigo'), ('outro', 'Outro')");
    db()->execute("INSERT INTO cliente_endereco (id_cliente_endereco, id_cliente, id_cidade, nome, principal, logradouro) "
                  "VALUES ('e1', 'antigo', 'sp', 'Principal', 1, 'Rua A'), ('e2', 'outro', 'sp', 'Principal', 1, 'Rua B')");
    const auto sala = std::make_shared<VendaClienteStore>("antigo", "", "", "", "Antigo", "e1", nullptr, "", "");
    // The whole path is taken with such a row: the customer is read with its address, given the
    // CPF, saved, and turned into a copy that still selects "e1".
    const auto atualizado = service.atualizarCnpjCpfCliente("529.982.247-25", sala);
    EXPECT_EQ(atualizado->cpf(), "529.982.247-25");
    EXPECT_EQ(atualizado->idEnderecoSelecionado(), "e1");

    ClienteDto lido = service.getById("antigo").value();
    ASSERT_EQ(lido.clienteEnderecos.size(), 1);
    lido.nome = "Antigo Souza";
    lido.clienteEnderecos[0].endereco.logradouro = "Rua C";
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(lido); }), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente WHERE id_cliente = 'antigo' AND nome = 'Antigo Souza' AND cpf = '529.982.247-25'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE id_cliente = 'antigo' AND logradouro = 'Rua C'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 2);

    // The address now carries the id of a row that belongs to 'outro'. An update by that id alone
    // would move the row to 'antigo'; the save is refused instead, and "e2" keeps its owner and
    // street.
    ClienteDto intruso = service.getById("antigo").value();
    intruso.clienteEnderecos[0].base->id = "e2";
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(intruso); }), "Já existe um dado cadastrado.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE id_cliente_endereco = 'e2' AND id_cliente = 'outro' AND logradouro = 'Rua B'"), 1);
}

// Such a customer and its addresses are deleted as any other: an address removed on the screen
// stays in the edit for the save to delete its row, and deleting the customer deletes the
// addresses the save left.
TEST_F(ClienteServiceTest, ACustomerOfTheFirstVersionsAndItsAddressesAreDeletedWithTheirRows) {
    db()->execute("INSERT INTO cliente (id_cliente, nome) VALUES ('antigo', 'Antigo')");
    db()->execute("INSERT INTO cliente_endereco (id_cliente_endereco, id_cliente, id_cidade, nome, principal, logradouro) "
                  "VALUES ('e1', 'antigo', 'sp', 'Principal', 1, 'Rua A'), ('e2', 'antigo', 'sp', 'Trabalho', 0, 'Rua B')");
    const std::shared_ptr<ClienteStore> edicao = ClienteStore::fromDto(service.getById("antigo"));
    // The row has no creation time, and the edit must still know it as a stored customer.
    EXPECT_TRUE(edicao->armazenado());
    ASSERT_EQ(edicao->enderecosVisiveis().size(), 2);
    // The main address comes first, so this removes "e1" from what the screen shows.
    edicao->deleteEndereco(edicao->enderecosVisiveis().first());
    ASSERT_EQ(edicao->enderecosTodos().size(), 2) << "a stored address stays for the save to delete";
    // "e2" was stored as a secondary address and takes over as the main one when "e1" is removed;
    // the check for `principal = 1` below shows that the save writes this too.
    EXPECT_TRUE(edicao->enderecosVisiveis().first()->principal);
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(edicao->toDto()); }), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE id_cliente_endereco = 'e1' AND data_hora_deletado IS NOT NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE id_cliente_endereco = 'e2' AND principal = 1 AND data_hora_deletado IS NULL"), 1);

    // Read without deleted records, this carries "e2" alone: "e1" was already marked by the save,
    // and deleting the customer marks the other.
    const ClienteDto lido = service.getById("antigo").value();
    EXPECT_EQ(appExceptionMessage([&] { service.deleteCliente(lido); }), "");
    EXPECT_FALSE(service.getById("antigo"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE data_hora_deletado IS NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco"), 2) << "soft deletions only";
}

}  // namespace cliente_service_test
