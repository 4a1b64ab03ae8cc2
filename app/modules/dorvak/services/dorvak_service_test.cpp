#include "app/modules/dorvak/services/dorvak_service.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>

#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/produto/testdata/produto_sinc_fake.h"
#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace {

using json = nlohmann::ordered_json;

// The instant the manual clock is set to. Expected timestamps and the due times of queued rows are
// computed from it, so "due from now" means from 10:00 on this day, whatever the machine's clock
// says.
const QDateTime kAgora(QDate(2026, 12, 28), QTime(10, 0));

// The classification of a stored product, on a real database file, against the tax-data
// service's double on the HTTPS stand-in.
class DorvakServiceTest : public ProdutoDatabaseTest {
protected:
    // The base set-up has to run first, because the product is saved in the database it prepares.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        standIn.emplace();

        ProdutoDto p = novoProduto(QStringLiteral("Arroz"));
        p.ncm = QStringLiteral("10063021");
        p.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("102"));
        // The surrounding blanks matter: the linked request is expected to carry 000001, which
        // shows that the code is trimmed on its way out.
        p.cClassTrib = QStringLiteral(" 000001 ");
        produto = salvar(p);
        // Empties the outbox after the save, so later row counts depend only on what agendar()
        // inserts and what the service removes.
        db()->execute("DELETE FROM sincronizacao_dorvak");
        // Kept with punctuation so that tests can tell the two forms apart: the demonstration body
        // must hold digits only, while the link pair and its confirmation keep the text as it is
        // here.
        empresa.cpfCnpj = QStringLiteral("11.222.333/0001-81");
        // The city is optional, so it must be given a value before its state can be written
        // through the arrow.
        empresa.endereco.cidade = CidadeDto();
        empresa.endereco.cidade->siglaEstado = QStringLiteral("SP");
    }

    // Builds a new service on each call. The callbacks capture the fixture and read its fields
    // when they run, so a test may change empresa, temEmpresa or idClientePortal even after this
    // returns, but the service must not outlive the fixture.
    DorvakService servico() {
        DorvakService::Dependencias d = dorvakDependenciasLocais(config);
        d.dadosEmpresa = [this] { return temEmpresa ? std::optional(empresa) : std::nullopt; };
        d.idClientePortal = [this] { return idClientePortal; };
        return DorvakService(std::move(d));
    }

    void vincular(bool habilitado) {
        ConfigDorvakDto c;
        c.base = BaseDtoFields();
        c.habilitado = habilitado;
        c.token = QString::fromLatin1(DorvakStandIn::kToken);
        ConfigDorvakRepositoryLocal().save(c, false);
    }

    // Queues one outbox row whose creation and next sending share the same instant. The ISO text
    // with milliseconds is also the form compared later: kAgora plus 300 seconds is read back as
    // 2026-12-28T10:05:00.000.
    void agendar(const QString& idProduto, const QDateTime& quando) {
        db()->execute("INSERT INTO sincronizacao_dorvak (data_hora_criado, entidade, id_entidade, operacao, data_hora_proximo_envio) "
                      "VALUES (?, 'produto', ?, 'post', ?)",
                      {quando.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")), idProduto,
                       quando.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))});
    }

    // Gives the text of the failure, or "none" when the call succeeds, so an unexpected success
    // shows up as a readable mismatch. An exception that is not an AppException passes through and
    // fails the test.
    QString falhaDe(const QString& id) {
        try {
            servico().processarClassificacaoFiscalProduto(id);
        } catch (const AppException& e) {
            return e.text();
        }
        return QStringLiteral("none");
    }

    ManualClock clock{kAgora};
    // Made once the working folder is set up: the settings it installs live there.
    std::optional<DorvakStandIn> standIn;
    // Valid only after SetUp(), since it dereferences the optional that is filled there.
    DorvakServer& dorvak() { return standIn->dorvak; }
    // One settings service shared by the services a test builds, while the tests change the row
    // beneath it through the repository or plain SQL.
    std::shared_ptr<ConfigDorvakService> config = std::make_shared<ConfigDorvakService>(std::make_shared<ConfigDorvakRepositoryLocal>());
    ProdutoDto produto;
    DadosEmpresaDto empresa;
    // When false, the company callback answers with no value at all, which differs from a company
    // whose fields are blank.
    bool temEmpresa = true;
    // Held as a number. The classification and confirmation bodies must carry it as the text
    // "991", while the link pair carries the number 991.
    std::optional<qint64> idClientePortal = 991;
};

TEST_F(DorvakServiceTest, ALinkedStoreSendsTheProductAndDropsOnlyItsChangesDueFromNow) {
    vincular(true);
    EXPECT_NE(db()->rawQuery("SELECT token FROM config_dorvak").first()["token"].toString(), "tok-fiscal-1")
        << "the token is stored encrypted";
    const QString id = produto.base->id;
    // Three rows separate the two conditions for removal: this one is the right product but due
    // yesterday, the next is the right product and due in five minutes, and the last is due then
    // too but belongs to another product. Only the middle one may go.
    agendar(id, kAgora.addDays(-1));
    agendar(id, kAgora.addSecs(300));
    agendar(QStringLiteral("outro"), kAgora.addSecs(300));

    const ClassificacaoFiscalProdutoResponseContract card = servico().processarClassificacaoFiscalProduto(id);
    EXPECT_EQ(card.titulo, QString::fromLatin1(DorvakServer::kTituloClassificado));

    const LoopbackRequest sent = dorvak().requestsTo(QStringLiteral("ClassificacoesFiscais/Produto")).last();
    // The header is compared byte for byte after decoding, so the key order, the lack of spaces
    // and the millisecond timestamp are all part of what is checked.
    EXPECT_EQ(QByteArray::fromBase64(sent.header("sso")), QByteArray(R"({"token":"tok-fiscal-1","timestamp":)") +
                                                              QByteArray::number(kAgora.toMSecsSinceEpoch()) + '}');
    const json body = json::parse(sent.body.toStdString());
    EXPECT_EQ(body.at("codigoExterno"), ("produto_" + id).toStdString());
    EXPECT_EQ(body.at("nome"), "Arroz");
    EXPECT_EQ(body.at("ncm"), "10063021");
    EXPECT_EQ(body.at("csosnIcms"), "102");
    // The product sets only cClassTrib, yet both fields are expected: 000 matches the first three
    // digits of 000001.
    EXPECT_EQ(body.at("cstCbsIbs"), "000");
    EXPECT_EQ(body.at("codClassTribCbsIbs"), "000001");
    EXPECT_EQ(body.at("aliquotaIbsMun"), 0.0);
    // A product without barcodes sends an empty list, not null, unlike the unset single values
    // checked next.
    EXPECT_EQ(body.at("codigosBarras"), json::array());
    // at() throws on an absent key, so these fields must be present in the body and hold null;
    // leaving them out would fail too.
    for (const char* nulo : {"idProduto", "idCliente", "cstIcms", "fcp", "cest", "motivoRestricao"})
        EXPECT_TRUE(body.at(nulo).is_null()) << nulo;

    QStringList restantes;
    // Each remaining row becomes "id@due time", so one list comparison covers both which rows
    // stayed and that their due times were not touched. The expected order relies on the product's
    // id sorting before "outro".
    for (const SqlRow& row : db()->rawQuery("SELECT id_entidade, data_hora_proximo_envio FROM sincronizacao_dorvak ORDER BY 1, 2"))
        restantes << row["id_entidade"].toString() + QLatin1Char('@') + row["data_hora_proximo_envio"].toString();
    EXPECT_EQ(restantes, QStringList({id + QStringLiteral("@2026-12-27T10:00:00.000"), QStringLiteral("outro@2026-12-28T10:05:00.000")}));
}

TEST_F(DorvakServiceTest, AStoreWithoutSettingsAsksForADemonstrationSignedWithATimestampOnly) {
    // No settings row has been written at this point, and that alone selects the demonstration
    // path.
    const ClassificacaoFiscalProdutoResponseContract card = servico().processarClassificacaoFiscalProduto(produto.base->id);
    EXPECT_EQ(card.titulo, QString::fromLatin1(DorvakServer::kTituloClassificado));
    const LoopbackRequest sent = dorvak().requestsTo(QStringLiteral("ClassificacoesFiscais/Produto/Demonstracao")).last();
    // Without a link there is no token to sign with, so the timestamp is the only key.
    EXPECT_EQ(QByteArray::fromBase64(sent.header("sso")), "{\"timestamp\":" + QByteArray::number(kAgora.toMSecsSinceEpoch()) + '}');
    const json body = json::parse(sent.body.toStdString());
    EXPECT_EQ(body.at("uf"), "SP");
    // The punctuation of 11.222.333/0001-81 is gone here, leaving its 14 digits.
    EXPECT_EQ(body.at("cpfCnpj"), "11222333000181");
    EXPECT_EQ(body.at("idClientePortal"), "991");
    // SetUp() saved a single product, hence 1.
    EXPECT_EQ(body.at("quantidadeProdutosBaseCliente"), 1);
    // The product is nested under its own key here, whereas the linked request has the product's
    // fields at the top level.
    EXPECT_EQ(body.at("produto").at("codigoExterno"), ("produto_" + produto.base->id).toStdString());
}

TEST_F(DorvakServiceTest, WhatTheClassificationCannotStartWithFailsBeforeAnyRequest) {
    struct Case {
        const char* nome;
        std::function<void()> preparar;
        // Where it is empty, the loop below puts in the id of the product saved by SetUp().
        QString id;  // empty: the stored product
        QString mensagem;
    };
    // Only the "service off" case has a settings row. The others run without one, so the company
    // data and the portal id they take away are the ones a demonstration needs.
    const QList<Case> cases{
        {"unknown product", [] {}, QStringLiteral("P-nenhum"), QStringLiteral("Produto não encontrado.")},
        {"service off", [this] { vincular(false); }, {}, QStringLiteral("O Fenmar não está habilitado.")},
        {"no company data", [this] { temEmpresa = false; }, {}, QStringLiteral("Dados da empresa não encontrados.")},
        {"no state", [this] { empresa.endereco.cidade = std::nullopt; }, {},
         QStringLiteral("UF não preenchida nos dados da empresa.")},
        {"no CPF/CNPJ", [this] { empresa.cpfCnpj.clear(); }, {},
         QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa.")},
        {"no portal id", [this] { idClientePortal = std::nullopt; }, {},
         QStringLiteral("O código de cliente do portal não está disponível: não é possível demonstrar a classificação fiscal.")},
    };
    for (const Case& c : cases) {
        // Puts back everything an earlier case may have changed before preparing the next, so each
        // case lacks exactly one thing and its message can have only that cause.
        db()->execute("DELETE FROM config_dorvak");
        empresa.cpfCnpj = QStringLiteral("11.222.333/0001-81");
        empresa.endereco.cidade = CidadeDto();
        empresa.endereco.cidade->siglaEstado = QStringLiteral("SP");
        idClientePortal = 991;
        temEmpresa = true;
        c.preparar();
        EXPECT_EQ(falhaDe(c.id.isEmpty() ? produto.base->id : c.id), c.mensagem) << c.nome;
    }
    // Called without a path, this covers requests to any address, and one check after the loop
    // covers all the cases, since requests add up over the test.
    EXPECT_TRUE(dorvak().requestsTo().isEmpty());
}

// A stock entry of the stored product, twice, from a purchase invoice.
EntradaDto entradaDaNota(const ProdutoDto& produto) {
    EntradaDto entrada;
    entrada.dataHora = QDateTime(QDate(2026, 12, 27), QTime(15, 30));
    NotaFiscalCompraDto nota;
    nota.chaveAcesso = QStringLiteral("35261211222333000181550010000012341000012345");
    nota.serie = 1;
    nota.numero = 1234;
    nota.dataHoraEmissao = QDateTime(QDate(2026, 12, 26), QTime(9, 0));
    nota.nomeFornecedor = QStringLiteral("Distribuidora Sol Ltda");
    nota.cpfCnpjFornecedor = QStringLiteral("44555666000122");
    entrada.notaFiscalCompra = nota;
    // Repeating the product shows whether the service counts products or entry lines, and it gives
    // the failure cases a second item to spoil while the first stays valid.
    for (int i = 0; i < 2; ++i) {
        EntradaItemDto item;
        item.produto = produto;
        entrada.itens << item;
    }
    return entrada;
}

TEST_F(DorvakServiceTest, AStockEntryIsClassifiedWithItsInvoiceOrAsADemonstration) {
    const QString id = produto.base->id;
    const EntradaDto entrada = entradaDaNota(produto);

    // The same entry is classified twice in this test: here with no settings row, as a
    // demonstration, and further down once the store is linked.
    const ClassificacaoFiscalResponseContract demonstracao = servico().processarClassificacaoFiscalNotaEntrada(entrada);
    // The entry has two lines of one product, and they are expected to collapse into a single
    // item. The size is asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(demonstracao.itens.size(), 1);
    EXPECT_EQ(demonstracao.itens[0].quantidade, 1) << "each product once";
    const LoopbackRequest pedido = dorvak().requestsTo(QStringLiteral("ClassificacoesFiscais/NotaEntrada/Demonstracao")).last();
    EXPECT_EQ(QByteArray::fromBase64(pedido.header("sso")), "{\"timestamp\":" + QByteArray::number(kAgora.toMSecsSinceEpoch()) + '}');
    const json corpoDemonstracao = json::parse(pedido.body.toStdString());
    EXPECT_FALSE(corpoDemonstracao.contains("notaEntrada")) << "a demonstration names no invoice";
    EXPECT_EQ(corpoDemonstracao.at("origemAplicacao"), "Oskel");
    EXPECT_EQ(corpoDemonstracao.at("idClientePortal"), "991");
    EXPECT_EQ(corpoDemonstracao.at("produtos").size(), 1u);

    vincular(true);
    // Of these two rows only the one due 60 seconds from now is removed by the linked call;
    // yesterday's is the single row counted at the end.
    agendar(id, kAgora.addDays(-1));
    agendar(id, kAgora.addSecs(60));
    const ClassificacaoFiscalResponseContract resumo = servico().processarClassificacaoFiscalNotaEntrada(entrada);
    ASSERT_EQ(resumo.itens.size(), 1);
    const json corpo = json::parse(dorvak().requestsTo(QStringLiteral("ClassificacoesFiscais/NotaEntrada")).last().body.toStdString());
    // This json type keeps insertion order and its equality compares that order, so the invoice's
    // keys must come in this sequence as well as with these values.
    EXPECT_EQ(corpo.at("notaEntrada"),
              json::parse(R"({"chaveAcesso":"35261211222333000181550010000012341000012345","serie":1,"numero":1234,)"
                          R"("emissaoEm":"2026-12-26T09:00:00.000","entradaEm":"2026-12-27T15:30:00.000",)"
                          R"("nomeFornecedor":"Distribuidora Sol Ltda","cnpjFornecedor":"44555666000122"})"));
    ASSERT_EQ(corpo.at("produtos").size(), 1u);
    EXPECT_EQ(corpo.at("produtos")[0].at("codigoExterno"), ("produto_" + id).toStdString());
    EXPECT_EQ(db()->rawQuery("SELECT data_hora_proximo_envio FROM sincronizacao_dorvak").size(), 1)
        << "the rows due from now go, the older one stays";
}

TEST_F(DorvakServiceTest, AnEntryWithoutInvoiceNamesItsSupplierAndItsDate) {
    EntradaDto entrada = entradaDaNota(produto);
    FornecedorDto fornecedor;
    fornecedor.razaoSocial = QStringLiteral("Hortifruti Vale Ltda");
    fornecedor.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    entrada.fornecedor = fornecedor;
    // The invoice itself stays and only its supplier fields are blanked, so the fallback is tested
    // field by field before the invoice is removed altogether.
    entrada.notaFiscalCompra->nomeFornecedor.clear();
    entrada.notaFiscalCompra->cpfCnpjFornecedor.clear();
    // The contract is built by a static method, so this test needs neither settings nor a request.
    NotaEntradaDorvakContract nota = DorvakService::montaNotaEntradaDorvakContract(entrada);
    EXPECT_EQ(nota.nomeFornecedor, QStringLiteral("Hortifruti Vale Ltda")) << "an invoice without names takes the supplier's";
    EXPECT_EQ(nota.cnpjFornecedor, QStringLiteral("12345678000195"));

    // With no invoice there is no issue date to send, so emissaoEm takes the entry's own date and
    // time: both dates are 15:30 on the 27th, not the 9:00 of the 26th that the invoice had.
    entrada.notaFiscalCompra.reset();
    const json semNota = DorvakService::montaNotaEntradaDorvakContract(entrada).toJson();
    for (const char* nulo : {"chaveAcesso", "serie", "numero"}) EXPECT_TRUE(semNota.at(nulo).is_null()) << nulo;
    EXPECT_EQ(semNota.at("emissaoEm"), "2026-12-27T15:30:00.000");
    EXPECT_EQ(semNota.at("entradaEm"), "2026-12-27T15:30:00.000");
    EXPECT_EQ(semNota.at("nomeFornecedor"), "Hortifruti Vale Ltda");
}

TEST_F(DorvakServiceTest, WhatAnEntryCannotBeClassifiedWithFailsBeforeAnyRequest) {
    struct Case {
        const char* nome;
        std::function<void(EntradaDto&)> preparar;
        QString mensagem;
    };
    const QList<Case> cases{
        {"no items", [](EntradaDto& e) { e.itens.clear(); }, QStringLiteral("A entrada não possui produtos.")},
        {"an item not linked", [](EntradaDto& e) { e.itens[1].produto.base->id = QStringLiteral("  "); },
         QStringLiteral("Todos os produtos da entrada devem estar vinculados.")},
        {"a product gone", [](EntradaDto& e) { e.itens[1].produto.base->id = QStringLiteral("P-sumiu"); },
         QStringLiteral("Produtos não encontrados: P-sumiu.")},
        {"service off", [this](EntradaDto&) { vincular(false); }, QStringLiteral("O Fenmar não está habilitado.")},
        {"linked, neither invoice nor supplier",
         [this](EntradaDto& e) {
             // This case has to be linked, because only the linked request carries invoice and
             // supplier data; a demonstration leaves them out.
             vincular(true);
             e.notaFiscalCompra.reset();
         },
         QStringLiteral("Fornecedor não informado na entrada.")},
    };
    for (const Case& c : cases) {
        db()->execute("DELETE FROM config_dorvak");
        // Each case gets its own entry, since preparar() changes it in place.
        EntradaDto entrada = entradaDaNota(produto);
        c.preparar(entrada);
        // Stays "none" if nothing is thrown, so a case that wrongly succeeds fails the comparison
        // below.
        QString falha = QStringLiteral("none");
        try {
            servico().processarClassificacaoFiscalNotaEntrada(entrada);
        } catch (const AppException& e) {
            falha = e.text();
        }
        EXPECT_EQ(falha, c.mensagem) << c.nome;
    }
    EXPECT_TRUE(dorvak().requestsTo().isEmpty());
}

// The card asks only what can be answered: a store without settings gets its demonstration
// while the portal's customer id is known, and no card at all without it.
TEST_F(DorvakServiceTest, TheCardIsOfferedOnlyWhereAClassificationCanBeAsked) {
    struct Case {
        const char* nome;
        std::optional<bool> configuracao;  // none: no settings row
        std::optional<qint64> portal;
        // Three answers are possible: true for settings that are on, false for a card that must be
        // hidden, and no value for a store without settings that can still ask for a
        // demonstration.
        std::optional<bool> habilitada;
        const char* caminho;  // the request a stored product's card then sends; none when hidden
    };
    const Case cases[] = {
        {"settings on, portal id", true, 991, true, "ClassificacoesFiscais/Produto"},
        {"settings on, no portal id", true, std::nullopt, true, "ClassificacoesFiscais/Produto"},
        {"settings off, portal id", false, 991, false, nullptr},
        {"settings off, no portal id", false, std::nullopt, false, nullptr},
        {"no settings, portal id", std::nullopt, 991, std::nullopt, "ClassificacoesFiscais/Produto/Demonstracao"},
        {"no settings, no portal id", std::nullopt, std::nullopt, false, nullptr},
    };
    for (const Case& c : cases) {
        db()->execute("DELETE FROM config_dorvak");
        // A case without a value leaves the table empty after the delete above, which is how "no
        // settings" is produced.
        if (c.configuracao) vincular(*c.configuracao);
        idClientePortal = c.portal;
        // Requests of earlier cases are still recorded, so the position is noted here and only
        // what comes after it is examined.
        const qsizetype antes = dorvak().requestsTo().size();
        const DorvakService s = servico();
        EXPECT_EQ(s.classificacaoHabilitada(), c.habilitada) << c.nome;
        // The card's own rule: no settings count as on.
        if (!s.classificacaoHabilitada().value_or(true)) continue;
        EXPECT_EQ(s.processarClassificacaoFiscalProduto(produto.base->id).titulo, QString::fromLatin1(DorvakServer::kTituloClassificado))
            << c.nome;
        QStringList caminhos;
        for (const LoopbackRequest& r : dorvak().requestsTo().mid(antes)) caminhos << r.path;
        EXPECT_EQ(caminhos.size(), 1) << c.nome;
        // value(0) gives an empty string when nothing was sent, so that failure is reported
        // instead of reading past the end of the list.
        EXPECT_TRUE(caminhos.value(0).endsWith(QLatin1String(c.caminho))) << c.nome << caminhos.join(' ').toStdString();
    }
}

TEST_F(DorvakServiceTest, TheInitialLoadSendsTheCatalogueZippedAndLeavesNoCopyBehind) {
    dorvak().acceptToken(QStringLiteral("tok-novo"));
    servico().cargaInicial(QStringLiteral("tok-novo"));
    const std::optional<DorvakServer::CargaInicial> carga = dorvak().cargaInicial();
    ASSERT_TRUE(carga);
    EXPECT_EQ(carga->nomeArquivo, "produtos.zip");
    ASSERT_EQ(carga->produtos.size(), 1u);
    EXPECT_EQ(carga->produtos[0].at("codigoExterno"), ("produto_" + produto.base->id).toStdString());
    // Both the JSON and the archive made from it are looked for, as either one would be a leftover
    // copy of the catalogue.
    const QDir temporario(getCustomTemporaryDirectory());
    EXPECT_FALSE(temporario.exists(QStringLiteral("produtos.json")));
    EXPECT_FALSE(temporario.exists(QStringLiteral("produtos.zip")));

    // A refused upload leaves no copy either, and forgets the token it was given.
    dorvak().script(QStringLiteral("POST"), QStringLiteral("CargaInicial"), {LoopbackResponse::of(500, R"({"message":"Falhou"})")});
    EXPECT_THROW(servico().cargaInicial(QStringLiteral("tok-novo")), HttpException);
    EXPECT_FALSE(temporario.exists(QStringLiteral("produtos.json")));
    EXPECT_FALSE(temporario.exists(QStringLiteral("produtos.zip")));

    // Without products nothing is sent.
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-12-01T10:00:00.000'");
    const qsizetype antes = dorvak().requestsTo().size();
    servico().cargaInicial(QStringLiteral("tok-novo"));
    EXPECT_EQ(dorvak().requestsTo().size(), antes);
}

TEST_F(DorvakServiceTest, ABatchSendsEachProductOnceAndNothingWhenOneIsGone) {
    vincular(true);
    // Builds a queued change with just the entity id, which is what these calls are told apart by.
    const auto linha = [](const QString& id) {
        SincronizacaoDorvakDto d;
        d.idEntidade = id;
        return d;
    };
    const QString id = produto.base->id;
    // Three changes to one product give one entry, both in the returned list and in the body sent.
    EXPECT_EQ(servico().salvarProdutos({linha(id), linha(id), linha(id)}).size(), 1);
    EXPECT_EQ(json::parse(dorvak().requestsTo(QStringLiteral("Produtos/Lote")).last().body.toStdString()).size(), 1u);

    // A soft delete: the row stays in the table with a deletion date, and the product must then be
    // treated as not found.
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-12-01T10:00:00.000'");
    try {
        servico().salvarProdutos({linha(id), linha(QStringLiteral("P-9"))});
        ADD_FAILURE() << "no failure";
    } catch (const AppException& e) {
        // Missing ids are listed in the order they were passed, separated by commas, so one
        // failure names them all.
        EXPECT_EQ(e.text(), QStringLiteral("Produtos não encontrados: ") + id + QStringLiteral(", P-9."));
    }
    // Still the single request from the first call, so the failed batch was refused as a whole
    // before sending.
    EXPECT_EQ(dorvak().requestsTo(QStringLiteral("Produtos/Lote")).size(), 1);
    EXPECT_TRUE(servico().salvarProdutos({}).isEmpty());
}

// A change without NCM, or with a CSOSN outside the Simples Nacional table, writes nothing of
// the call and drops no outbox row.
TEST_F(DorvakServiceTest, AnApplyWithABadChangeWritesNothing) {
    vincular(true);
    // Both tax codes are optional so that a case can leave one out. The external code is
    // "produto_" plus the product's id, the same form the service sends out, and it is how a
    // change finds its product.
    const auto alteracao = [this](std::optional<QString> ncm, std::optional<QString> csosn) {
        SincronizacaoProdutoDorvakContract a;
        a.idSincronizacao = QStringLiteral("s");
        a.produto.codigoExterno = QStringLiteral("produto_") + produto.base->id;
        a.produto.ncm = std::move(ncm);
        a.produto.csosnIcms = std::move(csosn);
        return a;
    };
    agendar(produto.base->id, kAgora.addSecs(-60));
    struct Caso {
        const char* nome;
        SincronizacaoProdutoDorvakContract alteracao;
        QString mensagem;
    };
    const Caso casos[] = {
        {"no NCM", alteracao(std::nullopt, QStringLiteral("102")), QStringLiteral("NCM não informado para o produto ") + produto.base->id + "."},
        {"CST instead of CSOSN", alteracao(QStringLiteral("22021000"), QStringLiteral("00")),
         QStringLiteral("Situação tributária de ICMS não encontrada")},
    };
    for (const Caso& c : casos) {
        try {
            servico().aplicarAtualizacaoFiscal({c.alteracao});
            ADD_FAILURE() << c.nome;
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), c.mensagem) << c.nome;
        }
        // The NCM from SetUp() must survive. In the second case the change has a valid-looking
        // NCM, 22021000, so this shows that a bad CSOSN also stops the good field beside it.
        EXPECT_EQ(db()->rawQuery("SELECT ncm FROM produto").first()["ncm"].toString(), "10063021") << c.nome;
        EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao_dorvak"), 1) << c.nome;
    }
    // A change for a product this store does not have is ignored.
    SincronizacaoProdutoDorvakContract alheia = alteracao(QStringLiteral("1"), QStringLiteral("102"));
    // No stored product has the id P-9. The call must not throw, and the odd NCM "1" would be easy
    // to spot had it reached the stored product.
    alheia.produto.codigoExterno = QStringLiteral("produto_P-9");
    servico().aplicarAtualizacaoFiscal({alheia});
    EXPECT_EQ(db()->rawQuery("SELECT ncm FROM produto").first()["ncm"].toString(), "10063021");
}

// With the centralised base the central server takes the fiscal data before the transaction
// that writes them (a request inside it would hold the database for its whole length), and the
// products keep what it answered.
TEST_F(DorvakServiceTest, AnApplyWithTheCentralisedBaseSendsTheDataBeforeItsTransaction) {
    vincular(true);
    agendar(produto.base->id, kAgora.addSecs(-60));
    auto nuvem = std::make_shared<ProdutoSincFake>();
    // Has no value until the fake is called, so the later comparison with true proves both that
    // the patch was asked for and that it happened outside a transaction.
    std::optional<bool> foraDeTransacao;
    nuvem->respostaPatch = [&](const JsonPatchDocument&) {
        // SQLite reports autocommit as nonzero when no transaction is open on the connection, and
        // this is sampled at the very moment of the request.
        foraDeTransacao = sqlite3_get_autocommit(db()->handle()) != 0;
        // The answer is the stored product with the new fiscal data, standing for what the central
        // server kept.
        ProdutoDto guardado = produto;
        guardado.ncm = QStringLiteral("22021000");
        guardado.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("500"));
        return QList<ProdutoDto>{guardado};
    };
    // Built by hand rather than through servico(), because the product service must be replaced by
    // one that talks to the fake.
    DorvakService::Dependencias d = dorvakDependenciasLocais(config);
    d.produtos = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nuvem, nullptr, nullptr, nullptr);
    setBaseCentralizada(true);
    SincronizacaoProdutoDorvakContract alteracao;
    alteracao.idSincronizacao = QStringLiteral("s");
    alteracao.produto.codigoExterno = QStringLiteral("produto_") + produto.base->id;
    alteracao.produto.ncm = QStringLiteral("22021000");
    alteracao.produto.csosnIcms = QStringLiteral("500");

    // The dependencies are moved away here, so d must not be used afterwards; nuvem remains usable
    // because the test holds its own shared pointer.
    DorvakService(std::move(d)).aplicarAtualizacaoFiscal({alteracao});

    ASSERT_EQ(nuvem->patches.size(), 1);
    EXPECT_EQ(foraDeTransacao, std::optional(true));
    const SqlRow row = db()->rawQuery("SELECT ncm, cst_icms FROM produto WHERE id_produto = ?", {produto.base->id}).first();
    EXPECT_EQ(row["ncm"].toString(), "22021000");
    EXPECT_EQ(row["cst_icms"].toString(), "500");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao_dorvak"), 1) << "the row queued before stays, the write queued none";
}

TEST_F(DorvakServiceTest, TheLinkPairNamesTheCompanyAndItsConfirmationWaitsForTheAuthorisation) {
    empresa.nome = QStringLiteral("Mercado Central");
    empresa.email = QStringLiteral("contato@mercado.example");
    empresa.endereco.cidade->descricao = QStringLiteral("Campinas");
    const SsoIntegracaoContract par = servico().getSsoIntegracao();
    // Compared as bytes, so the key order counts. In this pair the portal id is a number and the
    // CPF/CNPJ keeps its punctuation.
    EXPECT_EQ(QByteArray::fromBase64(par.sso.toLatin1()),
              QByteArray(R"({"idClientePortal":991,"nomeAplicativo":"BELTRO","nomeEmpresa":"Mercado Central",)"
                         R"("email":"contato@mercado.example","cpfCnpj":"11.222.333/0001-81","timestamp":)") +
                  QByteArray::number(kAgora.toMSecsSinceEpoch()) + '}');
    // The signature is computed over the encoded text of sso, not over the JSON inside it, so the
    // two must travel together unchanged.
    EXPECT_EQ(par.sig, DorvakApi::generateSig(par.sso));

    // With 1, the first confirmation is answered with 404 and the second succeeds. The same pair
    // is used for both, so waiting for the user does not require a new one.
    dorvak().autorizarVinculoApos(1, QStringLiteral("tok-vinculo"));
    try {
        servico().confirmarIntegracao(par);
        ADD_FAILURE() << "authorised too soon";
    } catch (const HttpException& e) {
        EXPECT_EQ(e.statusCode(), 404);
    }
    EXPECT_EQ(servico().confirmarIntegracao(par), QStringLiteral("tok-vinculo"));
    const LoopbackRequest pedido = dorvak().requestsTo(QStringLiteral("Integracoes/ConfirmarVinculo")).last();
    // The store has no token yet, so the signature of the pair takes the token's place in the
    // header.
    EXPECT_TRUE(QByteArray::fromBase64(pedido.header("sso")).startsWith("{\"token\":\"" + par.sig.toLatin1() + "\""));
    const json corpo = json::parse(pedido.body.toStdString());
    EXPECT_EQ(corpo, json({{"idClientePortal", "991"}, {"cpfCnpj", "11.222.333/0001-81"}, {"nome", "Mercado Central"},
                           {"regimeTributario", "simples_nacional"}, {"cidade", "Campinas"}, {"uf", "SP"}}));
}

// Each step asks for what it needs in its own order: the pair looks at the name before the
// e-mail, the confirmation at the CPF/CNPJ before the name.
TEST_F(DorvakServiceTest, TheLinkFailsOnTheFirstMissingCompanyField) {
    struct Caso {
        const char* nome;
        std::function<void(DadosEmpresaDto&)> preparar;
        // The expected text for each step; empty means that step must not complain about a missing
        // company field.
        QString par, confirmacao;
    };
    const QString semNome = QStringLiteral("Nome não preenchido nos dados da empresa.");
    const QString semCpf = QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa.");
    const Caso casos[] = {
        {"nothing", [](DadosEmpresaDto& e) { e = DadosEmpresaDto(); }, semNome, semCpf},
        {"no name nor e-mail", [](DadosEmpresaDto& e) { e.nome.clear(); e.email.clear(); }, semNome, semNome},
        {"no e-mail", [](DadosEmpresaDto& e) { e.email.clear(); }, QStringLiteral("E-mail não preenchido nos dados da empresa."), {}},
        {"no city", [](DadosEmpresaDto& e) { e.endereco.cidade = std::nullopt; }, {},
         QStringLiteral("Cidade não preenchida nos dados da empresa.")},
        {"no state", [](DadosEmpresaDto& e) { e.endereco.cidade->siglaEstado.clear(); }, {},
         QStringLiteral("UF não preenchida nos dados da empresa.")},
    };
    // Returns only the text of a missing company field. Any other application failure gives an
    // empty string, just like success, so each step is judged on the company data alone.
    const auto falha = [](const std::function<void()>& passo) {
        try {
            passo();
        } catch (const DadosEmpresaIncompletoException& e) {
            return e.text();
        } catch (const AppException&) {
        }
        return QString();
    };
    // With 0 the link is authorised at once, so a confirmation with complete data is not held up
    // by a 404.
    dorvak().autorizarVinculoApos(0, QStringLiteral("tok-vinculo"));
    // The company is filled in completely before each case, because the first one replaces it with
    // an empty record.
    for (const Caso& c : casos) {
        empresa.nome = QStringLiteral("Mercado Central");
        empresa.email = QStringLiteral("contato@mercado.example");
        empresa.cpfCnpj = QStringLiteral("11.222.333/0001-81");
        empresa.endereco.cidade = CidadeDto();
        empresa.endereco.cidade->descricao = QStringLiteral("Campinas");
        empresa.endereco.cidade->siglaEstado = QStringLiteral("SP");
        c.preparar(empresa);
        EXPECT_EQ(falha([&] { servico().getSsoIntegracao(); }), c.par) << c.nome;
        // The confirmation gets a fixed pair instead of the result of the step before, so it can
        // be checked even in cases where building the pair fails.
        EXPECT_EQ(falha([&] { servico().confirmarIntegracao({QStringLiteral("e30="), QString(64, QLatin1Char('a'))}); }), c.confirmacao)
            << c.nome;
    }
}

}  // namespace
