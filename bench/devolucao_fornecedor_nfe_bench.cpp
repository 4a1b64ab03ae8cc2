// The return NF-e of a return to a supplier of 990 lines (the most one document carries) built
// and signed, beside xmlsec1 signing the same unsigned document from a template, one process
// per document. Goal: ours within 1.5 times xmlsec1's time ("xmlsec1_over_ours" at least 0.67).

#include <benchmark/benchmark.h>

#include <QFile>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_nfe_builder.h"
#include "bench/bench_database.h"
#include "bench/xmlsec1_ratio.h"
#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"
#include "testing/temp_folder.h"
#include "testing/xml_command_line_tools.h"

namespace {

// Builds a return in memory, sets up a company, a configuration and a test certificate, and times
// two ways of reaching a signed XML. The DTO goes through DevolucaoFornecedorNfeBuilder twice:
// once before the timing, to get the unsigned XML that xmlsec1 signs, and again on each call of
// our side. The key files and the signature template must be ready before reportXmlsec1OverOurs
// gets its two lambdas, which hold references to the locals of the benchmark function.
DevolucaoFornecedorDto devolucaoDe(int linhas) {
    DevolucaoFornecedorDto d;
    d.base = BaseDtoFields();
    d.fornecedor.emplace();
    d.fornecedor->base = BaseDtoFields();
    d.fornecedor->cpfCnpj = QStringLiteral("11222333000181");
    d.fornecedor->nomeFantasia = QStringLiteral("Distribuidora Aurora");
    d.fornecedor->inscricaoEstadual = QStringLiteral("0623079040081");
    d.fornecedor->endereco.emplace();
    d.fornecedor->endereco->logradouro = QStringLiteral("Avenida Afonso Pena");
    d.fornecedor->endereco->numero = QStringLiteral("2000");
    d.fornecedor->endereco->bairro = QStringLiteral("Centro");
    d.fornecedor->endereco->cep = QStringLiteral("30130000");
    d.fornecedor->endereco->cidade = CidadeDto();
    d.fornecedor->endereco->cidade->codigoCidade = 3106200;
    d.fornecedor->endereco->cidade->descricao = QStringLiteral("Belo Horizonte");
    d.fornecedor->endereco->cidade->siglaEstado = QStringLiteral("MG");
    for (int i = 1; i <= linhas; ++i) {
        DevolucaoFornecedorItemDto item;
        item.base = BaseDtoFields();
        item.produto.base = BaseDtoFields();
        item.produto.descricao = QStringLiteral("Produto %1").arg(i);
        item.produto.codigoProduto = i;
        item.produto.ncm = QStringLiteral("22021000");
        item.quantidade = 2;
        item.precoUnitario = 4.5;
        item.unidade = QStringLiteral("UN");
        item.chaveAcesso = QStringLiteral("31260311222333000181550010000045611000045614");
        item.numeroItemNfe = i % 990 + 1;
        item.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("900"));
        item.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        item.vBcSt = 10;
        item.pIcmsSt = 18;
        // Agrees with the two values above: 18 percent of a base of 10 is 1.8. Change the three
        // together.
        item.vIcmsSt = 1.8;
        item.vIpiDevol = 0.45;
        item.pDevol = 50;
        d.itens << item;
    }
    return d;
}

void BM_DevolucaoFornecedorNfe990ItensBesideXmlsec1(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    // The id is looked up by the city's code, so the bench database must already hold that city:
    // first() needs a row.
    const QString idCidade =
        db->rawQuery(QStringLiteral("SELECT id_cidade FROM cidade WHERE codigo_cidade = 3550308")).first().value(QStringLiteral("id_cidade")).toString();
    auto empresas = std::make_shared<DadosEmpresaRepositoryLocal>();
    DadosEmpresaDto empresa;
    empresa.base = BaseDtoFields();
    empresa.razaoSocial = QStringLiteral("Mercado Teste Ltda");
    empresa.nome = QStringLiteral("Mercado Teste");
    empresa.cpfCnpj = QStringLiteral("12345678000195");
    empresa.inscricaoEstadual = QStringLiteral("123456789012");
    empresa.endereco.logradouro = QStringLiteral("Rua das Flores");
    empresa.endereco.numero = QStringLiteral("100");
    empresa.endereco.cep = QStringLiteral("01001000");
    empresa.endereco.bairro = QStringLiteral("Centro");
    empresa.endereco.cidade = CidadeDto();
    // The city is given by its id alone, pointing at the row found above.
    empresa.endereco.cidade->base = BaseDtoFields{idCidade, {}, {}, {}};
    DadosEmpresaService(empresas).saveOrUpdate(empresa);
    TestSigner::instance();
    const Certificate certificate = TestSigner::instance().certificate();

    DevolucaoFornecedorNfeBuilder::Dependencias d;
    d.dadosEmpresaRepository = empresas;
    d.nfeConfig = [] {
        NfeConfigDto config;
        config.nfcHabilitada = true;
        config.serieNfe = 1;
        config.ambiente = EnumAmbiente::homologacao;
        return std::optional<NfeConfigDto>(config);
    };
    d.versaoApp = [] { return QStringLiteral("1.0.0"); };
    d.certificado = [certificate] { return std::optional<Certificate>(certificate); };
    // The dependencies are moved into the builder, so d must not be used after this line.
    const DevolucaoFornecedorNfeBuilder builder(std::move(d));
    const DevolucaoFornecedorDto devolucao = devolucaoDe(int(state.range(0)));

    NFe semAssinatura = builder.montarNFeDevolucao(devolucao);
    // Without the signature helper, build() gives the unsigned document. Only this copy is
    // changed; the builder still signs the documents it makes in the timed lambda.
    semAssinatura.signatureHelper.reset();
    QByteArray templateXml = semAssinatura.build().toXml();
    // Puts the template just before the last closing tag, which makes it the last child of NFe,
    // after infNFe. The reference is '#' plus the id of this same build, so the template and the
    // XML must come from one NFe object.
    templateXml.insert(templateXml.lastIndexOf("</NFe>"), xmlsecSignatureTemplate(u'#' + semAssinatura.infNFe->id()));
    TempFolder folder;
    const QString key = folder.file(QStringLiteral("key.pem"));
    const QString cert = folder.file(QStringLiteral("cert.pem"));
    for (const auto& [path, pem] : {std::pair{key, certificate.privateKeyCertBase64}, std::pair{cert, certificate.rootCertBase64}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("could not write the key files");
            return;
        }
        // The file is closed, and so flushed, at the end of each pass of the loop, before xmlsec1
        // is given its path.
        file.write(pem.toLatin1());
    }
    // Names the element, by namespace and local name, that carries the id. With no DTD, xmlsec1
    // has to be told this to resolve the '#' reference.
    const QStringList ids{QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe")};
    // Our side assembles the whole document from the DTO on each call, while xmlsec1 gets bytes
    // built beforehand, so the cost of building the XML counts only against ours.
    reportXmlsec1OverOurs(
        state, [&] { return builder.montarNFeDevolucao(devolucao).build().toXml(); },
        [&] { return signWithXmlsec(templateXml, key, cert, ids); });
}
BENCHMARK(BM_DevolucaoFornecedorNfe990ItensBesideXmlsec1)->Arg(990)->Unit(benchmark::kMillisecond);

}  // namespace
