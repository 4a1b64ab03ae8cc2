#include <gtest/gtest.h>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_servicos_locais.h"
#include "app/modules/produto/cadastro/testdata/produto_consulta_stand_in.h"
#include "app/modules/produto/exceptions/cadastro_automatico_produto_nao_encontrado_exception.h"
#include "app/modules/produto/testdata/prod_grupo_builder.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/flow_testing.h"

namespace cadastro_automatico_produto_test {

namespace Catalogo = ProdutoConsultaCatalogo;

// The lookup from the product form's controller, against the lookup's stand-in, on a real
// database file: the company is in São Paulo, the store has the seeded "UN" and a group
// "Mercearia" with the subgroup "Secos".
class CadastroAutomaticoProdutoTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        empresa.cpfCnpj = "11222333000181";
        // cidade is optional, so it has to be filled before the state can be written through it.
        empresa.endereco.cidade = CidadeDto();
        empresa.endereco.cidade->siglaEstado = "sp";
        fiscal.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo("102");
        fiscal.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo("49");
        mercearia = locais.grupos->saveOrUpdate(novoGrupo("Mercearia", {"Secos"}));

        ProdutoCadastroController::Ambiente a;
        // Both lambdas read the fixture's members when called, not now. A test can therefore
        // change empresa after this point, as the refusal test does when it clears the state,
        // without building a new controller.
        a.dadosEmpresa = [this] { return std::optional(empresa); };
        a.configFiscal = [this] { return std::optional(fiscal); };
        controller = std::make_unique<ProdutoCadastroController>(locais.servicos, a);
    }

    // Waits for the coroutine to finish and passes on its exception, which is what recusa() relies
    // on.
    std::shared_ptr<ProdutoStore> escanear(const QString& codigo) {
        return ScreenTest::await(controller->escanearCodigoBarras(codigo), 10000);
    }
    // Gives the refusal's message, or a null string when the lookup succeeds, so a scan that
    // should have failed shows up as a mismatch with the expected text. An exception of another
    // type is not caught and fails the test.
    QString recusa(const QString& codigo) {
        try {
            escanear(codigo);
        } catch (const AppException& e) {
            return e.message();
        }
        return QString();
    }

    // The edited product's barcodes, each with its deletion time.
    QStringList codigos() const {
        // A live entry has a null deletion time, which prints as nothing: "7890000000999@".
        // Comparing two such lists reveals an added code, a lost one and a changed deletion time
        // alike.
        QStringList lista;
        for (const auto& codigo : controller->produto()->codigosBarras())
            lista << codigo->codigoBarra() + QLatin1Char('@') + codigo->dataHoraDeletado().toString(Qt::ISODateWithMs);
        return lista;
    }

    ProdutoDto armazenado(const QString& descricao, const QStringList& codigosBarras) {
        return salvar(novoProduto(descricao, codigosBarras));
    }

    ProdutoConsultaStandIn consulta;
    // Refers into consulta, so consulta must stay declared above it.
    OskelApiServer& server = consulta.server;
    ProdutoCadastroServicosLocais locais;
    DadosEmpresaDto empresa;
    ConfiguracaoFiscalDto fiscal;
    ProdGrupoDto mercearia;
    // Declared last and so destroyed first, while the members its lambdas read still exist.
    std::unique_ptr<ProdutoCadastroController> controller;
};

TEST_F(CadastroAutomaticoProdutoTest, AnAnswerWithAPhotoFillsTheProductsDataBesideTheEditedOneAndIsSavedWhenAccepted) {
    // Held apart because controller->produto() returns another object once setProduto(novo) has
    // run.
    const std::shared_ptr<ProdutoStore> editado = controller->produto();
    // Values set before the scan, since the new product takes them from the edited one at that
    // moment.
    editado->setPrecoVenda(7.5);
    editado->setQtdEstoque(12);
    editado->setVendidoNoCatalogo(true);
    editado->setDescricaoDetalhada("Lata");
    controller->adicionarFoto("primeira");
    controller->adicionarFoto("segunda");

    const std::shared_ptr<ProdutoStore> novo = escanear(Catalogo::kComFoto);
    EXPECT_FALSE(controller->isLoading());

    // The same product, with what the shop keeps of its own.
    EXPECT_EQ(novo->base().id, editado->base().id);
    EXPECT_EQ(novo->precoVenda(), 7.5);
    EXPECT_EQ(novo->qtdEstoque(), 12);
    EXPECT_TRUE(novo->vendidoNoCatalogo());
    EXPECT_EQ(novo->campos().descricaoDetalhada, "Lata");
    EXPECT_EQ(novo->campos().origemMercadoria, OrigemMercadoriaDto::getByCodigo(0));
    // The answer's data: "un" is the stored "UN", the group the stored one, "Doces" a new
    // subgroup of it.
    const ProdutoStore::Campos& c = novo->campos();
    EXPECT_EQ(c.descricao, "Leite condensado 395g");
    EXPECT_EQ(c.prodUnidade->base.id, unidade("UN").base->id);
    EXPECT_EQ(c.prodGrupo->base.id, mercearia.base->id);
    EXPECT_EQ(c.prodSubgrupo->descricao(), "Doces");
    EXPECT_EQ(c.prodSubgrupo->idProdGrupo, mercearia.base->id);
    // The group was stored with "Secos" alone. The second entry is "Doces", already added in
    // memory though nothing has been saved yet.
    EXPECT_EQ(c.prodGrupo->subgruposOriginal().size(), 2);
    EXPECT_EQ(c.ncm, "04029900");
    // A text the answer lacks becomes an empty string, whereas a missing rate such as pRedAliqCbs
    // in the next test stays nullopt.
    EXPECT_EQ(c.exTipi, "");
    EXPECT_EQ(c.cest, "1702000");
    EXPECT_EQ(c.sitTribIcms->codigo, "102");
    // Both effective rates are 0 under code 102. The next test has 10.5 and 18 under code 500, the
    // one code for which the summary screen lists them.
    EXPECT_EQ(c.pRedBcEfetIcms, 0);
    EXPECT_EQ(c.pAliqEfetIcms, 0);
    EXPECT_EQ(c.sitTribPisCofins->codigo, "01");
    EXPECT_EQ(c.cBenef, "");
    EXPECT_EQ(c.cClassTrib, "000001");
    EXPECT_EQ(c.pIbsUf, 0.1);
    EXPECT_EQ(c.pRedAliqIbsUf, 0.0);
    EXPECT_EQ(c.pCbs, 0.9);
    EXPECT_EQ(c.pRedAliqCbs, 0.0);
    // The moment of the last check is kept on the controller, not on the product.
    EXPECT_EQ(controller->dataUltimaVerificacao(), QStringLiteral("10/05/2024 14:03:00"));
    // Both photos put aside for the new main one; the edited product still shows its own.
    ASSERT_EQ(novo->fotos().size(), 3);
    EXPECT_TRUE(novo->fotos()[0]->toDto().base->isDeleted());
    EXPECT_FALSE(novo->fotos()[0]->principal());
    EXPECT_TRUE(novo->fotos()[1]->toDto().base->isDeleted());
    EXPECT_EQ(novo->fotos()[2]->foto(), Catalogo::foto());
    EXPECT_TRUE(novo->fotos()[2]->principal());
    EXPECT_EQ(novo->fotoSelecionada(), novo->fotos()[2]);
    EXPECT_EQ(editado->fotosVisiveis().size(), 2);
    EXPECT_TRUE(editado->fotos()[0]->principal());
    // The code is on the edited product, and on the new one's own list.
    EXPECT_EQ(codigos(), QStringList{QString::fromLatin1(Catalogo::kComFoto) + QLatin1Char('@')});
    EXPECT_EQ(novo->codigosBarras().size(), 1);
    // Compares addresses: with one shared list, a later change to either product would reach the
    // other.
    EXPECT_NE(&novo->codigosBarras(), &editado->codigosBarras());

    // Accepted and saved: the new subgroup joins the group and the photo is the main one.
    controller->setProduto(novo);
    controller->carregarConfiguracaoPadrao();
    // False although the answer's code 102 equals the shop's default 102: a matching code alone
    // does not count as using the default.
    EXPECT_FALSE(controller->icmsConfigPadrao());
    EXPECT_FALSE(controller->pisCofinsConfigPadrao());
    controller->save();
    // Read by the edited product's id, which the new one shares, so the save must have updated
    // that product rather than created another.
    const ProdutoDto salvo = *repository.getById(editado->base().id, true);
    EXPECT_EQ(salvo.descricao, "Leite condensado 395g");
    EXPECT_EQ(salvo.prodSubgrupo.descricao, "Doces");
    EXPECT_EQ(salvo.sitTribIcms->codigo, "102");
    EXPECT_EQ(salvo.codigosBarras.size(), 1);
    const std::optional<ProdFotoDto> principal = locais.servicos.fotos->getFotoPrincipalByIdProduto(salvo.base->id);
    ASSERT_TRUE(principal);
    EXPECT_EQ(principal->foto, Catalogo::foto());
    // Two rows, "Secos" and "Doces": a third would mean that saving the group again had duplicated
    // a subgroup.
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) FROM prod_subgrupo WHERE id_prod_grupo = ?", {mercearia.base->id})
                  .first()
                  .first()
                  .toInt(),
              2);
}

TEST_F(CadastroAutomaticoProdutoTest, RatesAsTextOrNumberAndNewUnitsAndGroupsAreMappedAndAPhotolessAnswerKeepsTheShopsPhotos) {
    controller->adicionarFoto("da loja");
    const std::shared_ptr<ProdutoStore> novo = escanear(Catalogo::kCsosn500SemFoto);
    const ProdutoStore::Campos& c = novo->campos();
    EXPECT_EQ(c.descricao, "Refrigerante cola 2L");
    EXPECT_EQ(c.prodUnidade->descricao(), "FD");
    // A null creation time marks a record not stored yet. The store has neither "FD" nor
    // "Bebidas", so both were built from the answer.
    EXPECT_TRUE(c.prodUnidade->base.dataHoraCriado.isNull());
    EXPECT_EQ(c.prodGrupo->descricao(), "Bebidas");
    EXPECT_TRUE(c.prodGrupo->base.dataHoraCriado.isNull());
    EXPECT_EQ(c.prodSubgrupo->descricao(), "Refrigerantes");
    EXPECT_EQ(c.sitTribIcms->codigo, "500");
    EXPECT_EQ(c.pRedBcEfetIcms, 10.5);
    EXPECT_EQ(c.pAliqEfetIcms, 18);
    EXPECT_EQ(c.sitTribPisCofins->codigo, "49");
    EXPECT_EQ(c.cBenef, "SP070001");
    EXPECT_EQ(c.pIbsUf, 0.1);
    EXPECT_EQ(c.pRedAliqIbsUf, 10.0);
    EXPECT_EQ(c.pCbs, 0.9);
    // The missing reduction stays apart from a reduction of zero here; the summary screen is where
    // it is shown as 0.
    EXPECT_EQ(c.pRedAliqCbs, std::nullopt);
    // A moment with a zone is shown in this machine's time.
    EXPECT_EQ(controller->dataUltimaVerificacao(),
              QDateTime(QDate(2024, 5, 10), QTime(17, 3), Qt::UTC).toLocalTime().toString("dd/MM/yyyy HH:mm:ss"));
    ASSERT_EQ(novo->fotosVisiveis().size(), 1);
    EXPECT_EQ(novo->fotoSelecionada()->foto(), "da loja");

    // Saved, the new unit, group and subgroup are stored with the product.
    controller->setProduto(novo);
    controller->carregarConfiguracaoPadrao();
    controller->save();
    const ProdutoDto salvo = *repository.getById(novo->base().id, true);
    EXPECT_EQ(salvo.prodUnidade.descricao, "FD");
    EXPECT_EQ(salvo.prodGrupo.descricao, "Bebidas");
    EXPECT_EQ(salvo.prodSubgrupo.descricao, "Refrigerantes");
    EXPECT_EQ(salvo.pRedBcEfetIcms, 10.5);
}

TEST_F(CadastroAutomaticoProdutoTest, MissingOrUnreadableMembersLeaveTheirFieldsEmpty) {
    // A known moment is set first, so that keeping it can be told from clearing it.
    controller->setDataUltimaVerificacao(QStringLiteral("09/05/2024 08:00:00"));
    const std::shared_ptr<ProdutoStore> banana = escanear(Catalogo::kAliquotaIlegivel);
    EXPECT_EQ(banana->campos().pIbsUf, std::nullopt);
    EXPECT_EQ(banana->campos().prodUnidade->numeroCasasDecimais(), 3);
    // The subgroup itself is present with an empty description, so it can be dereferenced.
    EXPECT_TRUE(banana->campos().prodSubgrupo->descricao().isEmpty());
    EXPECT_EQ(banana->campos().cest, "");
    // A null moment keeps the one shown.
    EXPECT_EQ(controller->dataUltimaVerificacao(), QStringLiteral("09/05/2024 08:00:00"));

    // Cleared so that the next check proves this answer brings no moment of its own.
    controller->setDataUltimaVerificacao(std::nullopt);
    const std::shared_ptr<ProdutoStore> sabonete = escanear(Catalogo::kSemIcms);
    // An answer without ICMS is accepted and leaves the field empty, while an unknown ICMS code
    // refuses the whole lookup, as the next test shows.
    EXPECT_EQ(sabonete->campos().sitTribIcms, std::nullopt);
    EXPECT_EQ(sabonete->campos().pRedBcEfetIcms, 0);
    EXPECT_EQ(sabonete->campos().pAliqEfetIcms, 0);
    EXPECT_EQ(sabonete->campos().cBenef, "");
    EXPECT_EQ(sabonete->campos().pIbsUf, std::nullopt);
    EXPECT_EQ(controller->dataUltimaVerificacao(), std::nullopt);

    EXPECT_EQ(escanear(Catalogo::kDescricaoNula)->descricao(), "");
}

TEST_F(CadastroAutomaticoProdutoTest, ARefusedLookupSaysWhyAndLeavesTheEditedProductsBarcodesAsTheyWere) {
    // Puts the code on a different product, the case in which a stored barcode blocks the scan.
    armazenado("Outro produto", {"7891111111111"});
    // consultas is the number of requests the server must see for the case: 0 when the code is
    // refused before anything is sent, 1 when the answer is what gets refused, 2 when the request
    // is repeated.
    struct Caso {
        QString codigo;
        QString mensagem;
        int consultas;
    } const casos[] = {
        {"123456", "Código de barras informado é invalido.", 0},
        {"       ", "Código de barras informado é invalido.", 0},
        {" 1234567", "Código de barras informado é invalido.", 0},
        {"-1234567", "Código de barras informado é invalido.", 0},
        {"7891111111111", "Este código de barras já está cadastrado no produto \"Outro produto\"", 0},
        {Catalogo::kDesconhecido, QStringLiteral("Nenhum produto encontrado com o código de barras: ") + Catalogo::kDesconhecido, 1},
        {Catalogo::kCsosnDesconhecido, "Situação tributária de ICMS não encontrada", 1},
        {Catalogo::kCstDesconhecido, "Situação tributária não encontrada", 1},
        {Catalogo::kReducaoNumerica, "O servidor respondeu um percentual inválido: 10", 1},
        {Catalogo::kSemUnidade, "O servidor não informou a unidade do produto.", 1},
        {Catalogo::kStatus404, "Não encontrado", 1},
        {Catalogo::kStatus401, "Token inválido.", 1},
        // A kept connection closed without an answer: the lookup goes once more on a new one.
        {Catalogo::kFecharSemResposta, "Sem resposta do servidor.", 2},
    };
    // Gives the edited product a live code, so that a refused lookup which emptied or replaced the
    // list would be noticed.
    controller->adicionarCodigoBarras("7890000000999");
    const QStringList antes = codigos();
    for (const Caso& c : casos) {
        // The server's list grows over the whole loop, so the difference from this count is what
        // belongs to the case.
        const qsizetype pedidos = server.produtoConsultaRequests().size();
        EXPECT_EQ(recusa(c.codigo), c.mensagem) << c.codigo.toStdString();
        EXPECT_FALSE(controller->isLoading());
        EXPECT_EQ(codigos(), antes) << c.codigo.toStdString();
        EXPECT_EQ(server.produtoConsultaRequests().size() - pedidos, c.consultas) << c.codigo.toStdString();
    }
    // recusa() sees the message alone; this checks the exception's type, at the cost of one more
    // request.
    EXPECT_THROW(escanear(Catalogo::kDesconhecido), CadastroAutomaticoProdutoNaoEncontradoException);

    // A company without a state sends nothing.
    empresa.endereco.cidade->siglaEstado.clear();
    EXPECT_EQ(recusa(Catalogo::kComFoto), "Os dados da empresa, nas configurações, estão incompletos.");
    // Seven cases with one request, one with two and the EXPECT_THROW above make 7 + 2 + 1 = 10,
    // so the scan without a state added none.
    EXPECT_EQ(server.produtoConsultaRequests().size(), 10);
}

// A value out of its range refuses the whole answer: no unit of -3 or two billion decimals, no
// NCM but of eight digits and no rate outside 0 to 100 reaches the product.
TEST_F(CadastroAutomaticoProdutoTest, AnAnswerWithAValueOutOfItsRangeReachesNoProduct) {
    // The messages are compared whole, including the quotes around "150" that -1 does not have.
    const struct {
        const char* codigo;
        QString mensagem;
    } casos[] = {
        {Catalogo::kCasasDecimaisNegativas, "O servidor informou casas decimais inválidas para a unidade do produto: -3"},
        {Catalogo::kCasasDecimaisEnormes,
         "O servidor informou casas decimais inválidas para a unidade do produto: 2147483647"},
        {Catalogo::kNcmCurto, "O servidor respondeu um NCM inválido: 0402990"},
        {Catalogo::kAliquotaAcimaDe100, "O servidor respondeu um percentual inválido: \"150\""},
        {Catalogo::kAliquotaNegativa, "O servidor respondeu um percentual inválido: -1"},
    };
    // No barcode has been added in this test, so a code left behind by a refused scan would appear
    // as an extra entry.
    const QStringList antes = codigos();
    for (const auto& caso : casos) {
        // Names the barcode in the failure output of both checks below.
        SCOPED_TRACE(caso.codigo);
        EXPECT_EQ(recusa(QString::fromLatin1(caso.codigo)), caso.mensagem);
        EXPECT_EQ(codigos(), antes) << "the edited product is left as it was";
    }
}

TEST_F(CadastroAutomaticoProdutoTest, ACodeStoredOnTheEditedProductPassesAndARemovedEntryComesBackOnlyWithAUsableAnswer) {
    // Opens a product already in the database, so its two codes are stored entries and not ones
    // added in the form.
    controller->abrir(armazenado("Próprio", {Catalogo::kSemIcms, Catalogo::kCsosnDesconhecido}));
    // Fetches the entry anew on each call. Index 0 is kSemIcms and 1 is kCsosnDesconhecido, in the
    // order they were stored.
    const auto entrada = [this](int i) { return controller->produto()->codigosBarras().at(i); };
    // Stored on this product, removed in the form: a usable answer brings the same entry back,
    // an unusable one leaves it removed as it was.
    controller->removerCodigoBarras(entrada(0));
    controller->removerCodigoBarras(entrada(1));
    // The exact moment is kept: an entry restored and then removed again would carry a later one
    // and fail the comparison below.
    const QDateTime removido = entrada(1)->dataHoraDeletado();
    EXPECT_EQ(escanear(Catalogo::kSemIcms)->campos().descricao, "Sabonete 90g");
    EXPECT_TRUE(entrada(0)->dataHoraDeletado().isNull());
    // This message depends on the server's answer, so the code got past the check for stored
    // barcodes: being on the edited product itself does not block it.
    EXPECT_EQ(recusa(Catalogo::kCsosnDesconhecido), "Situação tributária de ICMS não encontrada");
    EXPECT_EQ(entrada(1)->dataHoraDeletado(), removido);
    // Still two entries: the restored code was not appended a second time.
    EXPECT_EQ(controller->produto()->codigosBarras().size(), 2);
}

}  // namespace cadastro_automatico_produto_test
