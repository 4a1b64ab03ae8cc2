/*
 * Measures how long a signed NFC-e takes to come out of a finished sale, against the xmlsec1
 * program signing an equivalent document. Loja fills a fresh database with a company and its
 * products, keeps the settings and the sale in memory, and hands out a builder wired to local
 * repositories. The benchmark uses that builder twice: inside the timed callable, and once
 * beforehand to make the unsigned text xmlsec1 starts from. Both sides sign with the same test
 * certificate. Our side also pays for building the document, while xmlsec1 receives it ready-made.
 */
#include <benchmark/benchmark.h>

#include <QFile>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/nfe_web_service_configuration/services/nfe_web_service_configuration_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_nfe_builder.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "bench/bench_database.h"
#include "bench/xmlsec1_ratio.h"
#include "pkg_nota_fiscal_eletronica/testdata/responsavel_tecnico_de_teste.h"
#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"

namespace {

// A company in São Paulo with `itens` products on the application's schema, and the sale of one
// of each, 2 × 3.50, paid in cash, ready for its NFC-e.
struct Loja {
    // Rows go in first, then the settings and the sale are filled as plain objects. Those two are
    // never written to the database here: the builder gets the settings through its context and
    // the sale as an argument. Product ids tie the halves together, so both loops must count from
    // 1 to itens and form "p1", "p2" and so on alike.
    explicit Loja(int itens) {
        SqliteDatabase& db = *SQFLiteHelper().getDb();
        // The shipped city table may hold São Paulo already.
        const QList<SqlRow> cidades = db.rawQuery("SELECT id_cidade FROM cidade WHERE codigo_cidade = 3550308");
        if (cidades.isEmpty())
            db.execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) "
                       "VALUES ('cid-sp', 3550308, 'São Paulo', 'SP')");
        // The lookup ran before the insert, so its result is still empty when the row has just
        // been added; the id is then the literal one, otherwise that of the first row found.
        const QString idCidade = cidades.isEmpty() ? QStringLiteral("cid-sp") : cidades.first().first().toString();
        // With no WHERE clause, this stamps a deletion time on every row the table already holds.
        db.execute("UPDATE config_fiscal SET data_hora_deletado = '2020-01-01T00:00:00.000'");
        DadosEmpresaDto empresa;
        empresa.base = BaseDtoFields();
        empresa.razaoSocial = QStringLiteral("Mercado Teste Ltda");
        empresa.nome = QStringLiteral("Mercado Teste");
        empresa.cpfCnpj = QStringLiteral("12.345.678/0001-95");
        empresa.inscricaoEstadual = QStringLiteral("123456789012");
        CidadeDto cidade;
        cidade.base = BaseDtoFields{idCidade, {}, {}, {}};
        empresa.endereco.cidade = cidade;
        dadosEmpresa->saveOrUpdate(empresa);
        // An UPDATE only touches rows that exist, so this has to follow saveOrUpdate.
        db.execute("UPDATE dados_empresa SET logradouro = 'Rua A', numero = '10', bairro = 'Centro', cep = '01001-000', "
                   "id_cidade = ?",
                   {idCidade});
        // PIS/COFINS "99" (other operations) is a situation the document builder knows.
        db.transaction([&](Transaction&) {
            for (int i = 1; i <= itens; ++i)
                VendaBancoFixture::inserir(db, "produto",
                                           {{"id_produto", QStringLiteral("p%1").arg(i)}, {"codigo_produto", i},
                                            {"descricao", QStringLiteral("PRODUTO DE TESTE NUMERO %1").arg(i)},
                                            {"ncm", "22021000"}, {"cest", ""}, {"cst_icms", "102"},
                                            {"cst_pis_cofins", "99"}, {"origem_mercadoria", 0}, {"qtd_estoque", 100}});
            return 0;
        });

        config.base = BaseDtoFields();
        config.versaoQrCode = EnumVersaoQrCode::versao2;
        config.idCsc = 1;
        config.csc = QStringLiteral("CSC-TESTE");
        config.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
        config.serieNfce = 1;
        config.serieNfe = 1;
        config.ambiente = EnumAmbiente::homologacao;
        config.nfcHabilitada = true;

        venda.base = BaseDtoFields();
        venda.tipoVenda = EnumTipoVenda::negociacao;
        venda.codigoVenda = 1;
        venda.codigoDispositivo = 1;
        venda.dataHoraFinalizada = BaseDtoTime::now();
        for (int i = 1; i <= itens; ++i) {
            VendaItemDto item;
            item.base = BaseDtoFields();
            item.base.id = QStringLiteral("item-%1").arg(i);
            item.idProduto = QStringLiteral("p%1").arg(i);
            item.descricao = QStringLiteral("PRODUTO DE TESTE NUMERO %1").arg(i);
            item.unidade = QStringLiteral("UN");
            item.valorUnitario = 3.5;
            item.qtd = 2;
            // 2 × 3.50 = 7.00, and with discounts, fees and complements all zero, the gross, net
            // and operation totals are the same figure.
            item.valorTotalBruto = item.valorTotalLiquido = item.valorTotalOperacao = 7.0;
            item.descontoReaisOperacao = item.taxaEntregaReaisOperacao = item.taxaServicoReaisOperacao = 0.0;
            item.precoCustoUnitario = item.outrosCustosUnitario = item.margem = item.valorTotalComplementos = 0.0;
            venda.itens << item;
        }
        // The header totals must agree with the lines: 50 items give 50 × 7.00 = 350.00.
        venda.valorTotalBrutoItens = venda.valorTotalLiquidoItens = venda.valorTotalLiquido = venda.valorTotal = 7.0 * itens;
        venda.valorTotalComplementosItens = venda.valorTotalDescontoReaisItens = venda.valorTotalTaxasServico = 0.0;
        venda.descontoReais = 0;
        venda.informadoDescontoPercentualOuReais = false;
        venda.vendaCancelada = false;
        VendaFormaPagamentoDto dinheiro;
        dinheiro.base = BaseDtoFields();
        dinheiro.base->id = QStringLiteral("pag-1");
        dinheiro.formaPagamento = EnumFormaPagamento::dinheiro;
        // The single cash payment covers the sale exactly, so paid and due amounts match and there
        // is no change to give.
        dinheiro.valor = dinheiro.valorVenda = venda.valorTotal;
        venda.valorPago = venda.valorTotal;
        venda.pagamento = VendaPagamento({dinheiro});
    }

    VendaNFeBuilder builder() {
        VendaNFeBuilder::Dependencias d;
        d.nfeConfigRepository = std::make_shared<NfeConfigRepositoryLocal>();
        d.dadosEmpresaRepository = std::make_shared<DadosEmpresaRepositoryLocal>();
        d.produtoRepository = std::make_shared<ProdutoRepositoryLocal>();
        d.configuracaoFiscalRepository = std::make_shared<ConfiguracaoFiscalRepositoryLocal>();
        d.webServices = std::make_shared<NFeWebServiceConfigurationService>(
            std::make_shared<NFeWebServiceConfigurationRepositoryLocal>(), dadosEmpresa);
        d.ncmConfigRepository = std::make_shared<NcmConfigRepositoryLocal>();
        d.autorizacaoObterXmlRepository = std::make_shared<AutorizacaoObterXmlRepositoryLocal>();
        d.configuracaoIFoodRepository = std::make_shared<ConfiguracaoIFoodRepositoryLocal>();
        // Ignores its arguments and keeps no state, so repeated builds of the sale all get the
        // same last number, 0.
        d.ultimoNumero = [](qint64, EnumModelo) { return qint64(0); };
        // A local copy lets the lambda own the settings instead of capturing this. Changes made to
        // config after builder() returns do not reach a builder already handed out.
        const NfeConfigDto settings = config;
        d.contexto.nfeConfig = [settings] { return std::optional<NfeConfigDto>(settings); };
        d.contexto.certificado = [] { return std::optional<Certificate>(TestSigner::instance().certificate()); };
        d.contexto.versaoApp = [] { return QStringLiteral("1.0.0"); };
        d.contexto.responsavelTecnico = ResponsavelTecnico{responsavelTecnicoDeTeste(), QString(), QString()};
        return VendaNFeBuilder(d);
    }

    // Declared first so that the database is there before the service and the constructor body use
    // it, and is destroyed after the other members.
    BenchDatabase banco;
    std::shared_ptr<DadosEmpresaService> dadosEmpresa =
        std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>());
    NfeConfigDto config;
    VendaDto venda;
};

// The sale's NFC-e built from the sale, its products and settings read from the file, signed
// while written, beside xmlsec1 signing the same document (one process per document, as a
// program calling it would); "xmlsec1_over_ours" is how many times slower xmlsec1 is.
void BM_VendaNfceBesideXmlsec1(benchmark::State& state) {
    const int itens = int(state.range(0));
    Loja loja(itens);
    const VendaNFeBuilder builder = loja.builder();
    // Each call repeats the whole path, from reading the products to the signed text; nothing
    // built is kept between calls.
    const auto ours = [&] { return builder.montarNFe(loja.venda, EnumModelo::NFCe, false).build().toXml(); };

    NFe semAssinatura = builder.montarNFe(loja.venda, EnumModelo::NFCe, false);
    // Without its signature helpers the document is written unsigned. The supplementary part has a
    // helper of its own and may be absent, hence the check.
    semAssinatura.signatureHelper.reset();
    if (semAssinatura.infNFeSupl) semAssinatura.infNFeSupl->signatureHelper.reset();
    QByteArray modelo = semAssinatura.build().toXml();
    // The empty signature goes just before the closing root tag, as the last child of NFe, and its
    // reference is "#" followed by the id of infNFe, the element being signed.
    modelo.insert(modelo.lastIndexOf("</NFe>"), xmlsecSignatureTemplate(u'#' + semAssinatura.infNFe->id()));

    TempFolder folder;
    const Certificate certificate = TestSigner::instance().certificate();
    const QString key = folder.file(QStringLiteral("key.pem"));
    const QString cert = folder.file(QStringLiteral("cert.pem"));
    for (const auto& [path, pem] : {std::pair{key, certificate.privateKeyCertBase64}, std::pair{cert, certificate.rootCertBase64}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            // SkipWithError only marks the run as failed; the return is what stops it from going
            // on without keys.
            state.SkipWithError("could not write the key files");
            return;
        }
        // The file is closed when it leaves scope at the end of each pass, so both PEM files are
        // complete on disk before xmlsec1 opens them.
        file.write(pem.toLatin1());
    }
    // Names the element whose id the "#" reference points to, since xmlsec1 does not know by
    // itself which attributes are ids.
    const QStringList ids{QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe")};
    reportXmlsec1OverOurs(state, ours, [&] { return signWithXmlsec(modelo, key, cert, ids); });
}
// The longest sale is the longest document the layout takes.
BENCHMARK(BM_VendaNfceBesideXmlsec1)->Arg(50)->Arg(InfNFe::kMaximoItens)->Unit(benchmark::kMillisecond);

}  // namespace
