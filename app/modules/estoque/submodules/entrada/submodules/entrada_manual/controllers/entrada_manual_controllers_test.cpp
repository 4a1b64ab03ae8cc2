/*
 * Exercises the list, entry page and quick registration controllers against a test database, with
 * services taken from the injector as the module binds them. The fixture starts the root bindings
 * and then the module, and adds one supplier that the inserted entries refer to. Coroutines are
 * run to their end with `ScreenTest::await`, and refusals are compared by the exact message the
 * operator would read. Only the route opener of the pickers is replaced, by a function that
 * answers at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/modules/administrativo/sincronizacao/submodules/entrada/services/entrada_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/cadastro_produto_entrada_manual_controller.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/entrada_manual_cadastro_controller.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/entrada_manual_module.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/services/entrada_manual_service.h"
#include "app/modules/produto/submodules/prod_subgrupo/prod_subgrupo_busca_module.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/router/injector.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace entrada_manual_controllers_test {

// What the centralised base's exchange of entries is bound as at the application's root.
class Raiz : public Module {
public:
    std::vector<Binding> binds() const override {
        return {Bind::lazySingleton<EntradaSincService>(As<IEntradaSincService>{}, [](Injector&) {
            return std::make_shared<EntradaSincService>(std::make_shared<EntradaRepositoryLocal>(), BuscaReferencia());
        })};
    }
};

// gtest builds a new fixture for each test, so the controllers bound as single instances do not
// carry state from one test to the next.
class EntradaManualControllersTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the statement below already needs its database.
        ProdutoDatabaseTest::SetUp();
        injector.startModule(std::make_shared<Raiz>());
        injector.startModule(std::make_shared<EntradaManualModule>());
        db()->execute(QStringLiteral("INSERT INTO fornecedor (id_fornecedor, razao_social, nome_fantasia, cpf_cnpj) "
                                     "VALUES ('f1', 'Sul Ltda', 'Sul', '11444777000161')"));
    }
    // Inserts an entry without lines, so its total reads back as 0. The one date serves both as
    // the creation time and as the entry's own date, and the type 1 is what the manual list and
    // `load` are expected to accept.
    void entrada(const char* id, const char* dataHora) {
        db()->execute(QStringLiteral("INSERT INTO entrada (id_entrada, data_hora_criado, id_fornecedor, tipo_entrada, data_hora) "
                                     "VALUES (?, ?, 'f1', 1, ?)"),
                      {id, dataHora, dataHora});
    }
    // Gives each row as id and total, so one comparison checks order, identity and value: an entry
    // e3 of total 3.0 becomes "e3 3".
    static QStringList ids(const EntradaManualBuscaController& lista) {
        QStringList ids;
        for (const EntradaSimpleDto& e : lista.entradas()) ids << e.idEntrada + u' ' + QString::number(e.valorTotal);
        return ids;
    }

    Injector injector;
};

// The module's controllers start as their pages expect; the service is a new one for every
// request, so two pages never share a product list, and the controllers one of each.
TEST_F(EntradaManualControllersTest, TheModuleBindsItsControllersInTheirStartStates) {
    // Both pointers live until the comparison ends, so two separate services cannot happen to
    // share an address.
    EXPECT_NE(injector.get<IEntradaManualService>(), injector.get<IEntradaManualService>());
    const auto lista = injector.get<EntradaManualBuscaController>();
    EXPECT_EQ(lista, injector.get<EntradaManualBuscaController>());
    // The flag is true before any read, so a page opened now shows itself as loading and not as an
    // empty list.
    EXPECT_TRUE(lista->loading());
    EXPECT_TRUE(lista->entradas().isEmpty());
    const auto cadastro = injector.get<EntradaManualCadastroController>();
    EXPECT_TRUE(cadastro->loading());
    EXPECT_FALSE(cadastro->formChanged);
    EXPECT_EQ(cadastro->entrada()->tipoEntrada, EnumTipoEntrada::manual);
    EXPECT_TRUE(cadastro->entrada()->itens().isEmpty());
    EXPECT_FALSE(cadastro->entrada()->fornecedor());
    EXPECT_TRUE(cadastro->entrada()->base.dataHoraCriado.isNull());
    const auto produto = injector.get<CadastroProdutoEntradaManualController>();
    EXPECT_TRUE(produto->loading());
    EXPECT_TRUE(produto->produto()->descricao().isEmpty());
}

// The list reads the period's entries; an inverted period keeps the rows and stops loading. An
// entry finished anew is appended at the end, one finished again takes the row of the entry it
// replaced, a deleted one leaves.
TEST_F(EntradaManualControllersTest, TheListReadsItsPeriodAndFollowsTheNotices) {
    entrada("e1", "2026-12-01T09:00:00.000");
    entrada("e2", "2026-12-02T09:00:00.000");
    const auto lista = injector.get<EntradaManualBuscaController>();
    const QDateTime inicio(QDate(2026, 12, 1), QTime(0, 0));
    // The last millisecond of the month, so the period takes in the whole of its final day.
    const QDateTime fim(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
    ScreenTest::await(lista->load(inicio, fim, std::nullopt));
    EXPECT_FALSE(lista->loading());
    // The later entry is expected first, although e1 was inserted before it.
    EXPECT_EQ(ids(*lista), (QStringList{"e2 0", "e1 0"}));
    FornecedorDto outro;
    // Only the id is filled in, as that is all `load` takes from the supplier. No entry belongs to
    // f2, so an empty list shows that the filter reached the query.
    outro.base = BaseDtoFields{QStringLiteral("f2"), {}, {}, {}};
    ScreenTest::await(lista->load(inicio, fim, outro));
    EXPECT_TRUE(lista->entradas().isEmpty());
    // Brings the two rows back, so that the refused read below has something to leave untouched.
    ScreenTest::await(lista->load(inicio, fim, std::nullopt));

    // The same two dates swapped: the start, 31 December, now falls after the end, 1 December.
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(lista->load(fim, inicio, std::nullopt)); }),
              QStringLiteral("Data inicial deve ser menor ou igual a data final."));
    EXPECT_FALSE(lista->loading());
    EXPECT_EQ(lista->entradas().size(), 2);

    // Builds an entry as a page would hand it over, with one line of quantity 2, so the total is
    // twice the cost: 1.5 gives 3 and 2 gives 4.
    const auto finalizada = [](const char* id, double custo) {
        EntradaDto dto;
        dto.base = BaseDtoFields{QString::fromLatin1(id), {}, {}, {}};
        dto.dataHora = QDateTime(QDate(2026, 12, 3), QTime(9, 0));
        // The supplier is optional and starts empty, so it has to be created before its name can
        // be set.
        dto.fornecedor.emplace();
        dto.fornecedor->nomeFantasia = QStringLiteral("Sul");
        EntradaItemDto item;
        item.precoCusto = custo;
        item.quantidade = 2;
        dto.itens = {item};
        return EntradaFactory::fromDto(dto);
    };
    // With no replaced id and no row for e3, both lookups fail and the row goes to the end,
    // although its date is the latest of the three.
    lista->notifyOnDataChanged(*finalizada("e3", 1.5), QString());
    EXPECT_EQ(ids(*lista), (QStringList{"e2 0", "e1 0", "e3 3"}));
    // The row of e2 is found at position 0 and takes the id and total of e4, so the other rows
    // keep their places.
    lista->notifyOnDataChanged(*finalizada("e4", 2), QStringLiteral("e2"));
    EXPECT_EQ(ids(*lista), (QStringList{"e4 4", "e1 0", "e3 3"}));
    lista->notifyOnDataRemoved(QStringLiteral("e1"));
    EXPECT_EQ(ids(*lista), (QStringList{"e4 4", "e3 3"}));
}

// Opening a stored entry reads it with the page's products; an id not found is refused, an
// entry that cannot be read gives the read's own message, and loading ends either way. Adding
// and removing lines mark the page changed.
TEST_F(EntradaManualControllersTest, AnEntryOpensWithTheProductsAndAnUnknownOneIsRefused) {
    entrada("e1", "2026-12-01T09:00:00.000");
    entrada("e9", "2026-12-01T10:00:00.000");
    // The helper writes type 1 for every entry, so the unknown type has to be set afterwards.
    db()->execute(QStringLiteral("UPDATE entrada SET tipo_entrada = 9 WHERE id_entrada = 'e9'"));
    // Saved before `load`, because the search further down looks among the products which that
    // call reads.
    ProdutoDto arroz = salvar(novoProduto(QStringLiteral("Arroz")));
    const auto cadastro = injector.get<EntradaManualCadastroController>();
    ScreenTest::await(cadastro->load(QStringLiteral("e1")));
    EXPECT_FALSE(cadastro->loading());
    EXPECT_EQ(cadastro->entrada()->base.id, QStringLiteral("e1"));
    EXPECT_EQ(cadastro->entrada()->fornecedor()->nomeFantasia, QStringLiteral("Sul"));
    EXPECT_EQ(cadastro->getProdutosByText(QStringLiteral("arr")).size(), 1);

    struct Recusa {
        const char* id;
        const char* mensagem;
    };
    // The two cases fail at different points: the first read ends well and finds nothing, so the
    // controller raises its own message, while the second fails inside the read and its message
    // must arrive unchanged.
    for (const Recusa& recusa : {Recusa{"nenhuma", "Não foi possível buscar a entrada."},
                                 Recusa{"e9", "Tipo da entrada de estoque inválido."}}) {
        // Names the id in a failure's output, since both cases run through the same lines.
        SCOPED_TRACE(recusa.id);
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(cadastro->load(QString::fromLatin1(recusa.id))); }),
                  QString::fromUtf8(recusa.mensagem));
        EXPECT_FALSE(cadastro->loading());
        EXPECT_EQ(cadastro->entrada()->base.id, QStringLiteral("e1")) << "the entry open stays";
    }

    // A cost of zero is refused by the service before the controller sets its mark, which the next
    // check relies on.
    EXPECT_EQ(appExceptionMessage([&] { cadastro->adicionarEntradaItem(arroz, 0, 1); }),
              QStringLiteral("Preço de custo deve ser maior que zero."));
    EXPECT_FALSE(cadastro->formChanged);
    cadastro->adicionarEntradaItem(arroz, 4, 1);
    EXPECT_TRUE(cadastro->formChanged);
    // Cleared by hand, so that the mark seen after the removal can only come from the removal.
    cadastro->formChanged = false;
    cadastro->removerEntradaItem(*cadastro->entrada()->itens().first());
    EXPECT_TRUE(cadastro->formChanged);
    EXPECT_TRUE(cadastro->entrada()->itens().isEmpty());
}

// Cost management opens only on an entry with lines, none of them of no quantity; the refusal
// names each such line in order, by its product.
TEST_F(EntradaManualControllersTest, CostManagementNeedsLinesOfSomeQuantity) {
    const auto cadastro = injector.get<EntradaManualCadastroController>();
    EXPECT_EQ(appExceptionMessage([&] { cadastro->validarGerenciaCustos(); }),
              QStringLiteral("Adicione produtos na entrada para continuar."));
    cadastro->adicionarEntradaItem(salvar(novoProduto(QStringLiteral("Arroz"))), 4, 1);
    // An empty message stands for no refusal: one line with quantity 1 is enough.
    EXPECT_EQ(appExceptionMessage([&] { cadastro->validarGerenciaCustos(); }), QString());
    // Puts a line straight into the store, past the service and its checks, so that quantities
    // such as 0 or -1 can be present at all. The description doubles as the product's id, which
    // keeps the lines apart.
    const auto linha = [&](const char* descricao, double quantidade) {
        EntradaItemDto item;
        item.produto = novoProduto(QString::fromUtf8(descricao));
        item.produto.base = BaseDtoFields{QString::fromUtf8(descricao), {}, {}, {}};
        item.quantidade = quantidade;
        cadastro->entrada()->adicionarItem(EntradaFactory::fromDto(item));
    };
    linha("Feijão", 0);
    // NaN compares false with everything, so this line is not counted as having no quantity and is
    // missing from the expected message, while 0 and -1 are both named. Arroz, with quantity 1, is
    // left out too.
    linha("Sal", std::nan(""));
    linha("Óleo", -1);
    EXPECT_EQ(appExceptionMessage([&] { cadastro->validarGerenciaCustos(); }),
              QStringLiteral("Os seguintes produtos estão com quantidade zerada, corrija para continuar:\n\n• Feijão\n• Óleo"));
}

// The registration starts from the search text: digits as the barcode, words (trimmed) as the
// description; the only group with its only subgroup, the unit "UN" and the first origin.
TEST_F(EntradaManualControllersTest, TheQuickRegistrationStartsFromTheSearchText) {
    // Each call makes a fresh controller, where the injector would hand back the same one with the
    // product of the previous search. No route opener is passed, as `load` opens no page.
    const auto controller = [&] {
        return std::make_shared<CadastroProdutoEntradaManualController>(injector.get<ProdUnidadeService>(),
                                                                        injector.get<ProdGrupoService>(),
                                                                        injector.get<ProdutoService>());
    };
    const auto porCodigo = controller();
    ScreenTest::await(porCodigo->load(QStringLiteral("7891000100103")));
    EXPECT_FALSE(porCodigo->loading());
    // Stops the test here if the list is empty, since `first()` on an empty list is not allowed.
    ASSERT_EQ(porCodigo->produto()->codigosBarras().size(), 1);
    EXPECT_EQ(porCodigo->produto()->codigosBarras().first()->codigoBarra(), QStringLiteral("7891000100103"));
    EXPECT_TRUE(porCodigo->produto()->descricao().isEmpty());
    EXPECT_EQ(porCodigo->produto()->prodUnidade()->descricao(), QStringLiteral("UN"));
    EXPECT_EQ(porCodigo->produto()->origemMercadoria(), OrigemMercadoriaDto::values().first());

    const auto porDescricao = controller();
    // The outer blanks must go, while the one between the two words stays.
    ScreenTest::await(porDescricao->load(QStringLiteral("  Arroz integral ")));
    EXPECT_EQ(porDescricao->produto()->descricao(), QStringLiteral("Arroz integral"));
    EXPECT_TRUE(porDescricao->produto()->codigosBarras().isEmpty());
    // The two counts fix what the default depends on. With another number of seeded groups or
    // subgroups the checks after them would fail for a reason outside the controller.
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prod_grupo")), 1) << "the seeded group";
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prod_subgrupo")), 1) << "and its one subgroup";
    EXPECT_FALSE(porDescricao->produto()->prodGrupo()->descricao().isEmpty());
    EXPECT_FALSE(porDescricao->produto()->prodSubgrupo()->descricao().isEmpty());

    // A second group leaves the group to the operator.
    db()->execute(QStringLiteral("INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES ('g2', 'Bebidas')"));
    // A new controller has to load after the insert, because the groups are read during `load`.
    // With two of them there is no single one to take, so the group stays blank.
    const auto doisGrupos = controller();
    ScreenTest::await(doisGrupos->load(QStringLiteral("Suco")));
    EXPECT_TRUE(doisGrupos->produto()->prodGrupo()->descricao().isEmpty());
}

// The pickers open the unit and group searches and, for a group, the subgroup search of this
// module with that group; each answers what its page closed with, none when it was left.
TEST_F(EntradaManualControllersTest, ThePickersOpenTheirSearchesAndAnswerTheChoice) {
    // The route opener holds these three by reference: the test sets `resposta` before each call
    // and reads afterwards which route was opened and with what arguments.
    QStringList abertas;
    QVariantMap dados;
    RouteAnswer resposta;
    CadastroProdutoEntradaManualController controller(injector.get<ProdUnidadeService>(), injector.get<ProdGrupoService>(),
                                                      injector.get<ProdutoService>(), [&](const QString& rota, const QVariantMap& d) {
                                                          abertas << rota;
                                                          dados = d;
                                                          RouteResult fim;
                                                          // The result is answered before it is returned, so
                                                          // the picker waiting on it goes on without any page
                                                          // being shown.
                                                          fim.give(resposta);
                                                          return fim;
                                                      });
    ProdUnidadeDto kg;
    kg.descricao = QStringLiteral("KG");
    // The answer travels as a `QVariant` holding the DTO itself, the form in which the picker has
    // to unpack it.
    resposta = QVariant::fromValue(kg);
    EXPECT_EQ(ScreenTest::await(controller.selecionarUnidade())->descricao, QStringLiteral("KG"));
    ProdGrupoDto bebidas;
    bebidas.base = BaseDtoFields{QStringLiteral("g2"), {}, {}, {}};
    bebidas.descricao = QStringLiteral("Bebidas");
    resposta = QVariant::fromValue(bebidas);
    EXPECT_EQ(ScreenTest::await(controller.selecionarGrupo())->descricao, QStringLiteral("Bebidas"));
    ProdSubgrupoDto sucos;
    // Matches the id of `bebidas`, which is what lets this subgroup through; the last case below
    // changes just this field.
    sucos.idProdGrupo = QStringLiteral("g2");
    sucos.descricao = QStringLiteral("Sucos");
    resposta = QVariant::fromValue(sucos);
    EXPECT_EQ(ScreenTest::await(controller.selecionarSubgrupo(bebidas))->descricao, QStringLiteral("Sucos"));
    EXPECT_EQ(abertas, (QStringList{"/prod_unidade/buscar", "/prod_grupo/buscar", "./buscar_subgrupo"}));
    // `dados` keeps the arguments of the latest call only, here those of the subgroup search.
    EXPECT_EQ(dados.value(ProdSubgrupoBuscaModule::kArgGrupo).value<ProdGrupoDto>().base->id, QStringLiteral("g2"));
    // An answer without a value is what a page left without a choice gives, and it must come out
    // as none and not as a refusal.
    resposta.reset();
    EXPECT_FALSE(ScreenTest::await(controller.selecionarSubgrupo(bebidas)));
    // A subgroup of another group is refused before anything takes it.
    ProdSubgrupoDto alheio = sucos;
    // The group asked for is g2 and the subgroup now says g9, so the picker must throw instead of
    // returning it.
    alheio.idProdGrupo = QStringLiteral("g9");
    resposta = QVariant::fromValue(alheio);
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller.selecionarSubgrupo(bebidas)); }),
              QStringLiteral("Subgrupo não está associado ao grupo"));
}

}  // namespace entrada_manual_controllers_test
