/*
 * Tests the quick registration controller against a real database, with pickers that answer at
 * once from fields of the fixture. A test sets those fields, awaits the controller's coroutines
 * and compares the product's store, the stored rows and the recorded notifications. The cases
 * cover the defaults on opening, the consistency of group and subgroup, a save with its photo, and
 * a save that the database refuses. Within a test the database keeps what earlier steps stored, so
 * the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/cadastro/simplificado/produto_cadastro_simplificado_controller.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_servicos_locais.h"
#include "app/modules/produto/testdata/prod_grupo_builder.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/flow_testing.h"

namespace produto_cadastro_simplificado_controller_test {

// Stands in for a picker that has already been answered; nullopt plays the user who leaves without
// choosing.
template <typename T>
QCoro::Task<std::optional<T>> pronto(std::optional<T> valor) {
    co_return valor;
}

// A real database file: the seeded "UN" unit and the one seeded group with its one subgroup.
class ProdutoCadastroSimplificadoControllerTest : public ProdutoDatabaseTest {
protected:
    std::unique_ptr<ProdutoCadastroSimplificadoController> controller() {
        ProdutoCadastroSimplificadoController::Seletores seletores;
        // The pickers read the fixture's fields when they are called, not when the controller is
        // made, so a test can change the answer between two picks. The subgroup picker ignores the
        // group it is given, which lets a test hand back a subgroup of another group.
        seletores.unidade = [this] { return pronto(unidadeEscolhida); };
        seletores.grupo = [this] { return pronto(grupoEscolhido); };
        seletores.subgrupo = [this](const ProdGrupoDto&) { return pronto(subgrupoEscolhido); };
        const ProdutoCadastroController::Servicos& s = locais.servicos;
        return std::make_unique<ProdutoCadastroSimplificadoController>(
            ProdutoCadastroSimplificadoController::Servicos{s.produtos, s.unidades, s.grupos, s.fotos}, seletores,
            [this](const ProdutoDto& p, bool deletado) { notificados << qMakePair(p, deletado); });
    }

    void abrir(ProdutoCadastroSimplificadoController& c, const ProdutoDto& base) {
        ScreenTest::await(c.atribuirValoresBase(base));
        // Checked on every opening: the form must not be left in its loading state.
        EXPECT_FALSE(c.loadingForm());
    }

    // An exception from save comes out of the await, which the failing-save test relies on.
    ProdutoDto salvar(ProdutoCadastroSimplificadoController& c) {
        return ScreenTest::await(c.save());
    }

    ProdGrupoDto gravarGrupo(const QString& descricao, const QStringList& subgrupos) {
        return locais.grupos->saveOrUpdate(novoGrupo(descricao, subgrupos));
    }

    // Reads the first column of the first row, so the query has to give at least one row, as
    // SELECT COUNT(*) does.
    int contar(const QString& sql) { return db()->rawQuery(sql).first().first().toInt(); }

    struct Esperado {
        QString unidade, grupo, subgrupo;
    };
    // Reads the three descriptions from the product's store; an empty string means that nothing is
    // chosen.
    static Esperado mostrado(const ProdutoStore& p) {
        return {p.prodUnidade()->descricao(), p.prodGrupo()->descricao(), p.prodSubgrupo()->descricao()};
    }

    ProdutoCadastroServicosLocais locais;
    // What the pickers answer next; empty until a test sets them.
    std::optional<ProdUnidadeDto> unidadeEscolhida;
    std::optional<ProdGrupoDto> grupoEscolhido;
    std::optional<ProdSubgrupoDto> subgrupoEscolhido;
    // One pair per call to the list callback: the product, and whether it was deleted.
    QList<QPair<ProdutoDto, bool>> notificados;
};

// The base product's unit, group and subgroup win where it names them; otherwise the store's
// defaults fill in: "UN", the only group and that group's only subgroup. The origin is always 0.
TEST_F(ProdutoCadastroSimplificadoControllerTest, TheBaseProductOrTheStoreDefaultsGiveUnitGroupAndSubgroup) {
    // The seeded names are read from the database instead of being written into the test. Taking
    // the first row is enough because the seed holds one group with one subgroup.
    const SqlRow semeados = db()->rawQuery("SELECT prod_grupo.descricao AS grupo, prod_subgrupo.descricao AS subgrupo "
                                           "FROM prod_subgrupo JOIN prod_grupo USING (id_prod_grupo)")
                                .first();
    const QString grupoSemeado = semeados["grupo"].toString(), subgrupoSemeado = semeados["subgrupo"].toString();

    ProdutoDto pizza = ProdutoDto::novo();
    pizza.prodUnidade = unidade("KG");
    pizza.prodGrupo = novoGrupo("Pizzas", {"Grandes", "Broto"});
    pizza.prodSubgrupo = pizza.prodGrupo.prodSubgrupos.first();
    // The same group with two subgroups but a subgroup name of blanks, which has to count as not
    // named.
    ProdutoDto semSubgrupo = pizza;
    semSubgrupo.prodSubgrupo = ProdSubgrupoDto();
    semSubgrupo.prodSubgrupo.descricao = "  ";

    struct Caso {
        const char* nome;
        ProdutoDto base;
        bool doisGrupos;
        Esperado esperado;
    } casos[] = {
        {"the base's own three", pizza, false, {"KG", "Pizzas", "Grandes"}},
        {"no base values: the defaults", ProdutoDto::novo(), false, {"UN", grupoSemeado, subgrupoSemeado}},
        {"two groups: no default group", ProdutoDto::novo(), true, {"UN", "", ""}},
        {"the base's group has two subgroups and names none", semSubgrupo, false, {"KG", "Pizzas", ""}},
    };
    for (const Caso& caso : casos) {
        // The extra group stays for the cases after it. The last case is not affected, because its
        // base names its own group and the default is never asked for.
        if (caso.doisGrupos) gravarGrupo("Bebidas", {"Sucos"});
        auto c = controller();
        abrir(*c, caso.base);
        const Esperado e = mostrado(*c->produto());
        EXPECT_EQ(e.unidade, caso.esperado.unidade) << caso.nome;
        EXPECT_EQ(e.grupo, caso.esperado.grupo) << caso.nome;
        EXPECT_EQ(e.subgrupo, caso.esperado.subgrupo) << caso.nome;
        // Stops the test before the optional origin is read in the next line.
        ASSERT_TRUE(c->produto()->origemMercadoria()) << caso.nome;
        EXPECT_EQ(c->produto()->origemMercadoria()->codigo, 0) << caso.nome;
    }

    // With the seeded unit renamed, no default unit is found. The controller then leaves the new
    // product's empty unit as it is instead of failing.
    db()->execute("UPDATE prod_unidade SET descricao = 'UNID' WHERE descricao = 'UN'");
    auto semUn = controller();
    abrir(*semUn, ProdutoDto::novo());
    EXPECT_TRUE(semUn->produto()->prodUnidade()->descricao().isEmpty()) << "no unit \"UN\": the unit stays empty";
}

// A group keeps a subgroup of its own, brings its only subgroup, or empties the subgroup; a
// subgroup of another group brings that group along. Leaving a picker changes nothing.
TEST_F(ProdutoCadastroSimplificadoControllerTest, PickingAGroupOrSubgroupKeepsThemTogether) {
    const ProdGrupoDto um = gravarGrupo("Bebidas", {"Sucos"});
    const ProdGrupoDto varios = gravarGrupo("Pizzas", {"Grandes", "Broto"});
    const ProdGrupoDto nenhum = novoGrupo("Vazio", {});  // as a list could hand it; never stored
    // Three groups are stored by now, the seeded one and two more, so there is no default group
    // and the product opens without group and subgroup.
    auto c = controller();
    abrir(*c, ProdutoDto::novo());

    const struct {
        ProdGrupoDto grupo;
        QString subgrupo;
    } grupos[] = {{um, "Sucos"}, {varios, ""}, {nenhum, ""}};
    // The cases build on each other. "Bebidas" brings its only subgroup "Sucos"; "Pizzas" must
    // then drop "Sucos", which belongs elsewhere, and with two subgroups it cannot choose one
    // itself; "Vazio" has none to offer.
    for (const auto& caso : grupos) {
        grupoEscolhido = caso.grupo;
        ScreenTest::await(c->selecionarGrupo());
        EXPECT_EQ(c->produto()->prodGrupo()->descricao(), caso.grupo.descricao);
        EXPECT_EQ(c->produto()->prodSubgrupo()->descricao(), caso.subgrupo) << caso.grupo.descricao.toStdString();
    }

    // The group is read back from the database, so the subgroup picked below is a stored one. The
    // product still holds "Vazio" from the last case, so picking "Broto" has to bring "Pizzas"
    // along.
    const ProdGrupoDto pizzas = *locais.grupos->getById(varios.base->id);
    for (const ProdSubgrupoDto& s : pizzas.prodSubgrupos)
        if (s.descricao == "Broto") subgrupoEscolhido = s;
    ASSERT_TRUE(subgrupoEscolhido);
    ScreenTest::await(c->selecionarSubgrupo());
    EXPECT_EQ(c->produto()->prodSubgrupo()->descricao(), "Broto");
    EXPECT_EQ(c->produto()->prodGrupo()->descricao(), "Pizzas") << "the subgroup's own group";

    // "Pizzas" has two subgroups, which would empty the subgroup as in the loop above; "Broto"
    // survives only because it belongs to the picked group.
    grupoEscolhido = varios;
    ScreenTest::await(c->selecionarGrupo());
    EXPECT_EQ(c->produto()->prodSubgrupo()->descricao(), "Broto") << "a subgroup of the picked group stays";

    // Empty answers stand for leaving all three pickers; the unit must still be the default given
    // on opening.
    grupoEscolhido.reset();
    subgrupoEscolhido.reset();
    unidadeEscolhida.reset();
    ScreenTest::await(c->selecionarGrupo());
    ScreenTest::await(c->selecionarSubgrupo());
    ScreenTest::await(c->selecionarUnidade());
    EXPECT_EQ(mostrado(*c->produto()).grupo, "Pizzas");
    EXPECT_EQ(mostrado(*c->produto()).subgrupo, "Broto");
    EXPECT_EQ(mostrado(*c->produto()).unidade, "UN");
}

// The product and its one main photo are stored together; the record handed back is the
// stored one (same id, creation time, product code) and the product list hears of it.
TEST_F(ProdutoCadastroSimplificadoControllerTest, TheProductAndItsPhotoAreStoredTogetherAndTheStoredRecordComesBack) {
    auto c = controller();
    abrir(*c, ProdutoDto::novo());
    c->produto()->setDescricao("Pizza de atum");
    c->produto()->setDescricaoDetalhada("Atum e cebola");
    // Two images in a row: the assertions below expect one stored photo, holding the second.
    c->setFoto("primeira");
    c->setFoto("segunda");
    const ProdutoDto salvo = salvar(*c);
    EXPECT_FALSE(c->loading());
    ASSERT_TRUE(salvo.base);
    // The id exists before the save and does not change with it, so the open controller and the
    // stored record name the same product.
    EXPECT_EQ(salvo.base->id, c->produto()->base().id);
    EXPECT_FALSE(salvo.base->dataHoraCriado.isNull()) << "a later save must update it, not insert it again";
    EXPECT_TRUE(salvo.codigoProduto.has_value());
    // Compares with an independent read, so a product code that was answered but never stored
    // would be noticed.
    EXPECT_EQ(repository.getById(salvo.base->id)->codigoProduto, salvo.codigoProduto);
    const QList<ProdFotoDto> fotos = locais.servicos.fotos->getAllByIdProduto(salvo.base->id);
    ASSERT_EQ(fotos.size(), 1) << "a second image replaces the first";
    EXPECT_EQ(fotos.first().foto, "segunda");
    EXPECT_TRUE(fotos.first().principal);
    ASSERT_EQ(notificados.size(), 1);
    EXPECT_EQ(notificados.first().first.base->id, salvo.base->id);
    EXPECT_FALSE(notificados.first().second);

    auto semFoto = controller();
    abrir(*semFoto, ProdutoDto::novo());
    semFoto->produto()->setDescricao("Pizza doce");
    semFoto->setFoto("uma");
    semFoto->setFoto(QByteArray());
    EXPECT_TRUE(locais.servicos.fotos->getAllByIdProduto(salvar(*semFoto).base->id).isEmpty()) << "removed before saving";
}

// A photo the database refuses takes the product with it: nothing is stored, the flag is
// cleared, and the same controller saves once the cause is gone.
TEST_F(ProdutoCadastroSimplificadoControllerTest, AFailedSaveStoresNeitherAndCanBeRepeated) {
    // The trigger refuses the photo after the product was inserted in the same transaction. ABORT
    // undoes just the failing statement in SQLite, so the product disappears only if the whole
    // transaction is rolled back.
    db()->execute("CREATE TRIGGER recusa_foto BEFORE INSERT ON prod_foto BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    auto c = controller();
    abrir(*c, ProdutoDto::novo());
    c->produto()->setDescricao("Pizza de milho");
    c->setFoto("foto");
    EXPECT_ANY_THROW(salvar(*c));
    EXPECT_FALSE(c->loading());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM produto WHERE descricao = 'Pizza de milho'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prod_foto"), 0);
    // The product list must not hear of a product that was never stored.
    EXPECT_TRUE(notificados.isEmpty());

    db()->execute("DROP TRIGGER recusa_foto");
    // The controller still holds the product and its photo, so nothing has to be entered again.
    // The counts show one product and one photo, with nothing left over from the first attempt.
    const ProdutoDto salvo = salvar(*c);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM produto WHERE descricao = 'Pizza de milho'"), 1);
    EXPECT_EQ(locais.servicos.fotos->getAllByIdProduto(salvo.base->id).size(), 1);
}

}  // namespace produto_cadastro_simplificado_controller_test
