/*
 * Exercises the product form's controller from loading to saving, cloning, deleting and tax
 * classification, against a real database file. The fixture hands the controller lambdas that read
 * its own members, so a test sets the store's settings first and then builds and loads a
 * controller. Answers come back by two routes: rows read from the database, and lists in which the
 * fixture records notifications, marketplace entries and classification requests. The usual order
 * is load, edit, save and then the after-save step, and a save replaces the edit model, so tests
 * ask the controller for it again afterwards.
 */
#include <gtest/gtest.h>

#include <future>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_servicos_locais.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/flow_testing.h"

namespace produto_cadastro_controller_test {

// Looks the code up in the built-in list and gives an empty record when it is not there, so a
// mistyped code shows up as a failed comparison later.
SituacaoTributariaIcmsDto csosn(const QString& codigo) {
    for (const SituacaoTributariaIcmsDto& s : SituacaoTributariaIcmsDto::values())
        if (s.codigo == codigo) return s;
    return {};
}

// A coroutine that finishes without waiting, used where the controller expects a picker the user
// answers.
template <typename T>
QCoro::Task<std::optional<T>> pronto(std::optional<T> valor) {
    co_return valor;
}

// A real database file behind real services; the store's settings are what each test says.
class ProdutoCadastroControllerTest : public ProdutoDatabaseTest {
protected:
    // The base class prepares the database first. The defaults set here are what later tests
    // expect to see: CSOSN 102, classification code 000001, and a company in MG, a state where the
    // benefit code is hidden unless the product has one.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        empresa.cpfCnpj = "11222333000181";
        empresa.endereco.cidade = CidadeDto();
        empresa.endereco.cidade->siglaEstado = "MG";
        fiscal.sitTribIcms = csosn("102");
        fiscal.sitTribPisCofins = SituacaoTributariaPisCofinsDto::values().first();
        fiscal.cClassTrib = "000001";
        fiscal.pCbs = 0.9;
    }

    // Each lambda captures the fixture and reads the member when called, so changing a member
    // affects controllers already built as well. The fixture has to outlive the controller.
    std::unique_ptr<ProdutoCadastroController> controller() {
        ProdutoCadastroController::Ambiente a;
        a.dadosEmpresa = [this] { return temEmpresa ? std::optional(empresa) : std::nullopt; };
        a.configFiscal = [this] { return std::optional(fiscal); };
        a.nfeConfig = [this] { return nfe; };
        a.balancaEtiquetadoraHabilitada = [this] { return balanca; };
        a.configuracaoIFood = [this] { return iFood; };
        a.configuracaoCatalogo = [this] { return catalogo; };
        a.autoatendimentoHabilitado = [this] { return autoatendimento; };
        a.dorvakHabilitado = [this] { return dorvak; };
        // The id is noted before the answer is produced, so a request that ends in an exception is
        // counted too. A test that lets a request through must set classificacao first, because
        // calling an empty std::function throws.
        a.classificarProduto = [this](const QString& id) {
            classificacoesPedidas << id;
            return classificacao(id);
        };
        a.baseCentralizadaAtivada = [this] { return baseAtiva; };
        a.idDispositivo = [] { return QStringLiteral("disp-1"); };
        // Instead of queueing for the marketplace, it notes the entry as "entity:id", for example
        // "produto:" followed by the product's id.
        a.gerarSincronizacaoIFood = [this](const QString& entidade, const QString& id, DatabaseExecutor*) {
            sincronizados << entidade + ":" + id;
        };
        ProdutoCadastroController::Seletores seletores;
        // An empty escolhido stands for a picker closed without a choice.
        seletores.produto = [this] { return pronto(escolhido); };
        return std::make_unique<ProdutoCadastroController>(
            servicos, a, seletores, [this](const ProdutoDto& p, bool deletado) { notificados << qMakePair(p, deletado); });
    }

    // A stored product with `estoque` booked through an adjustment, as a save books it.
    ProdutoDto armazenado(const QString& descricao, double estoque = 0) {
        ProdutoDto p = novoProduto(descricao);
        p.precoVenda = 5;
        const QString id = repository.save(p);
        // A product without stock gets no adjustment row, so tests that count adjustments start
        // from zero or one.
        if (estoque != 0) {
            ProdAjusteEstoqueDto a;
            a.base = BaseDtoFields();
            a.idProduto = id;
            a.qtdAjuste = estoque;
            // Differs from the controller's "disp-1", so a test can tell the rows the form booked
            // from this one.
            a.idDispositivo = "disp-0";
            servicos.ajustesEstoque->saveOrUpdate(a);
        }
        // Read again after the adjustment, so the returned product carries the resulting stock and
        // not the zero it was saved with.
        return *repository.getById(id, true);
    }

    int contar(const QString& sql, const QVariantList& args = {}) {
        return db()->rawQuery(sql, args).first().first().toInt();
    }

    ProdutoCadastroServicosLocais locais;
    // References into locais, which is declared above them and is therefore built first. Moving
    // them before it would bind them to an object not yet constructed.
    ProdutoCadastroController::Servicos& servicos = locais.servicos;
    std::shared_ptr<ProdComplementoService>& complementos = locais.complementos;

public:
    // Public because the case tables hold lambdas that reach these members through a reference to
    // the fixture, which protected access would not allow from a test's derived class.
    DadosEmpresaDto empresa;
    // When false, the controller is told there is no company data, and load() throws.
    bool temEmpresa = true;
    ConfiguracaoFiscalDto fiscal;
    // Empty means the store issues no fiscal documents. A test turns emission on by giving a
    // configuration with a certificate.
    std::optional<NfeConfigDto> nfe;
    std::optional<bool> balanca;
    std::optional<ConfiguracaoIFoodDto> iFood;
    std::optional<ConfiguracaoCatalogoDto> catalogo;
    std::optional<bool> autoatendimento;
    std::optional<bool> dorvak;
    bool baseAtiva = false;
    std::optional<ProdutoDto> escolhido;
    QStringList sincronizados;
    QList<QPair<ProdutoDto, bool>> notificados;
    // The tax-data service's answer, on a worker thread.
    std::function<ClassificacaoFiscalProdutoResponseContract(const QString&)> classificacao;
    // One id per request, in order. It is filled as the request is answered, so tests read it
    // after awaiting the request.
    QStringList classificacoesPedidas;
};

// Each case starts from no settings and changes only what it names, then compares all six flags,
// so a setting that leaks into another flag is caught.
TEST_F(ProdutoCadastroControllerTest, LoadTakesTheChannelAndDeviceFlagsFromTheSettings) {
    struct Caso {
        const char* nome;
        std::function<void(ProdutoCadastroControllerTest&)> preparar;
        bool balanca, iFood, catalogo, menu, autoatendimento, dorvak;
    };
    // Copied into comToken below, so the two marketplace cases differ by the access token alone.
    ConfiguracaoIFoodDto semToken;
    semToken.iFoodHabilitado = true;
    ConfiguracaoIFoodDto comToken = semToken;
    comToken.accessToken = "tok";
    ConfiguracaoCatalogoDto ligado;
    ligado.habilitado = true;
    ligado.menuDigitalHabilitado = true;
    // The last column shows a default that differs from the others: without a setting the tax-data
    // flag is on, and only an explicit false turns it off. The catalogue pair shows that both the
    // catalogue and the digital menu also need the centralised base active.
    const Caso casos[] = {
        {"no settings at all", [](auto&) {}, false, false, false, false, false, true},
        {"marketplace on without a token", [&](auto& t) { t.iFood = semToken; }, false, false, false, false, false, true},
        {"marketplace on with a token", [&](auto& t) { t.iFood = comToken; }, false, true, false, false, false, true},
        {"catalogue on, centralised base inactive", [&](auto& t) { t.catalogo = ligado; }, false, false, false, false, false, true},
        {"catalogue on, centralised base active", [&](auto& t) {
             t.catalogo = ligado;
             t.baseAtiva = true;
         }, false, false, true, true, false, true},
        {"label scale, kiosk on, tax data off", [](auto& t) {
             t.balanca = true;
             t.autoatendimento = true;
             t.dorvak = false;
         }, true, false, false, false, true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Every setting the cases touch is put back, otherwise one case would inherit the values
        // of the case before it.
        balanca = std::nullopt;
        iFood = std::nullopt;
        catalogo = std::nullopt;
        autoatendimento = dorvak = std::nullopt;
        baseAtiva = false;
        caso.preparar(*this);
        auto c = controller();
        c->load();
        EXPECT_EQ(c->codigoProdutoBalancaEtiquetadoraHabilitado(), caso.balanca);
        EXPECT_EQ(c->iFoodConfigurado(), caso.iFood);
        EXPECT_EQ(c->catalogoOnlineAtivado(), caso.catalogo);
        EXPECT_EQ(c->menuDigitalHabilitado(), caso.menu);
        EXPECT_EQ(c->autoatendimentoHabilitado(), caso.autoatendimento);
        EXPECT_EQ(c->dorvakHabilitado(), caso.dorvak);
    }
}

// The test database starts with one group holding one subgroup, which is why both can be chosen
// for the user.
TEST_F(ProdutoCadastroControllerTest, NewProductStartsWithTheDefaultsAndTheDefaultTaxes) {
    auto c = controller();
    c->load();
    const auto p = c->produto();
    EXPECT_EQ(p->prodUnidade()->descricao(), "UN");
    EXPECT_FALSE(p->prodGrupo()->descricao().isEmpty()) << "the only group is preset";
    EXPECT_FALSE(p->prodSubgrupo()->base.id.isEmpty()) << "and its only subgroup";
    ASSERT_TRUE(p->origemMercadoria());
    EXPECT_EQ(p->origemMercadoria()->codigo, 0);
    EXPECT_TRUE(c->icmsConfigPadrao() && c->pisCofinsConfigPadrao() && c->ibsCbsConfigPadrao());
    ASSERT_TRUE(p->sitTribIcms());
    EXPECT_EQ(p->sitTribIcms()->codigo, "102") << "the form shows the default's CSOSN";
    EXPECT_EQ(p->campos().cClassTrib, "000001");
    EXPECT_FALSE(c->canDelete());
    EXPECT_FALSE(c->formChanged());

    // Written straight to the table, with a second controller loaded afterwards, because the
    // choice is made during load.
    db()->execute("INSERT INTO prod_grupo (id_prod_grupo, data_hora_criado, descricao) VALUES ('g2', datetime('now'), 'Bebidas')");
    auto dois = controller();
    dois->load();
    EXPECT_TRUE(dois->produto()->prodGrupo()->descricao().isEmpty()) << "two groups: none is chosen";
}

TEST_F(ProdutoCadastroControllerTest, FailedLoadStillEndsLoadingAndRunsTheAfterLoadStep) {
    temEmpresa = false;
    auto c = controller();
    bool depois = false;
    c->setOnAfterLoad([&] { depois = true; });
    // Set beforehand so that finding it false afterwards proves the failed load cleared it.
    c->setFormChanged(true);
    EXPECT_THROW(c->load(), AppException);
    EXPECT_TRUE(depois);
    EXPECT_FALSE(c->isLoading());
    EXPECT_FALSE(c->formChanged());
}

TEST_F(ProdutoCadastroControllerTest, LoadOfAStoredProductMarksLivePlatformPricesAndFindsNoMainPhoto) {
    ProdutoDto p = armazenado("Pizza");
    ProdPrecoPlataformaDto vivo;
    vivo.base = BaseDtoFields();
    vivo.idProduto = p.base->id;
    vivo.plataformaVenda = EnumPlataformaVenda::iFood;
    vivo.precoVenda = 7;
    // Copied from the live price and then given new base fields, so it is a second record with its
    // own id. Only this one is stamped as deleted.
    ProdPrecoPlataformaDto apagado = vivo;
    apagado.base = BaseDtoFields();
    apagado.plataformaVenda = EnumPlataformaVenda::catalogoOnline;
    apagado.base->dataHoraDeletado = BaseDtoTime::now();
    p.precosPlataformas = {vivo, apagado};
    p.vendidoNoIFood = true;
    repository.update(p, false);
    // Neither photo is flagged as the main one, which is why the selected index is -1 even though
    // two photos are visible.
    for (int i = 0; i < 2; ++i) {
        ProdFotoDto foto;
        foto.base = BaseDtoFields();
        foto.idProduto = p.base->id;
        foto.foto = QByteArray("img") + char('a' + i);
        servicos.fotos->saveOrUpdate(foto);
    }

    auto c = controller();
    c->abrir(*repository.getById(p.base->id, true));
    ASSERT_EQ(c->produto()->precosPlataformas().size(), 2);
    c->load();
    // Counting as well as checking the platform catches both a deleted record marked by mistake
    // and a live one left unmarked.
    int usando = 0;
    for (const auto& preco : c->produto()->precosPlataformas()) {
        if (preco->usarPrecoDiferente()) {
            ++usando;
            EXPECT_EQ(preco->plataformaVenda(), EnumPlataformaVenda::iFood);
        }
    }
    EXPECT_EQ(usando, 1);
    EXPECT_EQ(c->produto()->fotosVisiveis().size(), 2);
    EXPECT_EQ(c->produto()->indexFotoSelecionada(), -1);
    EXPECT_FALSE(c->formChanged());
    EXPECT_TRUE(c->canDelete());
}

TEST_F(ProdutoCadastroControllerTest, StockChangeIsOneAdjustmentInTheSave) {
    const ProdutoDto p = armazenado("Arroz", 10);
    ASSERT_EQ(p.qtdEstoque, 10);
    // The ten units were themselves booked as an adjustment, so the count is taken now and later
    // checks are made relative to it.
    const int antes = contar("SELECT COUNT(*) FROM prod_ajuste_estoque WHERE id_produto = ?", {p.base->id});

    auto semMudanca = controller();
    semMudanca->abrir(p);
    semMudanca->load();
    semMudanca->save();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prod_ajuste_estoque WHERE id_produto = ?", {p.base->id}), antes)
        << "an unchanged stock books nothing";

    auto c = controller();
    c->abrir(*repository.getById(p.base->id, true));
    c->load();
    // The form books the difference and not the new total: 7 typed over a stored 10 gives an
    // adjustment of -3.
    c->produto()->setQtdEstoque(7);
    c->save();
    const auto linhas = db()->rawQuery(
        "SELECT qtd_ajuste, id_dispositivo FROM prod_ajuste_estoque WHERE id_produto = ? ORDER BY rowid", {p.base->id});
    ASSERT_EQ(linhas.size(), antes + 1);
    EXPECT_EQ(linhas.last()["qtd_ajuste"].toDouble(), -3);
    EXPECT_EQ(linhas.last()["id_dispositivo"].toString(), "disp-1");
    EXPECT_EQ(repository.getById(p.base->id, true)->qtdEstoque, 7);
    ASSERT_TRUE(c->produtoSalvo());
    EXPECT_EQ(c->produtoSalvo()->qtdEstoque, 7);
    EXPECT_EQ(c->produto()->valorAjusteEstoque(), 0) << "the new model starts from the stored stock";
    // Saving does not notify the list; this step does. The earlier controller saved without it, so
    // exactly one notification is expected.
    c->afterSave();
    ASSERT_EQ(notificados.size(), 1);
    EXPECT_FALSE(notificados.first().second);
}

// A save commits the new unit before the product is checked, so a refusal leaves that row behind.
// The test proves that the restored model can be saved again without a second unit, group or
// subgroup.
TEST_F(ProdutoCadastroControllerTest, RefusedSaveRestoresTheModelAndARetryWithNewUnitAndGroupSaves) {
    auto c = controller();
    c->load();
    auto p = c->produto();
    p->setDescricao("Caixa de bombom");
    // A fixed id lets the test find the unit's row by key after the refused save.
    p->setProdUnidade(std::make_shared<ProdUnidadeStore>(BaseStoreFields("un-cx"), "CX"));
    auto grupo = ProdGrupoStoreFactory::novo();
    grupo->setDescricao("Doces");
    auto subgrupo = ProdSubgrupoStoreFactory::novo();
    subgrupo->setDescricao("Bombons");
    // The subgroup has to carry the id of its group as well as being added to it, since both are
    // new and nothing is stored yet.
    subgrupo->idProdGrupo = grupo->base.id;
    grupo->adicionarSubgrupo(subgrupo);
    p->setProdGrupo(grupo);
    p->setProdSubgrupo(subgrupo);
    // A negative price is the one thing wrong here, so the refusal comes from it and the retry
    // needs to correct nothing else.
    p->setPrecoVenda(-1);
    p->setQtdEstoque(4);

    EXPECT_EQ(falha([&] { c->save(); }), "Informe um preço de venda maior ou igual a zero para o produto.");
    // The controller now holds a different object and p points to the abandoned one, so further
    // edits have to be made on this pointer.
    const auto restaurado = c->produto();
    EXPECT_NE(restaurado.get(), p.get());
    EXPECT_EQ(restaurado->descricao(), "Caixa de bombom");
    EXPECT_TRUE(restaurado->prodUnidade()->base.dataHoraCriado.isNull()) << "shown as never saved again";
    ASSERT_TRUE(restaurado->sitTribIcms()) << "the default taxes the save cleared are back";
    EXPECT_EQ(restaurado->sitTribIcms()->codigo, "102");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM produto WHERE descricao = 'Caixa de bombom'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prod_unidade WHERE id_prod_unidade = 'un-cx'"), 1)
        << "the unit's own transaction had committed";

    restaurado->setPrecoVenda(12.5);
    ASSERT_NO_THROW(c->save());
    const ProdutoDto salvo = *c->produtoSalvo();
    // One row each after two saves: the retry found the unit committed by the first attempt and
    // did not insert it again.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prod_unidade WHERE descricao = 'CX'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prod_grupo WHERE descricao = 'Doces'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prod_subgrupo WHERE descricao = 'Bombons'"), 1);
    EXPECT_EQ(salvo.prodUnidade.descricao, "CX");
    EXPECT_EQ(salvo.prodSubgrupo.descricao, "Bombons");
    // The refused attempt booked no stock, so the total is 4 and not 8.
    EXPECT_EQ(salvo.qtdEstoque, 4);
    EXPECT_FALSE(salvo.base->dataHoraCriado.isNull());
    EXPECT_FALSE(salvo.sitTribIcms) << "a product on the default taxes is stored without its own";
    EXPECT_TRUE(salvo.cClassTrib.isEmpty());
    EXPECT_FALSE(salvo.pCbs);
}

// Two of the three switches are turned off and PIS/COFINS is left on, so one saved product shows
// both outcomes.
TEST_F(ProdutoCadastroControllerTest, OwnTaxValuesAreStoredOnlyWithTheSwitchesOff) {
    auto c = controller();
    c->load();
    auto p = c->produto();
    p->setDescricao("Queijo");
    c->setIcmsConfigPadrao(false);
    c->setIbsCbsConfigPadrao(false);
    p->setSitTribIcms(csosn("500"));
    p->setPRedBcEfetIcms(10);
    p->setPAliqEfetIcms(18);
    // The fourth argument is the one read back below as pCbs, and its 0.5 differs from the default
    // of 0.9, so a default stored by mistake would show.
    p->setIbsCbs("123456", 1, std::nullopt, 0.5, std::nullopt);
    c->save();
    const ProdutoDto salvo = *repository.getById(c->produtoSalvo()->base->id, true);
    ASSERT_TRUE(salvo.sitTribIcms);
    EXPECT_EQ(salvo.sitTribIcms->codigo, "500");
    EXPECT_EQ(salvo.pRedBcEfetIcms, 10);
    EXPECT_EQ(salvo.pAliqEfetIcms, 18);
    EXPECT_FALSE(salvo.sitTribPisCofins) << "PIS/COFINS stayed on the default";
    EXPECT_EQ(salvo.cClassTrib, "123456");
    EXPECT_EQ(salvo.pCbs, 0.5);
}

TEST_F(ProdutoCadastroControllerTest, OnlyCsosn500KeepsTheEffectiveIcmsValues) {
    auto c = controller();
    c->load();
    c->setIcmsConfigPadrao(false);
    auto p = c->produto();
    const struct {
        const char* codigo;
        double reducao;
    } casos[] = {{"500", 10}, {"102", 0}, {"900", 0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        // Each round goes back to 500 with 10 and 18 before applying its code, since the values
        // cleared by one code would otherwise make the next round pass for nothing. After 102 or
        // 900 both values are 0.
        p->setSitTribIcms(csosn("500"));
        p->setPRedBcEfetIcms(10);
        p->setPAliqEfetIcms(18);
        p->setSitTribIcms(csosn(caso.codigo));
        EXPECT_EQ(p->pRedBcEfetIcms(), caso.reducao);
        // The second expectation follows from the first: when the reduction is wiped to 0 the rate
        // is 0 too, otherwise it is still 18.
        EXPECT_EQ(p->pAliqEfetIcms(), caso.reducao == 0 ? 0 : 18);
    }
}

// Two kinds of rule are mixed in the table. Malformed codes are refused even without emission,
// while absent codes are refused only when the store issues documents.
TEST_F(ProdutoCadastroControllerTest, FiscalCodesTheDocumentsRefuseOrLackAreRefusedAtSaveNamingTheFields) {
    const QString informe = QStringLiteral("Informe para a emissão da nota fiscal: ");
    struct Caso {
        const char* nome;
        bool emite;
        bool mei;
        const char* csosnProprio;  // empty: the default's
        const char* csosnPadrao;
        bool financeiro;
        const char* ncm;
        const char* exTipi;
        const char* cest;
        QString erro;  // empty: saved
    };
    // An own CSOSN wins over the default, and the CEST is required for 500 from either source.
    // With a default of 500, emission on and both codes empty, the message lists NCM and CEST
    // together; without emission, the same 500 saves with no codes at all.
    const Caso casos[] = {
        {"EX TIPI of one digit", false, false, "", "102", false, "", "1", "", "EX TIPI deve conter 2 ou 3 dígitos"},
        {"EX TIPI of letters", false, false, "", "102", false, "", "ab", "", "EX TIPI deve conter 2 ou 3 dígitos"},
        {"EX TIPI of four digits", false, false, "", "102", false, "", "1234", "", "EX TIPI deve conter 2 ou 3 dígitos"},
        {"NCM of 7 digits", false, false, "", "102", false, "1234567", "", "", "NCM deve conter 8 dígitos."},
        {"NCM with a dot", false, false, "", "102", false, "2202.100", "", "", "NCM deve conter 8 dígitos."},
        {"NCM of a chapter, as the document takes it", false, false, "", "102", false, "00", "", "", ""},
        {"CEST of 6 digits", false, false, "", "102", false, "", "", "123456", "CEST deve conter 7 dígitos."},
        {"well-formed codes", false, false, "", "102", false, "22021000", "01", "0300700", ""},
        {"no codes without emission", false, false, "500", "102", false, "", "", "", ""},
        {"emission without NCM", true, false, "", "102", false, "", "", "", informe + "Código NCM."},
        {"own CSOSN 500 without CEST", true, false, "500", "102", false, "22021000", "", "", informe + "Código CEST (CSOSN 500)."},
        {"default CSOSN 500 without either", true, false, "", "500", false, "", "", "",
         informe + "Código NCM, Código CEST (CSOSN 500)."},
        {"a micro-entrepreneur needs no NCM", true, true, "", "102", false, "", "", "", ""},
        {"a financial product carries fixed codes", true, false, "", "500", true, "", "", "", ""},
        {"emission with every code", true, false, "500", "102", false, "22021000", "123", "0300700", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Cleared for every case, so emission switched on by one does not carry over to the next.
        nfe.reset();
        if (caso.emite) {
            nfe = NfeConfigDto();
            nfe->certificadoDigital = CertificadoDigitalDto();
            if (caso.mei) nfe->codigoRegimeTributario = EnumTipoCrtNotaFiscal::MEI;
        }
        // The default has to be set before the controller loads, because the form takes its tax
        // values from it then.
        fiscal.sitTribIcms = csosn(caso.csosnPadrao);
        auto c = controller();
        c->load();
        auto p = c->produto();
        p->setDescricao(caso.nome);
        // Tests the first character, so an empty text leaves the product on the default taxes. The
        // switch goes off before the own code is set, as only then is that code stored.
        if (*caso.csosnProprio) {
            c->setIcmsConfigPadrao(false);
            p->setSitTribIcms(csosn(caso.csosnProprio));
        }
        p->setProdutoFinanceiro(caso.financeiro);
        p->setNcm(caso.ncm);
        p->setExTipi(caso.exTipi);
        p->setCest(caso.cest);
        // Accepted cases stay in the same database, so each one is measured against the count just
        // before its save.
        const int antes = contar("SELECT COUNT(*) FROM produto");
        EXPECT_EQ(falha([&] { c->save(); }), caso.erro);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM produto"), antes + (caso.erro.isEmpty() ? 1 : 0));
        EXPECT_EQ(c->produto()->campos().ncm, caso.ncm) << "a refused save keeps what was typed";
    }
}

// The document takes a benefit code of 8 or 10 characters: any other length is refused at save,
// naming the field, and nothing is stored.
TEST_F(ProdutoCadastroControllerTest, ABenefitCodeOfAnotherLengthThanEightOrTenIsRefusedAtSave) {
    const QString erro = QStringLiteral("Código de benefício fiscal (cBenef) deve conter 8 ou 10 caracteres.");
    struct Caso {
        const char* cBenef;
        bool aceito;
    };
    // The lengths surround the two accepted ones: 0, 1, 7, 8, 9, 10 and 11 characters. An empty
    // code is allowed, and the space in "SEM CBENEF" counts towards its 10.
    const Caso casos[] = {
        {"", true},          {"R", false},          {"RS05299", false},      {"RS052999", true},
        {"RS0529990", false}, {"RS05299901", true}, {"RS052999012", false}, {"SEM CBENEF", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cBenef);
        auto c = controller();
        c->load();
        auto p = c->produto();
        p->setDescricao(QStringLiteral("Produto ") + QString::fromLatin1(caso.cBenef));
        p->setCBenef(QString::fromLatin1(caso.cBenef));
        const int antes = contar("SELECT COUNT(*) FROM produto");
        EXPECT_EQ(falha([&] { c->save(); }), caso.aceito ? QString() : erro);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM produto"), antes + (caso.aceito ? 1 : 0));
        // IFNULL lets the empty code match whether the column holds NULL or an empty text.
        if (caso.aceito)
            EXPECT_EQ(contar("SELECT COUNT(*) FROM produto WHERE IFNULL(c_benef, '') = ?", {QString::fromLatin1(caso.cBenef)}), 1);
    }
}

// The source is given a barcode, a marketplace id, a label-scale code and stock, so each thing the
// clone must drop or keep has a value that would be noticed.
TEST_F(ProdutoCadastroControllerTest, CloneCopiesTheProductWithoutItsIdentityAndCodes) {
    ProdutoDto origem = armazenado("Refrigerante", 6);
    ProdCodBarrasDto codigo;
    codigo.base = BaseDtoFields();
    codigo.codigoBarra = "7891000100103";
    codigo.idProduto = origem.base->id;
    origem.codigosBarras = {codigo};
    origem.idProdutoIFood = "ifood-1";
    origem.codigoProdutoBalancaEtiquetadora = 55;
    origem.precoVenda = 8.5;
    repository.update(origem, false);
    // Read again so the picker hands over the product with its stored barcode and its stock of 6.
    escolhido = *repository.getById(origem.base->id, true);
    ASSERT_EQ(escolhido->codigosBarras.size(), 1);

    auto c = controller();
    c->load();
    ScreenTest::await(c->clonarProduto());
    const auto clone = c->produto();
    EXPECT_NE(clone->base().id, origem.base->id);
    EXPECT_FALSE(clone->base().id.isEmpty());
    EXPECT_TRUE(clone->base().dataHoraCriado.isNull());
    EXPECT_TRUE(clone->codigosBarras().isEmpty());
    // The source's adjustment rows are not copied. The clone carries the 6 units as a difference
    // from nothing, which the save then books as its own row.
    EXPECT_TRUE(clone->ajustesEstoques().isEmpty());
    EXPECT_FALSE(clone->campos().codigoProduto);
    EXPECT_FALSE(clone->campos().codigoProdutoBalancaEtiquetadora);
    EXPECT_TRUE(clone->campos().idProdutoIFood.isEmpty());
    EXPECT_EQ(clone->precoVenda(), 8.5);
    EXPECT_EQ(clone->qtdEstoque(), 6);
    EXPECT_EQ(clone->valorAjusteEstoque(), 6) << "the whole stock is the clone's first adjustment";
    EXPECT_EQ(clone->indexFotoSelecionada(), 0) << "a clone without photos";
    EXPECT_TRUE(c->jaFoiClonado());

    clone->setDescricao("Refrigerante 2 L");
    c->save();
    EXPECT_EQ(repository.getById(clone->base().id, true)->qtdEstoque, 6);
    EXPECT_EQ(repository.getById(origem.base->id, true)->codigosBarras.size(), 1) << "the original keeps its barcode";
}

TEST_F(ProdutoCadastroControllerTest, CloneWithoutAChoiceChangesNothing) {
    auto c = controller();
    c->load();
    // The pointer is compared at the end, which proves the model was not even replaced by an equal
    // copy.
    const auto antes = c->produto();
    try {
        ScreenTest::await(c->clonarProduto());
        FAIL() << "a clone without a choice must fail";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Nenhum produto selecionado para clonar.");
    }
    EXPECT_EQ(c->produto().get(), antes.get());
    EXPECT_FALSE(c->jaFoiClonado());
}

// A barcode stored on any live product is refused, the product being edited included: a code
// removed from it stays stored until the save, so it cannot be taken back before then.
TEST_F(ProdutoCadastroControllerTest, ABarcodeStoredOnAnyLiveProductIsRefusedThisOneIncluded) {
    // Stores a product with one barcode and returns it as read back, so the form opens it with the
    // code already in the database.
    const auto comCodigo = [&](const QString& descricao, const QString& codigoBarra) {
        ProdutoDto produto = armazenado(descricao);
        ProdCodBarrasDto codigo;
        codigo.base = BaseDtoFields();
        codigo.codigoBarra = codigoBarra;
        codigo.idProduto = produto.base->id;
        produto.codigosBarras = {codigo};
        repository.update(produto, false);
        return *repository.getById(produto.base->id, true);
    };
    comCodigo("Outro", "789");
    const ProdutoDto editado = comCodigo("Editado", "456");
    auto c = controller();
    c->abrir(editado);
    c->load();
    // Removed in the form only. The row is still live in the database, which is what the check for
    // "456" looks at.
    c->removerCodigoBarras(c->produto()->codigosBarras().first());
    const struct {
        const char* codigo;
        const char* mensagem;
    } casos[] = {{"789", "Código de barras já cadastrado."},
                 {"456", "Código de barras já cadastrado."},
                 {"7890", ""},
                 {"78", ""}};
    // "7890" extends a stored code and "78" begins one, and both pass, so the comparison is on the
    // whole code.
    for (const auto& caso : casos)
        EXPECT_EQ(falha([&] { c->validarCodigoBarras(caso.codigo); }), caso.mensagem) << caso.codigo;
    EXPECT_EQ(falha([&] { c->validarCodigoBarras(QString()); }), "") << "no text is no stored code";
    c->adicionarCodigoBarras("7890");
    // The removed code remains in the list beside the new one, so the new one is looked up with
    // last().
    ASSERT_EQ(c->produto()->codigosBarras().size(), 2);
    EXPECT_EQ(c->produto()->codigosBarras().last()->codigoBarra(), "7890");
    EXPECT_EQ(c->produto()->codigosBarras().last()->idProduto(), editado.base->id);
    EXPECT_TRUE(c->formChanged());
}

TEST_F(ProdutoCadastroControllerTest, PhotosAreSavedWithTheProductAndTheFirstIsTheMainOne) {
    auto c = controller();
    c->load();
    c->produto()->setDescricao("Bolo");
    c->adicionarFoto("um");
    c->adicionarFoto("dois");
    c->adicionarFoto("tres");
    // The first photo added is the main one, so removing it forces the form to choose another
    // before the save.
    c->removerFoto(c->produto()->fotos().at(0));
    c->save();
    const QList<ProdFotoDto> fotos = servicos.fotos->getAllByIdProduto(c->produtoSalvo()->base->id);
    ASSERT_EQ(fotos.size(), 2);
    EXPECT_EQ(fotos.first().foto, "dois") << "the main flag passed to the first photo left";
    EXPECT_TRUE(fotos.first().principal);
    EXPECT_FALSE(fotos.last().principal);
}

TEST_F(ProdutoCadastroControllerTest, DeleteQueuesTheMarketplaceAndTellsTheList) {
    const ProdutoDto p = armazenado("Suco");
    auto c = controller();
    c->abrir(p);
    c->load();
    // Deleting queues the marketplace entry, while the list is told only by afterDelete(), so both
    // steps are needed for the two checks below.
    c->deleteRecord();
    c->afterDelete();
    EXPECT_FALSE(repository.getById(p.base->id));
    EXPECT_EQ(sincronizados, QStringList{"produto:" + p.base->id});
    ASSERT_EQ(notificados.size(), 1);
    EXPECT_TRUE(notificados.first().second);
}

TEST_F(ProdutoCadastroControllerTest, EditingADeletedProductIsRefusedAndMultiFlavourNeedsFlavours) {
    ProdutoDto p = armazenado("Velho");
    // Stamped only on the copy given to the form; the refusal therefore comes from the opened
    // product and not from a look at the database.
    p.base->dataHoraDeletado = BaseDtoTime::now();
    auto c = controller();
    c->abrir(p);
    EXPECT_EQ(falha([&] { c->save(); }), "Não é possível editar um produto deletado");

    auto pizza = controller();
    pizza->load();
    pizza->produto()->setDescricao("Pizza");
    // Switched on without adding any flavour, which is the state the save has to reject.
    pizza->produto()->setMultissaborHabilitado(true);
    EXPECT_EQ(falha([&] { pizza->save(); }), "Informe pelo menos um produto para o multissabor.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM produto WHERE descricao = 'Pizza'"), 0);
}

TEST_F(ProdutoCadastroControllerTest, CBenefShowsForEveryProductOfTheListedStatesOnly) {
    auto c = controller();
    c->load();
    EXPECT_FALSE(c->deveExibirCBenef()) << "MG without a cBenef";
    c->produto()->setCBenef("MG000001");
    EXPECT_TRUE(c->deveExibirCBenef());
    // The first controller has already loaded with MG, so the new state is checked on a second
    // one.
    empresa.endereco.cidade->siglaEstado = "SP";
    auto sp = controller();
    sp->load();
    EXPECT_TRUE(sp->deveExibirCBenef());
}

}  // namespace produto_cadastro_controller_test

namespace produto_cadastro_controller_test {

// The subgroup's add-on groups travel with the product; one the form left as it was read is
// not written again, one it changed is, and both come back in their order.
TEST_F(ProdutoCadastroControllerTest, OnlyTheAddOnGroupsTheFormChangedAreWritten) {
    const QString subgrupo = db()->rawQuery("SELECT id_prod_subgrupo FROM prod_subgrupo LIMIT 1").first().first().toString();
    for (const char* nome : {"Bordas", "Molhos"}) {
        ProdComplementoDto grupo;
        grupo.base = BaseDtoFields();
        grupo.idProdSubgrupo = subgrupo;
        grupo.nome = nome;
        ProdComplementoItemDto item;
        item.base = BaseDtoFields();
        item.descricao = "Item";
        grupo.itens << item;
        complementos->saveOrUpdate(grupo);
    }
    // A stamp far in the past, written around the service, makes a rewrite visible: a group saved
    // again would carry a new time.
    db()->execute("UPDATE prod_complemento SET data_hora_ultima_alteracao = '2000-01-01T00:00:00.000'");
    auto c = controller();
    c->load();
    ASSERT_EQ(c->complementos().size(), 2);
    c->produto()->setDescricao("Pizza grande");
    // Only the second group is touched, so the first must keep the old stamp even though the
    // product and its subgroup are saved.
    c->complementos().at(1)->setNome("Molhos especiais");
    c->save();
    const auto linhas = db()->rawQuery("SELECT nome, data_hora_ultima_alteracao FROM prod_complemento ORDER BY nome");
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0]["data_hora_ultima_alteracao"].toString(), "2000-01-01T00:00:00.000") << "Bordas was not rewritten";
    EXPECT_EQ(linhas[1]["nome"].toString(), "Molhos especiais");
    EXPECT_NE(linhas[1]["data_hora_ultima_alteracao"].toString(), "2000-01-01T00:00:00.000");
    // The model was rebuilt by the save, so this checks that the unwritten group is still there
    // and in its place.
    ASSERT_EQ(c->complementos().size(), 2);
    EXPECT_EQ(c->complementos().at(0)->toDto().nome, "Bordas");
    EXPECT_EQ(c->complementos().at(1)->toDto().nome, "Molhos especiais");
}

// One controller goes through failure, retry, success and cloning in turn, and the list of
// requested ids shows which calls reached the service.
TEST_F(ProdutoCadastroControllerTest, ClassificationAsksForAStoredProductAgainAfterAFailureButNotAfterASuccess) {
    using Status = EnumClassificacaoFiscalProdutoStatus;
    dorvak = true;
    const ProdutoDto origem = armazenado("Arroz");
    auto c = controller();
    c->abrir(origem);
    c->load();
    ASSERT_EQ(c->classificacaoFiscalProdutoStatus(), Status::defaultValue);

    // The exception is thrown inside the request and has to end up in the controller's error
    // state; await() returning normally shows it does not escape the task.
    classificacao = [](const QString&) -> ClassificacaoFiscalProdutoResponseContract {
        throw AppException(QStringLiteral("Tempo limite de conexão excedido."));
    };
    ScreenTest::await(c->classificarProduto());
    EXPECT_EQ(c->classificacaoFiscalProdutoStatus(), Status::erro);
    ASSERT_TRUE(c->classificacaoFiscalProdutoErro());
    EXPECT_FALSE(c->classificacaoFiscalProdutoStackTrace().isEmpty());

    ClassificacaoFiscalProdutoResponseContract card;
    card.titulo = QStringLiteral("Produto classificado");
    classificacao = [card](const QString&) { return card; };
    // The task is held and not awaited, which leaves the request in progress while the next lines
    // look at the loading state.
    QCoro::Task<> pedido = c->classificarProduto();
    EXPECT_EQ(c->classificacaoFiscalProdutoStatus(), Status::carregando) << "until the worker's answer is handed back";
    // Started while the first request is pending, this call returns without asking again. Both
    // tasks are awaited so that none is left running when the test ends.
    ScreenTest::await(c->classificarProduto());
    ScreenTest::await(std::move(pedido));
    EXPECT_EQ(c->classificacaoFiscalProdutoStatus(), Status::sucesso);
    EXPECT_EQ(c->classificacaoFiscalProdutoResponse()->titulo, QStringLiteral("Produto classificado"));
    EXPECT_FALSE(c->classificacaoFiscalProdutoErro()) << "the earlier failure is forgotten";
    ScreenTest::await(c->classificarProduto());
    // Two ids for five calls up to this point would be wrong: there were four calls, and only the
    // failed one and its retry reached the service.
    EXPECT_EQ(classificacoesPedidas, QStringList({origem.base->id, origem.base->id}))
        << "a second run while one loads, or after a success, asks nothing";

    // A clone is a product never saved: it starts over and is not sent.
    escolhido = origem;
    ScreenTest::await(c->clonarProduto());
    EXPECT_EQ(c->classificacaoFiscalProdutoStatus(), Status::defaultValue);
    EXPECT_FALSE(c->classificacaoFiscalProdutoResponse());
    // The clone has an id but no stored row, so the call leaves the status as it was and the
    // request count at two.
    ScreenTest::await(c->classificarProduto());
    EXPECT_EQ(c->classificacaoFiscalProdutoStatus(), Status::defaultValue);
    EXPECT_EQ(classificacoesPedidas.size(), 2);
}

// Forces the unlucky order, in which the form changes product while an answer is on its way, and
// checks that the late answer is dropped.
TEST_F(ProdutoCadastroControllerTest, AnAnswerAskedForBeforeACloneNeverReachesTheClonesCard) {
    using Status = EnumClassificacaoFiscalProdutoStatus;
    dorvak = true;
    const ProdutoDto origem = armazenado("Arroz");
    auto c = controller();
    c->abrir(origem);
    c->load();
    // The service answers only once the clone has taken the form.
    auto liberar = std::make_shared<std::promise<void>>();
    // A shared future is used because std::function needs a callable that can be copied, which a
    // plain future is not. The wait blocks the worker thread and leaves the test's own thread free
    // to clone.
    classificacao = [respondido = liberar->get_future().share()](const QString&) {
        respondido.wait();
        ClassificacaoFiscalProdutoResponseContract card;
        card.titulo = QStringLiteral("Produto classificado");
        return card;
    };
    QCoro::Task<> pedido = c->classificarProduto();
    EXPECT_EQ(c->classificacaoFiscalProdutoStatus(), Status::carregando);
    escolhido = origem;
    ScreenTest::await(c->clonarProduto());
    // Released only after the clone is in place. Awaiting the old request next makes sure its
    // answer has been handled before the card is checked.
    liberar->set_value();
    ScreenTest::await(std::move(pedido));
    EXPECT_EQ(c->classificacaoFiscalProdutoStatus(), Status::defaultValue);
    EXPECT_FALSE(c->classificacaoFiscalProdutoResponse());
}

// The setting has three states. Unset still sends the request but gives the link conhecer; true
// sends it and gives acessar; false sends nothing and also gives acessar.
TEST_F(ProdutoCadastroControllerTest, ClassificationRunsOnlyWhileTheServiceIsOnAndItsLinkOpensByTheSettings) {
    const ProdutoDto origem = armazenado("Arroz");
    classificacao = [](const QString&) { return ClassificacaoFiscalProdutoResponseContract(); };
    struct Caso {
        std::optional<bool> dorvak;
        bool pede;
        TipoAcessoFenmar acesso;
    };
    for (const Caso caso : {Caso{std::nullopt, true, TipoAcessoFenmar::conhecer}, Caso{true, true, TipoAcessoFenmar::acessar},
                            Caso{false, false, TipoAcessoFenmar::acessar}}) {
        dorvak = caso.dorvak;
        // Emptied for each case, because the expected count is per case and the list belongs to
        // the fixture.
        classificacoesPedidas.clear();
        auto c = controller();
        c->abrir(origem);
        c->load();
        ScreenTest::await(c->classificarProduto());
        EXPECT_EQ(classificacoesPedidas.size(), caso.pede ? 1 : 0) << caso.dorvak.value_or(-1);
        EXPECT_EQ(c->tipoAcessoFenmar(), caso.acesso) << caso.dorvak.value_or(-1);
    }
}

}  // namespace produto_cadastro_controller_test
