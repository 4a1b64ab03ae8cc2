#include <gtest/gtest.h>

#include <QThreadPool>
#include <nlohmann/json.hpp>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/nfe_web_service_configuration/services/nfe_web_service_configuration_service.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/shared/utils/coleta_dados.h"
#include "app/testdata/app_database_test.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/env_evento.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/utils/worker_pool.h"
#include "testing/app_exception_message.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/stand_ins/sefaz/sefaz_server.h"
#include "testing/test_deployment_settings.h"

namespace nota_fiscal_compra_manifestacao_test {

// A real file with the application's tables, a company in São Paulo whose certificate the SEFAZ
// stand-in issued, homologation settings and the NF-e row of São Paulo sending the events to the
// stand-in's national reception; the error reports go to the usage service's stand-in. Every
// test ends by asserting the stand-in found nothing wrong in any batch (schema, signatures, Ids).
class NotaFiscalCompraManifestacaoTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        AppDatabaseTest::SetUp();
        HttpClient::trustCertificateAuthorities(sefaz.certificateAuthorityPem());
        HttpClient::trustCertificateAuthorities(usage.certificateAuthorityPem());
        usageUrl.set(usage.usageUrl().toUtf8());
        usageKey.set(OskelApiServer::kUsageKey);
        usage.serveUsageReports();
        db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) "
                      "VALUES ('cid-sp', 3550308, 'São Paulo', 'SP')");
        DadosEmpresaDto empresa;
        empresa.base = BaseDtoFields();
        empresa.razaoSocial = QStringLiteral("Mercado Teste Ltda");
        empresa.nome = QStringLiteral("Mercado Teste");
        // Kept masked, as the company form writes it.
        empresa.cpfCnpj = QStringLiteral("12.345.678/0001-95");
        empresa.inscricaoEstadual = QStringLiteral("123456789012");
        CidadeDto cidade;
        cidade.base = BaseDtoFields{"cid-sp", {}, {}, {}};
        empresa.endereco.cidade = cidade;
        empresaCarregada = dadosEmpresa->saveOrUpdate(empresa);
        salvarConfiguracaoFiscal();
        db()->execute("UPDATE nfe_web_service SET endereco_dfe_recepcao = ? WHERE uf = 'SP' AND ambiente = 2 AND modelo = '55'",
                      {sefaz.url(SefazServico::RecepcaoEventoAN)});
    }

    void TearDown() override {
        EXPECT_TRUE(sefaz.violations().isEmpty()) << sefaz.violations().join(u'\n').toStdString();
        AppDatabaseTest::TearDown();
    }

    // Homologation settings with the company's certificate.
    void salvarConfiguracaoFiscal() {
        NfeConfigDto config;
        config.base = BaseDtoFields();
        const TestCertificate& certificado = sefaz.certificadoEmpresa();
        config.certificadoDigital = CertificadoDigitalDto{certificado.pkcs12Password, QDateTime::currentDateTime().addDays(300),
                                                          certificado.subject, certificado.pkcs12};
        config.versaoQrCode = EnumVersaoQrCode::versao2;
        config.idCsc = 1;
        config.csc = QStringLiteral("CSC-TESTE");
        config.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
        config.serieNfce = 1;
        config.serieNfe = 1;
        config.ambiente = EnumAmbiente::homologacao;
        config.nfcHabilitada = true;
        config.motivoCancelamentoNfce = QStringLiteral("Venda cancelada a pedido do cliente");
        config.justificativaContingenciaNfce = QStringLiteral("");
        NfeConfigService(nfeConfig).saveOrUpdate(config);
    }

    // The service as the application binds it: the company and the certificate as the
    // application controller holds them.
    NotaFiscalCompraService servico(bool comCertificado = true) {
        return NotaFiscalCompraService(notas, nullptr, nullptr, nullptr, consultaDfe(comCertificado));
    }

    NotaFiscalCompraService::ConsultaDfe consultaDfe(bool comCertificado = true) {
        NotaFiscalCompraService::ConsultaDfe fiscal;
        fiscal.dadosEmpresa = [this] { return empresaCarregada; };
        fiscal.certificado = [this, comCertificado]() -> std::optional<Certificate> {
            if (!comCertificado) return std::nullopt;
            return Certificate::load(sefaz.certificadoEmpresa().pkcs12, sefaz.certificadoEmpresa().pkcs12Password);
        };
        fiscal.nfeConfig = nfeConfig;
        fiscal.webServices = webServices;
        return fiscal;
    }

    // Summaries of invoices stored as a DF-e query stores them, awaiting their XML.
    QList<NotaFiscalCompraDto> resumos(int quantos) {
        QList<NotaFiscalCompraDto> gravados;
        for (int i = 1; i <= quantos; ++i) {
            NotaFiscalCompraDto nota;
            nota.base = BaseDtoFields();
            nota.nomeFornecedor = QStringLiteral("Aurora & Filhos Atacado");
            nota.cpfCnpjFornecedor = QStringLiteral("11222333000181");
            nota.chaveAcesso = QStringLiteral("352605112223330001815500100%1").arg(i, 17, 10, QLatin1Char('0'));
            nota.serie = 1;
            nota.numero = i;
            nota.dataHoraEmissao = QDateTime(QDate(2026, 5, 9), QTime(10, 0));
            nota.valorTotal = 100;
            notas->save(nota, false);
            gravados << nota;
        }
        return gravados;
    }

    bool manifestada(const NotaFiscalCompraDto& nota) { return notas->getById(nota.base->id)->manifestacaoRealizada; }

    // The batches the national reception received, in order.
    QList<EnvEvento> lotes() const {
        QList<EnvEvento> recebidos;
        for (const QByteArray& mensagem : sefaz.mensagens(SefazServico::RecepcaoEventoAN)) {
            EnvEvento lote;
            lote.parse(XmlElement::fromXml(mensagem));
            recebidos << lote;
        }
        return recebidos;
    }

    // The tpEvento of every event sent for the key, in order.
    QStringList eventosDa(const QString& chave) const {
        QStringList tipos;
        for (const EnvEvento& lote : lotes())
            for (const Evento& evento : lote.evento)
                if (evento.infEvento->chNFe == chave) tipos << evento.infEvento->tpEvento;
        return tipos;
    }

    // The error reports the maker received, once every report raised has been sent.
    QList<nlohmann::json> relatoriosDeErro() const {
        workerPool()->waitForDone();
        QList<nlohmann::json> relatorios;
        for (const LoopbackRequest& request : usage.usageRequestsTo(QStringLiteral("Main/Erro")))
            relatorios << nlohmann::json::parse(request.body.toStdString());
        return relatorios;
    }

    SefazServer sefaz;
    OskelApiServer usage;
    ScopedEnvironmentVariable usageUrl{ColetaDados::kBaseUrlSetting};
    ScopedEnvironmentVariable usageKey{ColetaDados::kChaveSetting};
    // The company as the application controller holds it.
    std::optional<DadosEmpresaDto> empresaCarregada;
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> notas = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    std::shared_ptr<NfeConfigRepositoryLocal> nfeConfig = std::make_shared<NfeConfigRepositoryLocal>();
    std::shared_ptr<DadosEmpresaService> dadosEmpresa =
        std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>());
    std::shared_ptr<NFeWebServiceConfigurationService> webServices = std::make_shared<NFeWebServiceConfigurationService>(
        std::make_shared<NFeWebServiceConfigurationRepositoryLocal>(), dadosEmpresa);
};

// 45 summaries go as acknowledgements in batches of 20, 20 and 5 under the lot number of 15
// zeros, each event named by its code, key and sequence; each registered one is marked.
TEST_F(NotaFiscalCompraManifestacaoTest, SummariesAreAcknowledgedInBatchesOfTwentyAndMarked) {
    QStringList publicadas;
    sefaz.aoRegistrarCiencia([&](const QString& chave) { publicadas << chave; });
    const QList<NotaFiscalCompraDto> pendentes = resumos(45);

    servico().manifestarDFe(notas->getAllNotasSemManifestacao());

    QList<int> tamanhos;
    QStringList chaves;
    for (const EnvEvento& lote : lotes()) {
        tamanhos << int(lote.evento.size());
        EXPECT_EQ(lote.idLote, QStringLiteral("000000000000000"));
        for (const Evento& evento : lote.evento) {
            const QString& chave = evento.infEvento->chNFe;
            chaves << chave;
            EXPECT_EQ(evento.infEvento->id, QStringLiteral("ID210210") + chave + QStringLiteral("01"));
            EXPECT_EQ(evento.infEvento->tpEvento, QStringLiteral("210210"));
            EXPECT_EQ(evento.infEvento->detEvento->descEvento, QStringLiteral("Ciencia da Operacao"));
            EXPECT_EQ(evento.infEvento->CNPJ, QStringLiteral("12345678000195"));
            EXPECT_EQ(evento.infEvento->tpAmb, QStringLiteral("2"));
        }
    }
    EXPECT_EQ(tamanhos, (QList<int>{20, 20, 5}));
    QStringList esperadas;
    for (const NotaFiscalCompraDto& nota : pendentes) {
        esperadas << nota.chaveAcesso;
        EXPECT_TRUE(manifestada(nota)) << nota.chaveAcesso.toStdString();
        EXPECT_EQ(sefaz.manifestacoes(nota.chaveAcesso), QStringList{QStringLiteral("210210")});
    }
    std::sort(chaves.begin(), chaves.end());
    EXPECT_EQ(chaves, esperadas);
    EXPECT_EQ(publicadas, chaves);
    EXPECT_TRUE(notas->getAllNotasSemManifestacao().isEmpty());
    EXPECT_TRUE(relatoriosDeErro().isEmpty());
}

// Each event's answer decides its invoice: registered, registered without the document or a
// repeat marks it; past the term (596) sends the confirmation once, in a pass of its own; a
// status it does not handle marks it and reports that status; an event the answer leaves out
// waits for the next time.
TEST_F(NotaFiscalCompraManifestacaoTest, EachEventsStatusDecidesItsInvoice) {
    struct Caso {
        const char* nome;
        QStringList roteiro;
        QStringList enviados;
        bool marcada;
    };
    const QString ciencia = QStringLiteral("210210");
    const QString confirmacao = QStringLiteral("210200");
    const QList<Caso> casos = {
        {"registered", {}, {ciencia}, true},
        {"registered without its document", {QStringLiteral("136")}, {ciencia}, true},
        {"a repeat", {QStringLiteral("573")}, {ciencia}, true},
        {"past the term, then confirmed", {QStringLiteral("596")}, {ciencia, confirmacao}, true},
        {"past the term twice", {QStringLiteral("596"), QStringLiteral("596")}, {ciencia, confirmacao}, false},
        {"a status not handled", {QStringLiteral("217")}, {ciencia}, true},
        {"left out of the answer", {SefazServer::kSemRetEvento}, {ciencia}, false},
    };
    const QList<NotaFiscalCompraDto> pendentes = resumos(int(casos.size()));
    for (qsizetype i = 0; i < casos.size(); ++i)
        for (const QString& cStat : casos[i].roteiro) sefaz.roteirizarManifestacao(pendentes[i].chaveAcesso, cStat);
    QStringList publicadas;
    sefaz.aoRegistrarCiencia([&](const QString& chave) { publicadas << chave; });

    servico().manifestarDFe(pendentes);

    for (qsizetype i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].nome);
        EXPECT_EQ(eventosDa(pendentes[i].chaveAcesso).join(u',').toStdString(), casos[i].enviados.join(u',').toStdString());
        EXPECT_EQ(manifestada(pendentes[i]), casos[i].marcada);
    }
    // Only the acknowledgement registered against its NF-e makes its document available.
    EXPECT_EQ(publicadas.join(u',').toStdString(), pendentes[0].chaveAcesso.toStdString());
    // The confirmations went in a batch of their own, named and described as such.
    const QList<EnvEvento> enviados = lotes();
    ASSERT_EQ(enviados.size(), 2);
    ASSERT_EQ(enviados[1].evento.size(), 2);
    for (const Evento& evento : enviados[1].evento) {
        EXPECT_EQ(evento.infEvento->id, QStringLiteral("ID210200") + evento.infEvento->chNFe + QStringLiteral("01"));
        EXPECT_EQ(evento.infEvento->detEvento->descEvento, QStringLiteral("Confirmacao da Operacao"));
    }
    const QList<nlohmann::json> relatorios = relatoriosDeErro();
    ASSERT_EQ(relatorios.size(), 1);
    EXPECT_EQ(relatorios[0]["evento"], "Manifestação DFe");
    EXPECT_EQ(relatorios[0]["detalhe"]["chaveAcesso"], pendentes[5].chaveAcesso.toStdString());
    EXPECT_EQ(relatorios[0]["detalhe"]["tipoManifestacao"], "Ciencia da Operacao");
    EXPECT_EQ(relatorios[0]["detalhe"]["cStat"], "217");
}

// A batch SEFAZ refuses ends the manifestation with its reason ("null" when it gives none),
// and what the pass had already seen registered stays unmarked, to be sent again.
TEST_F(NotaFiscalCompraManifestacaoTest, ARefusedBatchFailsWithItsReasonAndMarksNothingOfItsPass) {
    struct Caso {
        const char* nome;
        SefazRoteiro recusa;
        QString mensagem;
    };
    const Caso casos[] = {
        {"with its reason", {.cStat = QStringLiteral("215"), .xMotivo = QStringLiteral("Rejeição: Falha no schema XML [lote]")},
         QStringLiteral("Rejeição: Falha no schema XML [lote]")},
        {"without one", {.cStat = QStringLiteral("215"), .semXMotivo = true}, QStringLiteral("null")},
    };
    const QList<NotaFiscalCompraDto> pendentes = resumos(25);
    qsizetype enviados = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        sefaz.roteirizar(SefazServico::RecepcaoEventoAN, SefazRoteiro{});
        sefaz.roteirizar(SefazServico::RecepcaoEventoAN, caso.recusa);

        EXPECT_EQ(appExceptionMessage([&] { servico().manifestarDFe(pendentes); }), caso.mensagem);

        EXPECT_EQ(lotes().size() - enviados, 2);
        enviados = lotes().size();
        EXPECT_EQ(notas->getAllNotasSemManifestacao().size(), 25);
    }
}

// The service whose centralised-base patch hook records what it is handed, and how many of
// those invoices were marked here already.
class ServicoComPatch : public NotaFiscalCompraService {
public:
    using NotaFiscalCompraService::NotaFiscalCompraService;
    QList<nlohmann::ordered_json> documentos;
    int jaMarcadas = 0;

protected:
    void onPatchBaseCentralizada(const JsonPatchDocument& documento) override {
        documentos << documento.toJson();
        for (const QString& id : documento.ids()) jaMarcadas += repository().getById(id)->manifestacaoRealizada ? 1 : 0;
    }
};

// While the centralised base is active each pass's marks go to its patch hook before they are
// written here; while it is not, the hook hears nothing.
TEST_F(NotaFiscalCompraManifestacaoTest, EachPassesMarksGoToThePatchHookFirstWhileTheBaseIsActive) {
    const QList<NotaFiscalCompraDto> pendentes = resumos(3);
    sefaz.roteirizarManifestacao(pendentes[1].chaveAcesso, QStringLiteral("596"));
    sefaz.roteirizarManifestacao(pendentes[2].chaveAcesso, SefazServer::kSemRetEvento);
    const auto patch = [](const QList<const NotaFiscalCompraDto*>& marcadas) {
        nlohmann::ordered_json documento{{"Ids", nlohmann::ordered_json::array()},
                                         {"JsonPatchDocument", nlohmann::ordered_json::array()}};
        for (int i = 0; i < marcadas.size(); ++i) {
            documento["Ids"].push_back(marcadas[i]->base->id.toStdString());
            documento["JsonPatchDocument"].push_back(
                {{"op", "replace"}, {"path", std::to_string(i) + "/ManifestacaoRealizada"}, {"value", true}});
        }
        return documento;
    };
    BaseCentralizadaDeTeste base;
    base.setAtivada(true);
    ServicoComPatch ativa(notas, nullptr, nullptr, nullptr, consultaDfe());
    ativa.manifestarDFe(pendentes);
    EXPECT_EQ(ativa.documentos, (QList<nlohmann::ordered_json>{patch({&pendentes[0]}), patch({&pendentes[1]})}));
    EXPECT_EQ(ativa.jaMarcadas, 0);
    EXPECT_EQ(notas->getAllNotasSemManifestacao().size(), 1);

    base.setAtivada(false);
    ServicoComPatch inativa(notas, nullptr, nullptr, nullptr, consultaDfe());
    inativa.manifestarDFe(notas->getAllNotasSemManifestacao());
    EXPECT_TRUE(inativa.documentos.isEmpty());
    EXPECT_TRUE(notas->getAllNotasSemManifestacao().isEmpty());
}

// Without invoices nobody is asked and nothing of the company is needed; with some, the
// company, the settings, the DF-e row and the certificate are required in that order.
TEST_F(NotaFiscalCompraManifestacaoTest, WhatTheManifestationNeedsIsCheckedInOrderBeforeAnyBatch) {
    NotaFiscalCompraService semNada(notas, nullptr, nullptr);
    EXPECT_EQ(appExceptionMessage([&] { semNada.manifestarDFe({}); }), QString());

    const QList<NotaFiscalCompraDto> pendentes = resumos(1);
    const std::optional<DadosEmpresaDto> empresa = std::exchange(empresaCarregada, std::nullopt);
    db()->execute("DELETE FROM config_nfe");
    db()->execute("UPDATE nfe_web_service SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE uf = 'SP'");
    struct Caso {
        const char* nome;
        std::function<void()> antes;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"no company", [] {}, "Os dados da empresa não foram cadastrados."},
        {"no settings", [&] { empresaCarregada = empresa; }, "As configurações da nota fiscal não foram cadastradas."},
        {"no DF-e row", [&] { salvarConfiguracaoFiscal(); }, "As configurações do DF-e não foram encontradas."},
        {"no certificate", [&] { db()->execute("UPDATE nfe_web_service SET data_hora_deletado = NULL"); },
         "O certificado digital não foi selecionado."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.antes();
        EXPECT_EQ(appExceptionMessage([&] { servico(false).manifestarDFe(pendentes); }), QString::fromUtf8(caso.mensagem));
    }
    EXPECT_TRUE(sefaz.mensagens(SefazServico::RecepcaoEventoAN).isEmpty());
    EXPECT_FALSE(manifestada(pendentes[0]));
}

}  // namespace nota_fiscal_compra_manifestacao_test
