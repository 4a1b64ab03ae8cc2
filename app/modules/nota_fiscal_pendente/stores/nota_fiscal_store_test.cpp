#include "app/modules/nota_fiscal_pendente/stores/nota_fiscal_store.h"

#include <gtest/gtest.h>

#include "app/modules/nota_fiscal_pendente/testdata/nota_fiscal_pendente_fixture.h"
#include "testing/flow_testing.h"

namespace nota_fiscal_store_test {

using Situacao = EnumSituacaoNotaFiscal;
using Status = NotaFiscalStore::Status;

class NotaFiscalStoreTest : public NotaFiscalPendenteTest {
protected:
    std::unique_ptr<NotaFiscalStore> store(const NotaFiscalDto& nota) {
        return std::make_unique<NotaFiscalStore>(nota, pendentes);
    }
};

TEST_F(NotaFiscalStoreTest, AnAuthorisedTransmissionSaysSoAndAMessageOutlivesLaterActions) {
    auto s = store(guardar({.numero = 10}));
    ScreenTest::await(s->transmitir());
    EXPECT_EQ(s->status(), Status::Ocioso);
    EXPECT_EQ(s->situacao(), Situacao::autorizada);
    EXPECT_EQ(s->msgDisplay(), QStringLiteral("Transmitida com sucesso"));
    ScreenTest::await(s->arquivarDesarquivar());
    EXPECT_TRUE(s->isArquivada());
    EXPECT_EQ(s->msg(), QStringLiteral("Transmitida com sucesso"));
}

TEST_F(NotaFiscalStoreTest, ARejectionEndsInErrorWithTheDocumentStillNotSent) {
    auto s = store(guardar({.numero = 11}));
    sefaz.roteirizar(SefazServico::Autorizacao,
                     SefazRoteiro{.cStat = QStringLiteral("778"), .xMotivo = QStringLiteral("Rejeição: NCM inexistente [nItem:1]")});
    ScreenTest::await(s->transmitir());
    EXPECT_EQ(s->status(), Status::Erro);
    EXPECT_EQ(s->situacao(), Situacao::naoEnviada);
    EXPECT_EQ(s->msgDisplay(), QStringLiteral("Toque para ver o erro"));
    EXPECT_TRUE(s->textoErro().contains(QStringLiteral("778"))) << s->textoErro().toStdString();
    EXPECT_TRUE(s->textoErro().contains(QStringLiteral("NCM inexistente"))) << s->textoErro().toStdString();
    EXPECT_FALSE(s->executandoAcao());
}

TEST_F(NotaFiscalStoreTest, ATimedOutTransmissionShowsTheDocumentUndetermined) {
    auto s = store(guardar({.numero = 12}));
    limitarEspera();
    sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.retida = true});
    ScreenTest::await(s->transmitir(), 20000);
    EXPECT_EQ(s->status(), Status::Erro);
    // What the failed call stored is published.
    EXPECT_EQ(s->situacao(), Situacao::indefinida);
    EXPECT_EQ(s->msgDisplay(), QStringLiteral("Toque para ver o erro"));
}

TEST_F(NotaFiscalStoreTest, ResolvingADocumentSefazNeverGotSaysDeletedAndKeepsItsData) {
    const NotaFiscalDto nota = guardar({.numero = 13, .situacao = Situacao::indefinida, .offline = false});
    auto s = store(nota);
    ScreenTest::await(s->tratarSituacaoIndefinida());
    EXPECT_EQ(s->status(), Status::Ocioso);
    EXPECT_EQ(s->msgDisplay(), QStringLiteral("Deletada"));
    EXPECT_EQ(s->numero(), 13);
    EXPECT_EQ(s->situacao(), Situacao::indefinida);
    EXPECT_FALSE(armazenada(nota.chaveAcesso));
}

TEST_F(NotaFiscalStoreTest, TheStoredReplyGivesTheRejectionCodeOnlyWhenItHasAProtocol) {
    struct Caso {
        const char* nome;
        QByteArray resposta;
        bool rejeitada;
        std::optional<QString> codigo;
        std::optional<QString> motivo;
    };
    const QByteArray comProtocolo =
        "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
        "<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF><protNFe versao=\"4.00\"><infProt>"
        "<tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>35000000000000000000650010000000011000000010</chNFe>"
        "<dhRecbto>2026-01-10T10:00:00-03:00</dhRecbto><cStat>778</cStat><xMotivo>NCM inexistente</xMotivo>"
        "</infProt></protNFe></retEnviNFe>";
    const QByteArray semProtocolo =
        "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
        "<cStat>225</cStat><xMotivo>Falha no Schema XML</xMotivo><cUF>35</cUF></retEnviNFe>";
    const QList<Caso> casos{
        {"no reply stored", QByteArray(), false, std::nullopt, std::nullopt},
        {"a reply without protNFe", semProtocolo, true, std::nullopt, std::nullopt},
        {"a reply with protNFe", comProtocolo, true, QStringLiteral("778"), QStringLiteral("NCM inexistente")},
    };
    for (const Caso& c : casos) {
        NotaFiscalDto nota = novaNota(14);
        nota.autorizacao.xmlRetornado = c.resposta;
        NotaFiscalStore s(nota, pendentes);
        EXPECT_EQ(s.isRejected(), c.rejeitada) << c.nome;
        EXPECT_EQ(s.getCodigoAutorizacaoRetornado(), c.codigo) << c.nome;
        EXPECT_EQ(s.getMotivoAutorizacaoRetornado(), c.motivo) << c.nome;
        EXPECT_TRUE(s.toString().contains(QStringLiteral("getMotivoAutorizacaoRetornado: "))) << c.nome;
    }
}

TEST_F(NotaFiscalStoreTest, SelectionTakesNothingAsFalse) {
    NotaFiscalStore s(novaNota(15), pendentes);
    s.setSelecionado(true);
    EXPECT_TRUE(s.selecionado());
    s.setSelecionado(std::nullopt);
    EXPECT_FALSE(s.selecionado());
}

}  // namespace nota_fiscal_store_test
