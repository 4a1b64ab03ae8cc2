#include <gtest/gtest.h>

#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "app/shared/utils/coleta_dados.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"

namespace {

using json = nlohmann::ordered_json;

// Documents authorised by the SEFAZ stand-in while the usage service's stand-in listens.
class AlertaProducaoTest : public SefazEmissaoTest {
protected:
    void SetUp() override {
        SefazEmissaoTest::SetUp();
        HttpClient::trustCertificateAuthorities(usage.certificateAuthorityPem());
        address.set(usage.usageUrl().toUtf8());
        key.set(OskelApiServer::kUsageKey);
        usage.serveUsageReports();
    }

    // The application leaves homologation mode when NFC-e is switched off, whatever the
    // environment of the settings: the stand-in keeps answering as homologation.
    void modoHomologacao(bool ligado) {
        db()->execute("UPDATE config_nfe SET nfc_habilitada = ?", {ligado ? 1 : 0});
    }

    // A production document of the watched company whose transmission went unanswered and that
    // SEFAZ authorised anyway: what this device stored of it, still pending.
    NotaFiscalDto pendenteAutorizadaSemResposta(int numero) {
        cnpjVigiado.set("12345678000195");
        modoHomologacao(false);
        sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.semElementoResposta = true});
        NotaFiscalDto semResposta = novaNota(numero);
        EXPECT_THROW(servico().emitir(semResposta), AppException);
        sefaz.autorizarSemResposta(semResposta.chaveAcesso);
        NotaFiscalDto guardada = *armazenada(semResposta.chaveAcesso);
        EXPECT_EQ(guardada.situacao, EnumSituacaoNotaFiscal::indefinida);
        return guardada;
    }

    // The access key of every alert the usage service's stand-in received, sorted: each alert is
    // sent from a worker, so they arrive in no set order.
    QStringList chavesAlertadas() {
        QStringList chaves;
        for (const auto& report : usage.usageRequestsTo(QStringLiteral("Main/Erro")))
            chaves << QString::fromStdString(json::parse(report.body.toStdString()).at("detalhe").at("chaveAcesso").get<std::string>());
        chaves.sort();
        return chaves;
    }

    OskelApiServer usage;
    ScopedEnvironmentVariable address{ColetaDados::kBaseUrlSetting};
    ScopedEnvironmentVariable key{ColetaDados::kChaveSetting};
    ScopedEnvironmentVariable cnpjVigiado{DadosEmpresaDto::kCnpjConfirmacaoProducaoSetting};
};

TEST_F(AlertaProducaoTest, OnlyTheWatchedCompanysAuthorisedDocumentOutsideHomologationAlertsTheMaker) {
    struct Caso {
        const char* nome;
        const char* cnpj;  // the setting; empty: absent
        bool homologacao;
        const char* cStat;
    };
    // Those that must stay silent come first, so that a stray report arrives before the one
    // that must be sent and is seen.
    const std::vector<Caso> silenciosos{
        {"homologation", "12345678000195", true, "100"},
        {"another company", "99999999000191", false, "100"},
        {"setting absent", "", false, "100"},
        {"denied", "12345678000195", false, "110"},
    };
    qint64 numero = 1;
    for (const Caso& caso : silenciosos) {
        SCOPED_TRACE(caso.nome);
        cnpjVigiado.set(caso.cnpj);
        modoHomologacao(caso.homologacao);
        sefaz.roteirizar(SefazServico::Autorizacao, QString::fromLatin1(caso.cStat));
        NotaFiscalDto nota = novaNota(numero++);
        try {
            servico().emitir(nota);
        } catch (const ExcRejeicao&) {
        }
    }

    cnpjVigiado.set("12.345.678/0001-95");
    modoHomologacao(false);
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("100"));
    NotaFiscalDto nota = novaNota(numero);
    const NotaFiscalDto emitida = servico().emitir(nota);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !usage.usageRequestsTo(QStringLiteral("Main/Erro")).isEmpty(); }));

    const auto reports = usage.usageRequestsTo(QStringLiteral("Main/Erro"));
    ASSERT_EQ(reports.size(), 1);
    const json body = json::parse(reports.first().body.toStdString());
    EXPECT_EQ(body.at("evento"), "Nota Fiscal Autorizada em Produção");
    EXPECT_EQ(body.at("erro"), "Nota fiscal NFC-e 1/5 autorizada em ambiente de produção");
    EXPECT_EQ(body.at("notificar"), true);

    json proprios = json::object();
    const json padrao = ColetaDados::detalhesPadrao();
    for (const auto& [chave, valor] : body.at("detalhe").items())
        if (!padrao.contains(chave)) proprios[chave] = valor;
    std::vector<std::string> chaves;
    for (const auto& [chave, valor] : proprios.items()) chaves.push_back(chave);
    EXPECT_EQ(chaves, (std::vector<std::string>{"razaoSocial", "nomeEmpresa", "cpf/cnpj", "emailEmpresa", "modelo", "serie",
                                                "numero", "chaveAcesso", "valorTotal", "ambiente", "dataEmissao", "situação",
                                                "nomeMaquina", "ipMaquina"}));
    EXPECT_EQ(proprios.at("razaoSocial"), "Mercado Teste Ltda");
    EXPECT_EQ(proprios.at("cpf/cnpj"), "12345678000195");
    EXPECT_EQ(proprios.at("numero"), 5);
    EXPECT_EQ(proprios.at("chaveAcesso"), emitida.chaveAcesso.toStdString());
    EXPECT_EQ(proprios.at("ambiente"), "homologação");
    EXPECT_EQ(proprios.at("situação"), EnumSituacaoNotaFiscalHelper::descricao(EnumSituacaoNotaFiscal::autorizada).toStdString());
    EXPECT_NE(proprios.at("ipMaquina"), "127.0.0.1");
    EXPECT_NE(proprios.at("ipMaquina"), "::1");

    // The stack trace is the whole details map, one member a line without indentation.
    const std::string pilha = body.at("stackTrace");
    EXPECT_EQ(json::parse(pilha), body.at("detalhe"));
    EXPECT_EQ(pilha, body.at("detalhe").dump(0));
    EXPECT_NE(pilha.find("\n\"razaoSocial\": "), std::string::npos);
}

}  // namespace

namespace {

// A document whose transmission went unanswered and that SEFAZ authorised anyway is authorised
// here by the consultation by its key: that alerts the maker too, once, however often it is
// asked again; as does one the batch query authorised, asked for its batch again.
TEST_F(AlertaProducaoTest, ADocumentAuthorisedOnlyByTheConsultationByKeyAlertsOnce) {
    NotaFiscalDto guardada = pendenteAutorizadaSemResposta(7);
    const QString chave = guardada.chaveAcesso;

    ASSERT_EQ(servico().atualizarSituacaoBySefaz(guardada).situacao, EnumSituacaoNotaFiscal::autorizada);
    NotaFiscalDto outraVez = guardada;
    servico().atualizarSituacaoBySefaz(outraVez);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !usage.usageRequestsTo(QStringLiteral("Main/Erro")).isEmpty(); }));

    // One the batch query authorised and that is asked for its batch again.
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("103"));
    NotaFiscalDto emLote = novaNota(8);
    NotaFiscalDto doLote = servico().emitir(emLote);
    ASSERT_EQ(doLote.situacao, EnumSituacaoNotaFiscal::autorizada);
    ASSERT_FALSE(doLote.nRec.isEmpty());
    ASSERT_EQ(servico().atualizarSituacaoBySefaz(doLote).situacao, EnumSituacaoNotaFiscal::autorizada);
    ASSERT_EQ(sefaz.mensagens(SefazServico::RetAutorizacao).size(), 2);

    // A document transmitted afterwards sends its own alert; by the time it has come, a second
    // one for an earlier document would have too.
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("100"));
    NotaFiscalDto transmitida = novaNota(9);
    servico().emitir(transmitida);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return usage.usageRequestsTo(QStringLiteral("Main/Erro")).size() >= 3; }));
    QStringList chaves;
    for (const auto& report : usage.usageRequestsTo(QStringLiteral("Main/Erro"))) {
        const json body = json::parse(report.body.toStdString());
        EXPECT_EQ(body.at("evento"), "Nota Fiscal Autorizada em Produção");
        chaves << QString::fromStdString(body.at("detalhe").at("chaveAcesso").get<std::string>());
    }
    chaves.sort();
    QStringList esperadas{chave, emLote.chaveAcesso, transmitida.chaveAcesso};
    esperadas.sort();
    EXPECT_EQ(chaves, esperadas);
}

}  // namespace

namespace {

// Two screens holding old copies of one pending document each ask SEFAZ about it: the document
// is authorised once, and only the copy that stores the authorisation first alerts the maker.
TEST_F(AlertaProducaoTest, TwoOldCopiesOfOnePendingDocumentAlertOnce) {
    NotaFiscalDto primeiraTela = pendenteAutorizadaSemResposta(7);
    NotaFiscalDto segundaTela = primeiraTela;
    const QString chave = primeiraTela.chaveAcesso;

    ASSERT_EQ(servico().atualizarSituacaoBySefaz(primeiraTela).situacao, EnumSituacaoNotaFiscal::autorizada);
    ASSERT_EQ(servico().atualizarSituacaoBySefaz(segundaTela).situacao, EnumSituacaoNotaFiscal::autorizada);
    EXPECT_EQ(armazenada(chave)->situacao, EnumSituacaoNotaFiscal::autorizada);

    // A document transmitted afterwards sends its own alert; by the time it has come, a second
    // one for the first document would have too.
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("100"));
    NotaFiscalDto transmitida = novaNota(8);
    servico().emitir(transmitida);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return usage.usageRequestsTo(QStringLiteral("Main/Erro")).size() >= 2; }));
    QStringList esperadas{chave, transmitida.chaveAcesso};
    esperadas.sort();
    EXPECT_EQ(chavesAlertadas(), esperadas);
}

}  // namespace

namespace {

// A cancellation whose exchange fails leaves an authorised document `indefinida` until SEFAZ is
// asked again; finding it still authorised then is not a new authorisation, whether the refresh
// that follows the failure finds it or a later follow-up does.
TEST_F(AlertaProducaoTest, ADocumentFoundStillAuthorisedAfterAFailedCancellationDoesNotAlertAgain) {
    cnpjVigiado.set("12345678000195");
    modoHomologacao(false);
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("100"));
    NotaFiscalDto nota = novaNota(11);
    NotaFiscalDto emitida = servico().emitir(nota);
    const QString chave = emitida.chaveAcesso;

    // The refresh right after the failure finds it authorised.
    sefaz.roteirizar(SefazServico::Evento, SefazRoteiro{.httpStatus = 500, .httpBody = "erro"});
    EXPECT_THROW(servico().cancelar(emitida), AppException);
    ASSERT_EQ(armazenada(chave)->situacao, EnumSituacaoNotaFiscal::autorizada);

    // SEFAZ cannot be asked either: it stays `indefinida` until a later follow-up.
    sefaz.roteirizar(SefazServico::Evento, SefazRoteiro{.httpStatus = 500, .httpBody = "erro"});
    sefaz.roteirizar(SefazServico::Consulta, SefazRoteiro{.httpStatus = 500, .httpBody = "erro"});
    EXPECT_THROW(servico().cancelar(emitida), AppException);
    NotaFiscalDto pendente = *armazenada(chave);
    ASSERT_EQ(pendente.situacao, EnumSituacaoNotaFiscal::indefinida);
    ASSERT_EQ(servico().atualizarSituacaoBySefaz(pendente).situacao, EnumSituacaoNotaFiscal::autorizada);

    // A document transmitted afterwards sends its own alert; by the time it has come, a second
    // one for the first document would have too.
    NotaFiscalDto transmitida = novaNota(12);
    servico().emitir(transmitida);
    ASSERT_TRUE(ScreenTest::waitFor([&] {
        for (const auto& report : usage.usageRequestsTo(QStringLiteral("Main/Erro")))
            if (report.body.contains(transmitida.chaveAcesso.toUtf8())) return true;
        return false;
    }));
    QStringList esperadas{chave, transmitida.chaveAcesso};
    esperadas.sort();
    EXPECT_EQ(chavesAlertadas().join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
}

}  // namespace
