/*
 * Checks the base fields, the address store and the two ways of holding a busy flag. Signal spies
 * count emissions, so the tests pin down not just the final values but also how many times
 * listeners are told. The failure cases throw an AppException and then check that the flag came
 * down.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/shared/stores/base_store_fields.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "app/shared/stores/endereco_store.h"
#include "app/shared/stores/loading_scope.h"
#include "app/shared/stores/loading_store.h"

namespace {

TEST(BaseStoreFieldsTest, AlwaysHasAnIdAndStaysNewUntilStored) {
    const BaseStoreFields a;
    const BaseStoreFields b;
    // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters.
    EXPECT_EQ(a.id.size(), 36);
    EXPECT_NE(a.id, b.id);
    const BaseDtoFields dto = a.toBaseDtoFields();
    EXPECT_EQ(dto.id, a.id);
    EXPECT_TRUE(dto.dataHoraCriado.isNull()) << "a record built from a new store is new";

    // Starting from a fixed id and a set date shows the difference between the two calls: no
    // record leaves both alone, while an empty record replaces the id and clears the date.
    BaseStoreFields store(QStringLiteral("fixo"), QDateTime::currentDateTime());
    store.fromBaseDtoFields(std::nullopt);
    EXPECT_EQ(store.id, "fixo");
    EXPECT_FALSE(store.dataHoraCriado.isNull());
    store.fromBaseDtoFields(BaseDtoFields());
    EXPECT_EQ(store.id.size(), 36) << "a record without id gives a new one";
    EXPECT_TRUE(store.dataHoraCriado.isNull());
}

// Writes the fields directly, which is enough here because nobody listens to this city.
std::shared_ptr<CidadeStore> cidade(const QString& nome, int ibge) {
    auto c = std::make_shared<CidadeStore>();
    c->descricao = nome;
    c->codCidade = ibge;
    return c;
}

// Each case prepares two fresh stores and states whether they must compare equal; the name is
// printed when it fails.
TEST(EnderecoStoreTest, EqualityTrimsTextsTellsAbsentFromEmptyAndComparesCitiesByName) {
    struct Case {
        const char* name;
        std::function<void(EnderecoStore&)> left;
        std::function<void(EnderecoStore&)> right;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"blanks around the street", [](EnderecoStore& s) { s.setLogradouro(" Rua A "); },
         [](EnderecoStore& s) { s.setLogradouro("Rua A"); }, true},
        {"absent vs empty complement", [](EnderecoStore&) {},
         [](EnderecoStore& s) { s.setComplemento(""); }, false},
        {"same city name, other IBGE code",
         [](EnderecoStore& s) { s.setCidade(cidade("Campinas", 1)); },
         [](EnderecoStore& s) { s.setCidade(cidade("Campinas", 2)); }, true},
        {"city vs none", [](EnderecoStore& s) { s.setCidade(cidade("Campinas", 1)); },
         [](EnderecoStore&) {}, false},
        {"different reference", [](EnderecoStore& s) { s.setPontoReferencia("a"); },
         [](EnderecoStore& s) { s.setPontoReferencia("b"); }, false},
    };
    for (const Case& c : cases) {
        EnderecoStore left;
        EnderecoStore right;
        c.left(left);
        c.right(right);
        EXPECT_EQ(left == right, c.equal) << c.name;
        // Equal stores must hash alike, but unequal ones are allowed to collide, so their hashes
        // are not compared.
        if (c.equal) {
            EXPECT_EQ(qHash(left), qHash(right)) << c.name;
        }
    }
}

TEST(EnderecoStoreTest, MovesAnAddressInAndOutAndSignalsChanges) {
    EnderecoDto dto;
    dto.logradouro = "Avenida Brasil";
    dto.numero = "500";
    dto.cep = "13015-100";
    CidadeDto campinas;
    campinas.codigoCidade = 3509502;
    campinas.descricao = "Campinas";
    campinas.siglaEstado = "SP";
    dto.cidade = campinas;

    EnderecoStore store;
    QSignalSpy spy(&store, &EnderecoStore::changed);
    store.fromDto(std::nullopt);
    EXPECT_EQ(spy.count(), 0);
    store.fromDto(dto);
    // One signal for the whole address, although it sets four fields that differ from the new
    // store's.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(store.cidade()->descricao, "Campinas");
    // Compared with the DTO's own text, so the test does not depend on how an address is
    // formatted.
    EXPECT_EQ(store.enderecoCompleto(), dto.enderecoCompleto());
    EXPECT_EQ(store.setNumero("501"), "501");
    EXPECT_EQ(spy.count(), 2);
    store.setNumero("501");
    EXPECT_EQ(spy.count(), 2) << "an unchanged value is no change";
    // The code is checked apart because store equality looks only at the city's name and would not
    // notice its loss.
    EXPECT_EQ(store.toDto().cidade->codigoCidade, 3509502);
}

TEST(LoadingStoreTest, RunIsBusyOnlyWhileTheTaskRunsAndPassesItsFailureOn) {
    LoadingStore store;
    QSignalSpy busy(&store, &LoadingStore::isLoadingChanged);
    QString seenMessage;
    bool seenLoading = false;
    // The task records what it sees while running, since by the time run returns the flag and
    // message have been restored.
    store.run([&](LoadingStore& s) {
        s.setMessage("Salvando...");
        seenMessage = s.message();
        seenLoading = s.isLoading();
    });
    EXPECT_TRUE(seenLoading);
    EXPECT_EQ(seenMessage, "Salvando...");
    EXPECT_FALSE(store.isLoading());
    EXPECT_EQ(store.message(), "Aguarde...");
    // One signal for going busy and one for going idle; counted before the failing run below adds
    // its own.
    EXPECT_EQ(busy.count(), 2);

    EXPECT_THROW(store.run([](LoadingStore& s) {
        s.setMessage("Falhando...");
        throw AppException("falhou");
    }),
                 AppException);
    EXPECT_FALSE(store.isLoading());
    EXPECT_EQ(store.message(), "Aguarde...");
    EXPECT_EQ(store.toString(), "isLoading: false,\nmessage: Aguarde...");
}

// Covers both ways out of a scope: reaching its end and being unwound by an exception.
TEST(LoadingScopeTest, LowersTheFlagWhenTheScopeEndsAlsoByAFailure) {
    LoadingStore store;
    QSignalSpy busy(&store, &LoadingStore::isLoadingChanged);
    {
        const LoadingScope carregando(store);
        EXPECT_TRUE(store.isLoading());
    }
    EXPECT_FALSE(store.isLoading());
    EXPECT_THROW(
        {
            const LoadingScope carregando(store);
            throw AppException("falhou");
        },
        AppException);
    EXPECT_FALSE(store.isLoading());
    // Two scopes, each raising and lowering the flag once, give four signals.
    EXPECT_EQ(busy.count(), 4);
}

}  // namespace
