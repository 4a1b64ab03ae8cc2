// The form controller's add-on groups and platform prices, on a real database file.
#include <gtest/gtest.h>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_servicos_locais.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace produto_cadastro_controller_secoes_test {

// The refusal's text; empty when the action went through.
std::string recusa(const std::function<void()>& acao) {
    // Only AppException is turned into text; any other exception leaves the helper and fails the
    // test.
    try {
        acao();
    } catch (const AppException& e) {
        return e.message().toStdString();
    }
    return {};
}

// Builds controllers on local services with the centralised base switched on, since the catalogue
// counts as active only with it. Each test fills in the catalogue settings it needs.
class ProdutoCadastroSecoesTest : public ProdutoDatabaseTest {
protected:
    std::unique_ptr<ProdutoCadastroController> controller() {
        ProdutoCadastroController::Ambiente a = ProdutoCadastroServicosLocais::ambiente();
        // The lambda reads the member when it is called, so a test sets catalogo before the
        // controller loads.
        a.configuracaoCatalogo = [this] { return catalogo; };
        a.baseCentralizadaAtivada = [] { return true; };
        return std::make_unique<ProdutoCadastroController>(locais.servicos, a);
    }

    // The live groups by name, the selected one marked with "*".
    static QStringList grupos(const ProdutoCadastroController& c) {
        QStringList nomes;
        for (const auto& g : c.complementos())
            if (!g->base.isDeleted()) nomes << (g->selecionado() ? "*" : "") + g->nome();
        return nomes;
    }

    // Takes the first column of the first row, which suits COUNT queries because they return a row
    // even when nothing matches.
    int contar(const QString& sql, const QVariantList& args = {}) { return db()->rawQuery(sql, args).first().first().toInt(); }

    ProdutoCadastroServicosLocais locais;
    std::optional<ConfiguracaoCatalogoDto> catalogo;
};

// Walks one form through adding, changing and removing groups, so each step starts from the groups
// the previous one left.
TEST_F(ProdutoCadastroSecoesTest, GroupsAreRefusedByNameAndByTheDoughAndCrustKindsAmongLiveGroups) {
    auto c = controller();
    c->load();
    ASSERT_FALSE(c->produto()->prodSubgrupo()->base.id.isEmpty());
    EXPECT_EQ(c->complementoSelecionado(), nullptr);
    EXPECT_EQ(c->limiteMinimo(), 0);
    c->setLimiteMaximo(4);  // nothing to write into

    c->adicionarComplemento("Bordas", EnumTipoComplemento::borda);
    EXPECT_EQ(grupos(*c), QStringList{"*Bordas"}) << "a new group is selected at once";
    EXPECT_EQ(c->limiteMinimo(), 0);
    EXPECT_EQ(c->limiteMaximo(), 0);
    EXPECT_TRUE(c->formChanged());
    c->adicionarComplemento("Massas", EnumTipoComplemento::massa);
    // Two groups of the kind outro are accepted side by side; only the dough and crust kinds are
    // limited to one each.
    c->adicionarComplemento("Molhos", EnumTipoComplemento::outro);
    c->adicionarComplemento("Extras", EnumTipoComplemento::outro);

    struct Caso {
        const char* nome;
        EnumTipoComplemento tipo;
        const char* mensagem;
    };
    // Each case breaks one rule. "  bORDAS " has a free kind but equals "Bordas" once trimmed and
    // compared without case; the other two have new names but a kind already taken.
    for (const Caso& caso : {Caso{"  bORDAS ", EnumTipoComplemento::outro, "Complemento já inserido."},
                             Caso{"Massa fina", EnumTipoComplemento::massa, "Complemento do tipo Massa já inserido."},
                             Caso{"Recheio", EnumTipoComplemento::borda, "Complemento do tipo Borda já inserido."}})
        EXPECT_EQ(recusa([&] { c->adicionarComplemento(caso.nome, caso.tipo); }), caso.mensagem) << caso.nome;
    EXPECT_EQ(grupos(*c), (QStringList{"Bordas", "Massas", "Molhos", "*Extras"})) << "refusals change nothing";

    c->selecionarComplemento(c->complementos().at(1));
    const auto massas = c->complementoSelecionado();
    // The first change takes another group's name while keeping its own kind, and the second keeps
    // its own name while taking another group's kind, so each refusal comes from a single rule.
    EXPECT_EQ(recusa([&] { c->alterarComplemento(massas, " molhos", EnumTipoComplemento::massa); }),
              "Já existe um complemento com essa descrição.");
    EXPECT_EQ(recusa([&] { c->alterarComplemento(massas, "Massas", EnumTipoComplemento::borda); }),
              "Já existe um complemento do tipo Borda.");
    c->alterarComplemento(massas, "Massas da casa", EnumTipoComplemento::massa);
    EXPECT_EQ(massas->nome(), "Massas da casa") << "keeping its own kind is accepted";

    c->selecionarComplemento(c->complementos().at(0));
    c->removerComplemento();
    EXPECT_EQ(grupos(*c), (QStringList{"Massas da casa", "Molhos", "*Extras"})) << "the last live group is selected";
    c->adicionarComplemento("bordas", EnumTipoComplemento::borda);
    EXPECT_EQ(grupos(*c).last(), "*bordas") << "a removed group's name and kind are free again";
    // Four groups are live here: Massas da casa, Molhos, Extras and bordas. Each removal selects
    // the last one left, so the loop needs no selection of its own.
    for (int i = 0; i < 4; ++i) c->removerComplemento();
    EXPECT_TRUE(grupos(*c).isEmpty());
    EXPECT_EQ(c->complementoSelecionado(), nullptr);
}

// Live items are compared without case, while a removed item comes back only when the trimmed text
// has the same case.
TEST_F(ProdutoCadastroSecoesTest, ItemsAreRefusedLiveAndBroughtBackWhenRemoved) {
    auto c = controller();
    c->load();
    c->produto()->setDescricao("Pizza");
    c->adicionarComplemento("Bordas", EnumTipoComplemento::borda);
    c->adicionarItemComplemento("Catupiry", 3);
    c->adicionarItemComplemento("Cheddar", 4);
    // Reset here so that the check after the refusal sees only what the refused item did to the
    // flag.
    c->setFormChanged(false);
    EXPECT_EQ(recusa([&] { c->adicionarItemComplemento(" catupiry ", 9); }), "Já existe um item com essa descrição.");
    EXPECT_TRUE(c->formChanged()) << "the refused item still counts as a change";

    const auto grupo = c->complementoSelecionado();
    const auto catupiry = grupo->itens().at(0);
    // Removing stamps the item as deleted and leaves it in the list, so the indexes of the other
    // items do not move.
    c->removeItem(0);
    EXPECT_TRUE(catupiry->base.isDeleted());
    // The trailing space is trimmed and the text then equals the removed item, which returns with
    // the new price of 5 instead of 3.
    c->adicionarItemComplemento("Catupiry ", 5);
    EXPECT_EQ(grupo->itens().size(), 2) << "the removed item comes back";
    EXPECT_FALSE(catupiry->base.isDeleted());
    EXPECT_EQ(catupiry->preco(), 5);
    c->removeItem(0);
    c->adicionarItemComplemento("CATUPIRY", 6);
    EXPECT_EQ(grupo->itens().size(), 3) << "another case is another item";

    // Index 2 is the "CATUPIRY" item. Renaming it makes two live items called "Cheddar", which
    // only the save detects.
    c->alterarItemComplemento(grupo->itens().at(2), "Cheddar", 6);
    EXPECT_EQ(grupo->itens().at(2)->descricao(), "Cheddar") << "a changed item is not checked";
    EXPECT_EQ(recusa([&] { c->save(); }), "Já existe um item cadastrado com essa descrição.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prod_complemento"), 0);
}

// What the form keeps is what the counter reads: the subgroup's stored groups with their items.
TEST_F(ProdutoCadastroSecoesTest, GroupsAreStoredWithTheProductAndTheirLimitsCheckedThere) {
    auto c = controller();
    c->load();
    c->produto()->setDescricao("Pizza");
    c->adicionarComplemento("Bordas", EnumTipoComplemento::borda);
    c->adicionarItemComplemento("Catupiry", 3);
    c->adicionarItemComplemento("Cheddar", 4.5);
    // The group has two items, so a minimum of 3 can never be met and the save refuses it.
    c->setLimiteMinimo(3);
    EXPECT_EQ(recusa([&] { c->save(); }),
              "O complemento 'Bordas' está com a quantidade mínima maior que a quantidade de itens.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM produto WHERE descricao = 'Pizza'"), 0) << "nothing of the product is written";
    ASSERT_NE(c->complementoSelecionado(), nullptr) << "the edit model is as before the save";
    c->setLimiteMinimo(2);
    // A maximum of 0 beside a minimum of 2 is accepted, so 0 is not held against the minimum.
    c->setLimiteMaximo(0);
    c->save();

    const QString subgrupo = c->produto()->prodSubgrupo()->base.id;
    // Read back through the service rather than from the form, to prove what was stored.
    const QList<ProdComplementoDto> lidos = locais.complementos->getByIdSubgrupo(subgrupo);
    ASSERT_EQ(lidos.size(), 1);
    EXPECT_EQ(lidos[0].nome, "Bordas");
    EXPECT_EQ(lidos[0].tipoComplemento, EnumTipoComplemento::borda);
    EXPECT_EQ(lidos[0].limiteMinimo, 2);
    ASSERT_EQ(lidos[0].itens.size(), 2);
    EXPECT_EQ(lidos[0].itens[1].preco, 4.5);
    EXPECT_EQ(c->complementoSelecionado(), nullptr) << "after a save none is selected";
}

// Follows one product through two controllers: the first stores an own catalogue price, and the
// second reopens it to untick, tick and finally withdraw the product from the catalogue.
TEST_F(ProdutoCadastroSecoesTest, AnOwnPlatformPriceFollowsItsCheckboxAndTheCounterPriceFollowsTheOthers) {
    auto c = controller();
    c->load();
    const auto p = c->produto();
    p->setDescricao("Suco");
    p->setPrecoVenda(8);
    // This call leaves a record for each of the three platforms in the model, so ticking the
    // catalogue below flags an existing record instead of creating one.
    c->acompanharPrecoVendaNasPlataformas();
    EXPECT_EQ(c->precoPlataformaTexto(EnumPlataformaVenda::catalogoOnline), "8,00");
    EXPECT_FALSE(c->usarPrecoDiferente(EnumPlataformaVenda::catalogoOnline));

    c->setVendidoNoCatalogo(true);
    c->setUsarPrecoDiferente(EnumPlataformaVenda::catalogoOnline, true);
    EXPECT_TRUE(c->usarPrecoDiferente(EnumPlataformaVenda::catalogoOnline));
    c->setPrecoDiferentePlataforma("", EnumPlataformaVenda::catalogoOnline);
    EXPECT_DOUBLE_EQ(p->precoVendaCatalogoOnline(), 0) << "a cleared field, as the operator retypes it";
    c->setPrecoDiferentePlataforma("9,50", EnumPlataformaVenda::catalogoOnline);
    EXPECT_DOUBLE_EQ(p->precoVendaCatalogoOnline(), 9.5);
    // With the counter price now 10, the catalogue keeps 9.5 because its record is flagged, and
    // the marketplace moves to 10.
    p->setPrecoVenda(10);
    c->acompanharPrecoVendaNasPlataformas();
    EXPECT_EQ(c->precoPlataformaTexto(EnumPlataformaVenda::catalogoOnline), "9,50") << "an own price stays";
    EXPECT_EQ(c->precoPlataformaTexto(EnumPlataformaVenda::iFood), "10,00");
    c->save();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prod_preco_plataforma WHERE data_hora_deletado IS NULL"), 1)
        << "records without an own price are not stored";

    // The stored product again: unticking and ticking keeps the one record.
    auto d = controller();
    // Opened from the database, the record has a creation date, so unticking stamps it as deleted
    // instead of dropping it from the list.
    d->abrir(*locais.servicos.produtos->getById(p->base().id, true));
    d->load();
    ASSERT_TRUE(d->usarPrecoDiferente(EnumPlataformaVenda::catalogoOnline));
    EXPECT_EQ(d->precoPlataformaTexto(EnumPlataformaVenda::catalogoOnline), "9,50");
    // Kept to prove by pointer that ticking again revives this very record and not an equal copy.
    const auto registro = d->produto()->precosPlataformas().first();
    d->setUsarPrecoDiferente(EnumPlataformaVenda::catalogoOnline, false);
    EXPECT_EQ(d->precoPlataformaTexto(EnumPlataformaVenda::catalogoOnline), "10,00") << "the counter price shows again";
    d->setUsarPrecoDiferente(EnumPlataformaVenda::catalogoOnline, true);
    EXPECT_EQ(d->produto()->precosPlataformas().size(), 1);
    EXPECT_EQ(d->produto()->precosPlataformas().first(), registro);
    EXPECT_FALSE(registro->base()->isDeleted());

    // Taking the product off the catalogue drops the own price and the catalogue's boxes.
    d->setControleEstoqueCatalogoOnline(true);
    d->setAvisoEscassezCatalogoOnline(true);
    d->setVendidoNoCatalogo(false);
    EXPECT_FALSE(d->usarPrecoDiferente(EnumPlataformaVenda::catalogoOnline));
    EXPECT_FALSE(d->produto()->controleEstoqueProdutoCatalogoOnlineHabilitado());
    EXPECT_FALSE(d->produto()->avisoEscassezProdutoCatalogoOnlineHabilitado());
    d->save();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prod_preco_plataforma WHERE data_hora_deletado IS NOT NULL"), 1)
        << "the stored record is kept as deleted";
}

TEST_F(ProdutoCadastroSecoesTest, TheStockAndScarcityBoxesCountAsChangesAndTheSettingsAreRead) {
    catalogo = ConfiguracaoCatalogoDto();
    catalogo->habilitado = true;
    catalogo->controleEstoqueCatalogoOnlineHabilitado = true;
    auto c = controller();
    c->load();
    EXPECT_TRUE(c->catalogoOnlineAtivado());
    EXPECT_TRUE(c->controleEstoqueCatalogoOnlineHabilitado());
    EXPECT_FALSE(c->avisoEscassezCatalogoOnlineHabilitado());
    for (const auto& marcar : std::vector<std::function<void()>>{[&] { c->setControleEstoqueCatalogoOnline(true); },
                                                                 [&] { c->setAvisoEscassezCatalogoOnline(true); },
                                                                 [&] { c->setControleEstoqueMenuDigital(true); }}) {
        // Cleared before each action, so a setter that left the flag alone could not pass on the
        // strength of the one before it.
        c->setFormChanged(false);
        marcar();
        EXPECT_TRUE(c->formChanged());
    }
}

}  // namespace produto_cadastro_controller_secoes_test
