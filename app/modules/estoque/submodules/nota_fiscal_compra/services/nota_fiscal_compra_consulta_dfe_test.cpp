#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/services/dfe_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/exceptions/dfe_error.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/documentos_dfe.h"
#include "app/modules/nfe_web_service_configuration/services/nfe_web_service_configuration_service.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/stand_ins/sefaz/sefaz_server.h"

namespace nota_fiscal_compra_consulta_dfe_test {

using namespace documentos_dfe;

// The recipient manifestation is another flow's: here it is only counted.
class ServicoContandoManifestacoes : public NotaFiscalCompraService {
public:
    using NotaFiscalCompraService::NotaFiscalCompraService;
    int manifestacoes = 0;

protected:
    void manifestarAposConsultaDFe() override { ++manifestacoes; }
};

// A company in São Paulo whose certificate the SEFAZ stand-in issued, homologation settings
// whose DF-e address is the stand-in's, on the real schema; the centralised base's double is
// there for the tests that switch the base on. Time runs on a manual clock, which the stand-in's
// hour between queries counts on too. Every test ends by asserting the stand-in found nothing
// wrong in any request (each distDFeInt is checked against its schema).
class ConsultaDfeTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        store.setAtivada(false);
        HttpClient::trustCertificateAuthorities(sefaz.certificateAuthorityPem());
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("dfeconfig"), QStringLiteral("config_dfe"));
            s.serveEntity(QStringLiteral("notaFiscalCompra"), QStringLiteral("nota_fiscal_compra"));
        });
        db()->execute("INSERT OR IGNORE INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) "
                      "VALUES ('cid-sp', 3550308, 'São Paulo', 'SP')");
        DadosEmpresaDto empresa;
        empresa.base = BaseDtoFields();
        empresa.razaoSocial = QStringLiteral("Mercado Teste Ltda");
        empresa.nome = QStringLiteral("Mercado Teste");
        empresa.cpfCnpj = QStringLiteral("12.345.678/0001-95");
        empresa.inscricaoEstadual = QStringLiteral("123456789012");
        CidadeDto cidade;
        cidade.base = BaseDtoFields{"cid-sp", {}, {}, {}};
        empresa.endereco.cidade = cidade;
        dadosEmpresa->saveOrUpdate(empresa);
        NfeConfigDto config;
        config.base = BaseDtoFields();
        const TestCertificate& certificado = sefaz.certificadoEmpresa();
        config.certificadoDigital = CertificadoDigitalDto{certificado.pkcs12Password, QDateTime::currentDateTime().addDays(300),
                                                          certificado.subject, certificado.pkcs12};
        config.versaoQrCode = EnumVersaoQrCode::versao2;
        config.idCsc = 1;
        config.csc = kCsc;
        config.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
        config.serieNfce = 1;
        config.serieNfe = 1;
        config.ambiente = EnumAmbiente::homologacao;
        config.nfcHabilitada = true;
        config.motivoCancelamentoNfce = QStringLiteral("Venda cancelada a pedido do cliente");
        config.justificativaContingenciaNfce = QStringLiteral("");
        NfeConfigService(nfeConfig).saveOrUpdate(config);
        db()->execute("UPDATE nfe_web_service SET endereco_dfe_consulta = ? WHERE uf = 'SP' AND ambiente = 2",
                      {sefaz.url(SefazServico::DistribuicaoDFe)});
    }

    void TearDown() override {
        EXPECT_TRUE(sefaz.violations().isEmpty()) << sefaz.violations().join(u'\n').toStdString();
        SincronizacaoNuvemTest::TearDown();
    }

    NotaFiscalCompraService::ConsultaDfe consulta() {
        NotaFiscalCompraService::ConsultaDfe c;
        c.nfeConfig = nfeConfig;
        c.webServices = webServices;
        c.dfeConfig = dfeConfig;
        c.dadosEmpresa = [this] { return dadosEmpresa->get(); };
        c.certificado = [this]() -> std::optional<Certificate> {
            return Certificate::load(sefaz.certificadoEmpresa().pkcs12, sefaz.certificadoEmpresa().pkcs12Password);
        };
        c.operador = [] { return std::optional<OperadorSimple>(); };
        return c;
    }

    // The query's error, or the empty text when it ended without one.
    QString consultar() {
        try {
            service.consultarDFe();
            return {};
        } catch (const std::exception& e) {
            return AppException::logTextOf(e);
        }
    }
    // The query after the hour SEFAZ wants between two series.
    QString consultarUmaHoraDepois() {
        relogio.advance(61 * 60 * 1000);
        return consultar();
    }

    DfeConfigDto estado() { return *dfeRepositorio->get(); }
    QList<NotaFiscalCompraDto> notas() { return notasRepositorio->getAll(); }
    QList<NotaFiscalCompraDto> notasDaChave(const QString& chave) {
        ReadOptions<NotaFiscalCompraDto> options;
        options.where = QStringLiteral("chave_acesso = ?");
        options.whereArgs = {chave};
        return notasRepositorio->getAll(options);
    }
    // The ultNSU each request sent, in order.
    QStringList nsusEnviados() {
        QStringList nsus;
        for (const QByteArray& mensagem : sefaz.mensagens(SefazServico::DistribuicaoDFe)) {
            const qsizetype inicio = mensagem.indexOf("<ultNSU>") + 8;
            nsus << QString::fromUtf8(mensagem.mid(inicio, mensagem.indexOf("</ultNSU>") - inicio));
        }
        return nsus;
    }
    QString logDfe() {
        const QStringList arquivos =
            QDir(WorkingFolder::path() + QStringLiteral("/logs")).entryList({QStringLiteral("*-dfe.txt")}, QDir::Files);
        if (arquivos.isEmpty()) return {};
        QFile arquivo(WorkingFolder::path() + QStringLiteral("/logs/") + arquivos.first());
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    }

    inline static const QString kCsc = QStringLiteral("CSC-SEGREDO-0123456789");

    ManualClock relogio;
    SefazServer sefaz{SefazServer::Opcoes{.agora = [] { return Clock::current().now(); }}};
    std::shared_ptr<NfeConfigRepositoryLocal> nfeConfig = std::make_shared<NfeConfigRepositoryLocal>();
    std::shared_ptr<DadosEmpresaService> dadosEmpresa =
        std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>());
    std::shared_ptr<NFeWebServiceConfigurationService> webServices = std::make_shared<NFeWebServiceConfigurationService>(
        std::make_shared<NFeWebServiceConfigurationRepositoryLocal>(), dadosEmpresa);
    std::shared_ptr<DfeConfigRepositoryLocal> dfeRepositorio = std::make_shared<DfeConfigRepositoryLocal>();
    std::shared_ptr<DfeConfigService> dfeConfig =
        std::make_shared<DfeConfigService>(dfeRepositorio, std::make_shared<DfeConfigSincService>(dfeRepositorio));
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> notasRepositorio = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    ServicoContandoManifestacoes service{notasRepositorio, std::make_shared<EntradaRepositoryLocal>(),
                                         std::make_shared<ProdAjusteEstoqueRepositoryLocal>(),
                                         std::make_shared<NotaFiscalCompraSincService>(notasRepositorio, BuscaReferencia{}),
                                         consulta()};
};

// A series from NSU 0 over 120 documents asks three times (50, 50, 20) and ends without error
// at 120/120, the next series an hour on. Then nothing after the NSU is the usual end (137),
// with its status and NSUs in the error; asked again within the hour SEFAZ refuses (656) and
// the state starts over from NSU 0, whose series finds every document stored already.
TEST_F(ConsultaDfeTest, ASeriesFromTheStartAsksUntilSefazHasNoMore) {
    for (int n = 1; n <= 120; ++n) sefaz.publicarDfe(kSchemaResumo, resumo(chave(n)));

    EXPECT_EQ(consultar(), QString());
    EXPECT_EQ(nsusEnviados(), (QStringList{"000000000000000", "000000000000050", "000000000000100"}));
    EXPECT_EQ(estado().ultNSU, 120);
    EXPECT_EQ(estado().maxNSU, 120);
    EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));
    EXPECT_EQ(notas().size(), 120);
    for (const NotaFiscalCompraDto& nota : notas()) {
        EXPECT_EQ(nota.situacao, EnumSituacaoNotaFiscalCompra::aguardandoXml);
        EXPECT_FALSE(nota.manifestacaoRealizada);
    }
    EXPECT_EQ(service.manifestacoes, 1);
    EXPECT_TRUE(logDfe().isEmpty()) << "a query that ends well leaves no log";

    try {
        relogio.advance(61 * 60 * 1000);
        service.consultarDFe();
        FAIL() << "nothing after 120";
    } catch (const DFeError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("137 - Nenhum documento localizado"));
        EXPECT_EQ(e.detalhes(), QStringLiteral("UltNSU consultado: 120\nMaxNSU: 120\nUltNSU: 120"));
    }
    EXPECT_EQ(estado().ultNSU, 120);
    EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));
    EXPECT_TRUE(logDfe().contains(QStringLiteral("DFeError: 137 - Nenhum documento localizado\n"
                                                  "UltNSU consultado: 120\nMaxNSU: 120\nUltNSU: 120\n"
                                                  "------\nInicio da consulta de DFe\n------\n"
                                                  "Consultou na SEFAZ (1) vezes:\nDados do envio da consulta:\n"
                                                  "  UltNSU: 120\n  MaxNSU: 120\n----\nDados do retorno da consulta:\n"
                                                  "  CStat: 137\n  XMotivo: Nenhum documento localizado\n"
                                                  "  UltNSU: 000000000000120\n  MaxNSU: 000000000000120\n"
                                                  "-----------------------------\n"
                                                  "Nenhum documento localizado para o NSU informado")))
        << logDfe().toStdString();

    relogio.advance(10 * 60 * 1000);
    EXPECT_EQ(consultar(), QStringLiteral("DFeError: 656 - Rejeição: Consumo Indevido\n"
                                          "UltNSU consultado: 120\nMaxNSU: 120\nUltNSU: 120"));
    EXPECT_EQ(estado().ultNSU, 0);
    EXPECT_EQ(estado().maxNSU, 120);
    EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));

    EXPECT_EQ(consultarUmaHoraDepois(), QString());
    EXPECT_EQ(notas().size(), 120);
    EXPECT_EQ(estado().ultNSU, 120);
    EXPECT_EQ(service.manifestacoes, 4);
}

// One reply stores at most one record per access key, and only the issuer's sales to the shop:
// a summary and the full document become one invoice with the document's own bytes, a summary
// cancelled in the same reply nothing, a summary or document of tpNF 0 nothing.
TEST_F(ConsultaDfeTest, OneReplyStoresOneRecordPerKeyOfTheIssuersSales) {
    struct Caso {
        const char* nome;
        QList<std::pair<QString, QByteArray>> documentos;
        int registros;
        EnumSituacaoNotaFiscalCompra situacao;
    };
    int numero = 0;
    for (const Caso& caso : std::vector<Caso>{
             {"summary then full", {{kSchemaResumo, resumo(chave(1))}, {kSchemaCompleto, completo(chave(1))}}, 1,
              EnumSituacaoNotaFiscalCompra::entradaPendente},
             {"full then summary", {{kSchemaCompleto, completo(chave(2))}, {kSchemaResumo, resumo(chave(2))}}, 1,
              EnumSituacaoNotaFiscalCompra::entradaPendente},
             {"two summaries", {{kSchemaResumo, resumo(chave(3))}, {kSchemaResumo, resumo(chave(3))}}, 1,
              EnumSituacaoNotaFiscalCompra::aguardandoXml},
             {"two full documents", {{kSchemaCompleto, completo(chave(4))}, {kSchemaCompleto, completo(chave(4))}}, 1,
              EnumSituacaoNotaFiscalCompra::entradaPendente},
             {"summary cancelled", {{kSchemaResumo, resumo(chave(5))}, {kSchemaEvento, evento(chave(5))}}, 0, {}},
             {"summary of another event", {{kSchemaResumo, resumo(chave(6))}, {kSchemaEvento, evento(chave(6), "210210")}}, 1,
              EnumSituacaoNotaFiscalCompra::aguardandoXml},
             {"summary of tpNF 0", {{kSchemaResumo, resumo(chave(7), QStringLiteral("0"))}}, 0, {}},
             {"full document of tpNF 0", {{kSchemaCompleto, completo(chave(8), QStringLiteral("0"))}}, 0, {}},
         }) {
        SCOPED_TRACE(caso.nome);
        ++numero;
        for (const auto& [schema, xml] : caso.documentos) sefaz.publicarDfe(schema, xml);
        EXPECT_EQ(consultarUmaHoraDepois(), QString());
        const QList<NotaFiscalCompraDto> daChave = notasDaChave(chave(numero));
        ASSERT_EQ(daChave.size(), caso.registros);
        if (daChave.isEmpty()) continue;
        EXPECT_EQ(daChave.first().situacao, caso.situacao);
        if (caso.situacao == EnumSituacaoNotaFiscalCompra::entradaPendente)
            EXPECT_EQ(daChave.first().descompactarZipXml(), completo(chave(numero))) << "the document's bytes, never rebuilt";
    }
}

// A full document of an invoice known by its summary fills that record: same id, its XML,
// "Entrada pendente", manifested.
TEST_F(ConsultaDfeTest, AFullDocumentFillsTheInvoiceWaitingForIt) {
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(9)));
    EXPECT_EQ(consultar(), QString());
    const NotaFiscalCompraDto resumida = notasDaChave(chave(9)).value(0);
    ASSERT_EQ(resumida.situacao, EnumSituacaoNotaFiscalCompra::aguardandoXml);

    sefaz.publicarDfe(kSchemaCompleto, completo(chave(9)));
    EXPECT_EQ(consultarUmaHoraDepois(), QString());
    const QList<NotaFiscalCompraDto> daChave = notasDaChave(chave(9));
    ASSERT_EQ(daChave.size(), 1);
    EXPECT_EQ(daChave.first().base->id, resumida.base->id);
    EXPECT_EQ(daChave.first().situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_TRUE(daChave.first().manifestacaoRealizada);
    EXPECT_EQ(daChave.first().descompactarZipXml(), completo(chave(9)));

    // A second full document of it later changes nothing.
    sefaz.publicarDfe(kSchemaCompleto, completo(chave(9)));
    EXPECT_EQ(consultarUmaHoraDepois(), QString());
    EXPECT_EQ(notasDaChave(chave(9)).value(0).base->dataHoraUltimaAlteracao, daChave.first().base->dataHoraUltimaAlteracao);
}

// A reply whose invoices cannot be stored leaves the state at NSU 0 with the next series an
// hour on; the failure is logged with the query's log, free of the certificate and its
// secrets, and the manifestation still runs.
TEST_F(ConsultaDfeTest, AStoringFailureStartsTheStateOverAndIsLogged) {
    // A stored invoice whose key differs only by a space: not found by its exact key, refused by
    // the table's trigger.
    db()->execute("INSERT INTO nota_fiscal_compra (id_nota_fiscal_compra, data_hora_criado, nome_fornecedor, "
                  "cpf_cnpj_fornecedor, chave_acesso, serie, numero, data_hora_emissao, situacao, valor_total, "
                  "manifestacao_realizada) VALUES ('antiga', '2026-01-01T10:00:00.000', 'F', '1', ?, 1, 1, "
                  "'2026-01-01T10:00:00.000', 1, 1, 0)",
                  {QStringLiteral(" ") + chave(10)});
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(11)));
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(10)));

    EXPECT_EQ(consultar(), QStringLiteral("Nota fiscal já importada."));
    EXPECT_EQ(estado().ultNSU, 0);
    EXPECT_EQ(estado().maxNSU, 0);
    EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));
    EXPECT_TRUE(notasDaChave(chave(11)).isEmpty()) << "the reply is stored whole or not at all";
    EXPECT_EQ(service.manifestacoes, 1);

    const QString log = logDfe();
    EXPECT_TRUE(log.contains(QStringLiteral("Nota fiscal já importada.\n------\nInicio da consulta de DFe")));
    EXPECT_TRUE(log.contains(QStringLiteral("Documentos localizados: 2\nDocumentos resNFeSchema: 2\n"
                                            "Documentos procNFeSchema: 0\nDocumentos resEventoSchema: 0")));
    for (const QString& segredo : {sefaz.certificadoEmpresa().pkcs12Password, kCsc,
                                   QString::fromLatin1(sefaz.certificadoEmpresa().pkcs12.toBase64().left(40))})
        EXPECT_FALSE(log.contains(segredo)) << segredo.toStdString();
}

// A reply SEFAZ spoils (content that is not Base64, a document past 64 MiB inflated, a body cut
// short) stores nothing and fails through the same path.
TEST_F(ConsultaDfeTest, ASpoiledReplyStoresNothing) {
    struct Caso {
        const char* nome;
        std::function<void(SefazServer&)> estragar;
        const char* erro;
    };
    int numero = 20;
    for (const Caso& caso : std::vector<Caso>{
             {"not Base64", [](SefazServer& s) { s.falharProximaDistribuicao(FalhaDistribuicaoDfe::base64Invalido); },
              "O conteúdo do documento distribuído não está em base64."},
             {"past 64 MiB", [](SefazServer& s) { s.falharProximaDistribuicao(FalhaDistribuicaoDfe::acimaDe64MiB); }, ""},
             {"cut body",
              [](SefazServer& s) {
                  SefazRoteiro roteiro;
                  roteiro.cortarCorpo = true;
                  s.roteirizar(SefazServico::DistribuicaoDFe, roteiro);
              },
              ""},
         }) {
        SCOPED_TRACE(caso.nome);
        const int manifestacoes = service.manifestacoes;
        sefaz.publicarDfe(kSchemaResumo, resumo(chave(++numero)));
        caso.estragar(sefaz);
        const QString erro = consultarUmaHoraDepois();
        EXPECT_FALSE(erro.isEmpty());
        if (*caso.erro) EXPECT_EQ(erro, QString::fromUtf8(caso.erro));
        EXPECT_TRUE(notas().isEmpty());
        EXPECT_EQ(service.manifestacoes, manifestacoes + 1);
        EXPECT_TRUE(logDfe().contains(erro));
        // What the stand-in holds goes out whole to the next query.
        sefaz.roteirizar(SefazServico::DistribuicaoDFe, QStringLiteral("137"));
        consultarUmaHoraDepois();
    }
}

// While the centralised base is active, a query another device made within the hour stops this
// one before SEFAZ hears of it; the manifestation still runs and the refusal is logged. Once
// the hour has passed the shared state is the one the series starts from and leaves.
TEST_F(ConsultaDfeTest, AnotherDevicesQueryWithinTheHourStopsItBeforeAnyRequest) {
    store.setAtivada(true);
    base.withStore([](FakeCentralizedBaseStore& s) { s.setDfeConsultadaPorOutroDispositivo(10); });
    EXPECT_EQ(consultar(), QStringLiteral("Não é possível consultar no momento pois outro dispositivo já realizou a consulta."));
    EXPECT_TRUE(sefaz.mensagens(SefazServico::DistribuicaoDFe).isEmpty());
    EXPECT_EQ(service.manifestacoes, 1);
    EXPECT_TRUE(logDfe().contains(QStringLiteral("Não é possível consultar no momento")));

    sefaz.publicarDfe(kSchemaResumo, resumo(chave(30)));
    base.withStore([](FakeCentralizedBaseStore& s) { s.setDfeConsultadaPorOutroDispositivo(61); });
    EXPECT_EQ(consultar(), QString());
    std::vector<Json> estados;
    std::vector<Json> guardadas;
    base.withStore([&](FakeCentralizedBaseStore& s) {
        estados = s.records(QStringLiteral("dfeconfig"));
        guardadas = s.records(QStringLiteral("notaFiscalCompra"));
    });
    ASSERT_EQ(estados.size(), 1u);
    EXPECT_EQ(estados.front().at("ultNSU").get<qint64>(), 1);
    ASSERT_EQ(guardadas.size(), 1u);
    EXPECT_EQ(estado().ultNSU, 1);
    EXPECT_EQ(notasDaChave(chave(30)).size(), 1);
}

}  // namespace nota_fiscal_compra_consulta_dfe_test
