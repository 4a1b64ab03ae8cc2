/*
 * Drives a ClienteStore through its setters and its address list, then checks the record from
 * toDto, the visible addresses and the changed signal. The two helpers below serve the address
 * tests: one builds an address, the other turns the visible list into short strings that compare
 * in one line. Each test makes its own store, so no state passes from one to another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/modules/cliente/stores/cliente_store.h"

namespace cliente_store_test {

// One field holds the CPF or the CNPJ as typed; the record gets it by the length of the masked
// text only, so an incomplete number is saved as no number.
TEST(ClienteStoreTest, TheDocumentFieldSplitsByTheLengthOfItsMaskedText) {
    // Each row gives the typed text, the two document fields expected in the record and whether
    // the store still sees a person. A complete masked CPF has 14 characters and a complete masked
    // CNPJ has 18, so "529.982" fills neither field yet still counts as a person.
    struct Caso {
        QString digitado;
        QString cpf;
        QString cnpj;
        bool pessoaFisica;
    };
    const QList<Caso> casos{
        {"529.982.247-25", "529.982.247-25", {}, true},
        {"12.345.678/0001-95", {}, "12.345.678/0001-95", false},
        {"12.ABC.345/01DE-35", {}, "12.ABC.345/01DE-35", false},
        {"529.982", {}, {}, true},
        {"12.345.678/0001", {}, {}, false},  // 12 letters and digits: no longer a person
        {"52998224725", {}, {}, true},    // the bare digits are no complete masked CPF
        {"", {}, {}, true},
    };
    for (const Caso& caso : casos) {
        ClienteStore store;
        store.setNome("Ana");
        store.setCnpjOuCpf(caso.digitado);
        const ClienteDto dto = store.toDto();
        EXPECT_EQ(dto.cpf, caso.cpf) << caso.digitado.toStdString();
        EXPECT_EQ(dto.cnpj, caso.cnpj) << caso.digitado.toStdString();
        EXPECT_EQ(store.isPessoaFisica(), caso.pessoaFisica) << caso.digitado.toStdString();
    }
}

TEST(ClienteStoreTest, ARecordWithBothDocumentsShowsItsCnpj) {
    ClienteDto ambos;
    ambos.cpf = "529.982.247-25";
    ambos.cnpj = "12.345.678/0001-95";
    EXPECT_EQ(ClienteStore::fromDto(ambos)->cnpjOuCpf(), "12.345.678/0001-95");
    // A CNPJ of spaces counts as none, so the CPF is shown instead.
    ambos.cnpj = "  ";
    EXPECT_EQ(ClienteStore::fromDto(ambos)->cnpjOuCpf(), "529.982.247-25");
    EXPECT_TRUE(ambos.isCpfOrCnpj());
    // Punctuation without a digit or letter is no document, just like the null text tried next.
    ambos.cpf = "..-";
    EXPECT_FALSE(ambos.isCpfOrCnpj());
    ambos.cpf = QString();
    EXPECT_FALSE(ambos.isCpfOrCnpj());
}

// The creation time is what makes an address a stored one here: with it a deletion only marks the
// address, without it the address is dropped from the list. All addresses belong to customer "c1".
std::shared_ptr<ClienteEnderecoStore> endereco(const QString& nome, bool guardado, bool principal = false) {
    BaseDtoFields base;
    if (guardado) base.dataHoraCriado = QDateTime(QDate(2024, 1, 1), QTime(8, 0));
    return std::make_shared<ClienteEnderecoStore>(base, nullptr, QStringLiteral("c1"), nome, principal);
}

// A star marks the main address, so "Loja*" checks the name, the order and the main flag at once.
QStringList visiveis(const ClienteStore& store) {
    QStringList nomes;
    for (const auto& e : store.enderecosVisiveis()) nomes << e->nome + (e->principal ? QStringLiteral("*") : QString());
    return nomes;
}

TEST(ClienteStoreTest, DeletingAStoredMainAddressKeepsItForTheSaveAndMakesTheNextOneMain) {
    ClienteStore store;
    for (const auto& e : {endereco("Casa", true, true), endereco("Loja", true), endereco("Sítio", true)})
        store.adicionarEndereco(e);
    store.enderecosTodos()[0]->setSelecionado(true);
    // The deleted address stays at index 0 of enderecosTodos, which is why "Loja" is still found
    // at index 1 below, now both main and selected.
    store.deleteEndereco(store.enderecosTodos()[0]);
    EXPECT_EQ(visiveis(store), (QStringList{"Loja*", "Sítio"}));
    EXPECT_EQ(store.enderecoClienteSelecionado(), store.enderecosTodos()[1]);
    const ClienteDto dto = store.toDto();
    // ASSERT stops the test on a wrong size, as the next lines index into the list.
    ASSERT_EQ(dto.clienteEnderecos.size(), 3);
    EXPECT_TRUE(dto.clienteEnderecos[0].base->isDeleted());
    EXPECT_FALSE(dto.clienteEnderecos[0].principal);

    // A new address leaves the list for good; the last one leaves no main address.
    store.adicionarEndereco(endereco("Nova", false));
    store.deleteEndereco(store.enderecosTodos().last());
    EXPECT_EQ(store.toDto().clienteEnderecos.size(), 3);
    // With "Nova" gone and "Casa" only marked, indexes 1 and 2 are "Loja" and "Sítio". Deleting
    // the first of them does not shift the second, because both are stored.
    store.deleteEndereco(store.enderecosTodos()[1]);
    store.deleteEndereco(store.enderecosTodos()[2]);
    EXPECT_TRUE(visiveis(store).isEmpty());
    EXPECT_EQ(store.enderecoClienteSelecionado(), nullptr) << "a deleted address is never the selected one";
}

// The screen follows the model: every real change of a field or of the address list is told
// once, a value written again is not.
TEST(ClienteStoreTest, EveryRealChangeIsToldOnceAndARepeatedValueIsNot) {
    ClienteStore store;
    int avisos = 0;
    QObject::connect(&store, &ClienteStore::changed, [&avisos] { ++avisos; });
    struct Caso {
        const char* campo;
        std::function<QString(const QString&)> set;
    };
    const Caso casos[] = {
        {"nome", [&](const QString& v) { return store.setNome(v); }},
        {"email", [&](const QString& v) { return store.setEmail(v); }},
        {"cnpjOuCpf", [&](const QString& v) { return store.setCnpjOuCpf(v); }},
        {"inscricaoEstadual", [&](const QString& v) { return store.setInscricaoEstadual(v); }},
        {"rg", [&](const QString& v) { return store.setRg(v); }},
        {"fone", [&](const QString& v) { return store.setFone(v); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        // The store is shared by all the cases, so the count starts again for each field.
        avisos = 0;
        EXPECT_EQ(caso.set(QStringLiteral("123")), QStringLiteral("123"));
        // The repeated call still returns the text, but must leave the count at 1.
        EXPECT_EQ(caso.set(QStringLiteral("123")), QStringLiteral("123"));
        EXPECT_EQ(avisos, 1);
    }
    avisos = 0;
    // One signal for the addition and one for the deletion make 2, although deleting a main
    // address touches more than the list.
    store.adicionarEndereco(endereco("Casa", false, true));
    store.deleteEndereco(store.enderecosTodos().first());
    EXPECT_EQ(avisos, 2);
}

}  // namespace cliente_store_test
