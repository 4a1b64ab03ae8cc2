/*
 * Checks the unit rules without any screen, at three levels: the service and repository against a
 * test database, the database triggers behind them, and the store that holds a unit while it is
 * edited. The service has no central exchange, so it can write only while the central base is
 * inactive. Most tests walk a table of cases and compare the error text, where an empty text means
 * success.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/submodules/prod_unidade/services/prod_unidade_service.h"
#include "app/modules/produto/submodules/prod_unidade/stores/prod_unidade_store.h"
#include "app/modules/produto/testdata/produto_database_test.h"

namespace prod_unidade_test {

class ProdUnidadeTest : public ProdutoDatabaseTest {
protected:
    // Sets base to empty fields, so the record has no id yet and is saved as a new one. The
    // defaults, 0 places and no weighing, form a valid unit.
    static ProdUnidadeDto nova(const QString& descricao, std::optional<int> casas = 0, bool pesada = false) {
        ProdUnidadeDto u;
        u.base = BaseDtoFields();
        u.descricao = descricao;
        u.numeroCasasDecimais = casas;
        u.pesadaNoCaixa = pesada;
        return u;
    }

    // Declared before service, which is initialised from it; members are built in the order they
    // are declared.
    std::shared_ptr<ProdUnidadeRepositoryLocal> unidades = std::make_shared<ProdUnidadeRepositoryLocal>();
    ProdUnidadeService service{unidades, nullptr};
};

TEST_F(ProdUnidadeTest, TheEightSeedUnitsReadBackWithTheirWeighing) {
    QStringList lidas;
    for (const ProdUnidadeDto& u : service.getAll())
        lidas << u.descricao + "/" + QString::number(*u.numeroCasasDecimais) + (u.pesadaNoCaixa ? "/pesada" : "");
    // Sorted here so that the test does not depend on the order getAll returns.
    lidas.sort();
    EXPECT_EQ(lidas, (QStringList{"KG/3/pesada", "LT/3/pesada", "MT/2/pesada", "MT²/2/pesada", "MT³/2/pesada", "PC/0", "PR/0",
                                  "UN/0"}));
    EXPECT_EQ(service.getUnidadePadrao()->descricao, "UN");
}

TEST_F(ProdUnidadeTest, ARecordIsCheckedBeforeItIsWritten) {
    struct Caso {
        QString descricao;
        std::optional<int> casas;
        bool pesada;
        QString erro;
    };
    const QString casas = "Informe um número de casas decimais maior ou igual a zero e menor ou igual a 4 para a unidade.";
    // Covers both ends of the range: 4 and 0 are accepted, 5 and -1 refused, and a missing number
    // gives the same message as one out of range. GZ has a valid number but fails because 0 places
    // exclude weighing.
    const Caso casos[] = {
        {"CX", 4, true, {}},
        {"DZ", 0, false, {}},
        {"", 2, false, "Informe uma descrição para a unidade."},
        {"G5", 5, false, casas},
        {"GN", -1, false, casas},
        {"GX", std::nullopt, false, casas},
        {"GZ", 0, true, "Apenas unidades fracionadas podem ser pesadas no caixa."},
    };
    for (const Caso& caso : casos) {
        ProdUnidadeDto u = nova(caso.descricao, caso.casas, caso.pesada);
        EXPECT_EQ(falha([&] { service.saveOrUpdate(u); }), caso.erro) << caso.descricao.toStdString();
        // A refused record must leave no row behind, so the lookup finds a unit only where no
        // error was expected.
        EXPECT_EQ(service.getUnidadeFromDescricao(caso.descricao).has_value(), caso.erro.isNull() && !caso.descricao.isEmpty());
    }
}

TEST_F(ProdUnidadeTest, NamesAreUniqueTrimmedButCaseSensitiveUnlessTheCentralBaseDecides) {
    struct Caso {
        const char* descricao;
        bool ativada;
        QString erro;
    };
    const QString duplicada = "Já existe uma unidade cadastrada com esta descrição.";
    // " KG " clashes with the seed unit KG once trimmed, "kg" passes because case counts, and the
    // same " KG " passes when the central base is active, as the local check then steps back.
    for (const Caso& caso : {Caso{" KG ", false, duplicada}, Caso{"kg", false, {}}, Caso{" KG ", true, {}}}) {
        setBaseCentralizada(caso.ativada);
        ProdUnidadeDto u = nova(caso.descricao, 3);
        // Saves through the repository, because the service would ask for the central exchange in
        // the active case and fail for another reason.
        EXPECT_EQ(falha([&] { unidades->save(u, caso.ativada); }), caso.erro) << caso.descricao << caso.ativada;
    }
    setBaseCentralizada(std::nullopt);
    // The rule holds for updates too: renaming UN to KG is refused like a new duplicate.
    ProdUnidadeDto un = *service.getUnidadePadrao();
    un.descricao = "KG";
    EXPECT_EQ(falha([&] { service.saveOrUpdate(un); }), duplicada);
}

TEST_F(ProdUnidadeTest, LookupsFindUnitsByNameAndOfferANewOneOtherwise) {
    // Both sides are trimmed and upper-cased, so "  un " becomes "UN" and matches.
    EXPECT_EQ(service.getUnidadeFromDescricao("  un ")->descricao, "UN");
    EXPECT_FALSE(service.getUnidadeFromDescricao("UND").has_value());
    const ProdUnidadeDto kg = service.getUnidadeFromResponse("kg", 3);
    EXPECT_EQ(kg.descricao, "KG");
    EXPECT_FALSE(kg.base->dataHoraCriado.isNull());
    // No trimming here: a blank makes another name.
    const ProdUnidadeDto caixa = service.getUnidadeFromResponse(" kg", 0);
    EXPECT_EQ(caixa.descricao, " kg");
    EXPECT_EQ(caixa.numeroCasasDecimais, 0);
    // A null id and creation time tell the caller that the unit was made up here and is not
    // stored.
    EXPECT_TRUE(caixa.base->id.isNull());
    EXPECT_TRUE(caixa.base->dataHoraCriado.isNull());
    EXPECT_FALSE(caixa.pesadaNoCaixa);
}

TEST_F(ProdUnidadeTest, AUnitInUseCannotBeDeletedUntilItsProductsAre) {
    // Keeps the returned unit, since its id is needed to link the product and to delete it later.
    ProdUnidadeDto cx = service.saveOrUpdate(nova("CX"));
    ProdutoDto produto = novoProduto("Caixa de bombom");
    produto.prodUnidade = cx;
    produto = salvar(produto);
    EXPECT_EQ(falha([&] { service.deleteRecord(cx); }), "Há produto(s) utilizando esta unidade.");
    EXPECT_TRUE(service.getById(cx.base->id).has_value());
    // Only live products block the deletion, so once the product is deleted the same call on the
    // unit succeeds.
    repository.deleteRecord(produto);
    service.deleteRecord(cx);
    EXPECT_FALSE(service.getById(cx.base->id).has_value());
}

TEST_F(ProdUnidadeTest, WritesWhileTheCentralBaseIsActiveNeedItsExchange) {
    setBaseCentralizada(true);
    ProdUnidadeDto cx = nova("CX");
    EXPECT_EQ(falha([&] { service.saveOrUpdate(cx); }),
              "A sincronização com a base centralizada não está disponível nesta versão do aplicativo.");
    // The write fails as a whole: no local row remains when the exchange is not available.
    EXPECT_FALSE(service.getUnidadeFromDescricao("CX").has_value());
}

TEST(ProdUnidadeStoreTest, WeighingFollowsTheDecimalPlacesUntilTheOperatorChoosesAndNeverWithoutThem) {
    // One step of editing; an empty optional means that input is not touched in this step.
    struct Passo {
        std::optional<int> casas;
        std::optional<bool> operador;
        bool pesada;
    };
    struct Caso {
        const char* nome;
        int casasIniciais;
        bool pesadaInicial;
        std::vector<Passo> passos;
    };
    // In the third case the operator turns weighing off and on again at 3 places, 0 places force
    // it off, and 2 places do not bring it back, because the unit no longer follows the number by
    // itself. The last case has no steps and shows that loading alone changes nothing.
    const Caso casos[] = {
        {"de 0 para 2 sem tocar no interruptor", 0, false, {{2, {}, true}}},
        {"desligado pelo operador, de 2 para 3", 0, false, {{2, {}, true}, {{}, false, false}, {3, {}, false}, {0, {}, false}}},
        {"desligado e religado, de 3 para 0", 3, true, {{{}, false, false}, {{}, true, true}, {0, {}, false}, {2, {}, false}}},
        {"um registro guardado mantém o que tinha", 3, false, {}},
    };
    for (const Caso& caso : casos) {
        ProdUnidadeDto record;
        record.base = BaseDtoFields{"u", {}, {}, {}};
        record.numeroCasasDecimais = caso.casasIniciais;
        record.pesadaNoCaixa = caso.pesadaInicial;
        auto store = ProdUnidadeStoreFactory::fromDto(record);
        EXPECT_EQ(store->pesadaNoCaixa(), caso.pesadaInicial) << caso.nome;
        for (const Passo& passo : caso.passos) {
            if (passo.casas) store->setNumeroCasasDecimais(*passo.casas);
            if (passo.operador) {
                store->setPesadaNoCaixa(*passo.operador);
                store->setPesadaNoCaixaAlteradoPeloUsuario(true);
            }
            EXPECT_EQ(store->pesadaNoCaixa(), passo.pesada) << caso.nome;
            // Holds after each step, whoever made the change: weighing can be chosen only above 0
            // places.
            EXPECT_EQ(store->habilitarPesadaNoCaixa(), store->numeroCasasDecimais() > 0) << caso.nome;
        }
        const ProdUnidadeDto dto = store->toDto();
        EXPECT_EQ(dto.base->id, "u");
        EXPECT_EQ(dto.pesadaNoCaixa, store->pesadaNoCaixa());
    }
}

TEST(ProdUnidadeStoreTest, DecimalPlacesReadAsWords) {
    // 0 and 1 have wordings of their own; from 2 on the number itself is shown.
    const std::pair<int, const char*> casos[] = {
        {0, "Nenhuma casa decimal"}, {1, "Uma casa decimal"}, {2, "2 casas decimais"}, {4, "4 casas decimais"}};
    for (const auto& [casas, texto] : casos) {
        ProdUnidadeStore store;
        store.setNumeroCasasDecimais(casas);
        EXPECT_EQ(store.numeroCasasDecimaisDisplay(), texto);
        // The list shows the DTO's text and the store has its own method, so both must give the
        // same words.
        ProdUnidadeDto dto;
        dto.numeroCasasDecimais = casas;
        EXPECT_EQ(dto.numeroCasasDecimaisDisplay(), texto);
    }
    EXPECT_EQ(ProdUnidadeStoreFactory::novo()->numeroCasasDecimais(), 0);
    EXPECT_FALSE(ProdUnidadeStoreFactory::novo()->pesadaNoCaixa());
}

}  // namespace prod_unidade_test
