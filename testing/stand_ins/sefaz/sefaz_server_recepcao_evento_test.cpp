/*
 * Sends batches of events through the application's own builder and repository to a running
 * SefazServer, then looks at the violations the server recorded. Each case starts from a valid
 * acknowledgement, alters it, signs it or not, and names a piece of the violation it expects. One
 * server serves all the cases of the test, so keys keep counting and only the violations added by
 * the latest batch are compared.
 */
#include "testing/stand_ins/sefaz/sefaz_server.h"

#include <gtest/gtest.h>

#include <functional>

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/nfe_repository.h"
#include "pkg_utils/http/http_client.h"

namespace {

// The national reception refuses, as SEFAZ does, a batch that is not of manifestation events
// as the layout has them: each such batch leaves a violation naming what was wrong.
class SefazRecepcaoEventoNacionalTest : public ::testing::Test {
protected:
    // The server's certificate comes from its own authority, which the client must trust before
    // the first request.
    SefazRecepcaoEventoNacionalTest() { HttpClient::trustCertificateAuthorities(sefaz.certificateAuthorityPem()); }

    Certificate certificado() const {
        return Certificate::load(sefaz.certificadoEmpresa().pkcs12, sefaz.certificadoEmpresa().pkcs12Password);
    }

    // The acknowledgement of key number `n`, as the recipient sends it.
    InfEvento::Args ciencia(int n) const {
        // The 27 fixed digits and n padded to 17 make a key of 44. The Id built from it has 54
        // characters: "ID", the type at offset 2, the key at offset 8 and the sequence at offset
        // 52, the offsets at which the cases overwrite it.
        const QString chave = QStringLiteral("352605112223330001815500100%1").arg(n, 17, 10, QLatin1Char('0'));
        return {.CNPJ = QStringLiteral("12345678000195"),
                .cOrgao = QStringLiteral("91"),
                .chNFe = chave,
                .detEvento = DetEvento({.descEvento = QStringLiteral("Ciencia da Operacao")}),
                .dhEvento = QDateTime::currentDateTime(),
                .id = QStringLiteral("ID210210") + chave + QStringLiteral("01"),
                .nSeqEvento = QStringLiteral("1"),
                .tpAmb = QStringLiteral("2"),
                .tpEvento = QStringLiteral("210210")};
    }

    // The violations a batch of `quantos` events left, each spoilt by `mudar`; `recusa` is the
    // status the reception is scripted to refuse the batch with (none when empty).
    QStringList enviar(int quantos, const std::function<void(InfEvento::Args&)>& mudar, bool assinar,
                       const QString& recusa) {
        EnvEvento lote;
        lote.versao = QStringLiteral("1.00");
        lote.idLote = QStringLiteral("000000000000000");
        for (int n = 1; n <= quantos; ++n) {
            // A fresh key for each event keeps it from being a duplicate of one registered by an
            // earlier case.
            InfEvento::Args args = ciencia(++chaves);
            // The change comes before signing, so the signature covers the altered fields and a
            // signed case does not fail on its signature as well.
            mudar(args);
            if (assinar)
                lote.evento << Evento(QStringLiteral("1.00"), InfEvento(args), SignatureHelper(QStringLiteral("infEvento"), certificado()));
            else
                lote.evento << Evento(QStringLiteral("1.00"), InfEvento(args));
        }
        if (!recusa.isEmpty()) sefaz.roteirizar(SefazServico::RecepcaoEventoAN, SefazRoteiro{.cStat = recusa});
        // The server's list grows over the whole test; its size before sending marks where this
        // batch's violations begin. The reply itself is not examined.
        const qsizetype antes = sefaz.violations().size();
        NFeRepository(certificado(), std::nullopt).manifestarDFe(sefaz.url(SefazServico::RecepcaoEventoAN), lote.build().toXml());
        return sefaz.violations().mid(antes);
    }

    SefazServer sefaz;
    // Runs on across calls: the case of twenty events uses keys 1 to 20, the confirmation 21, and
    // the case of twenty-one events 22 to 42.
    int chaves = 0;
};

TEST_F(SefazRecepcaoEventoNacionalTest, EachBatchOutsideTheLayoutLeavesItsViolation) {
    struct Caso {
        const char* nome;
        int eventos;
        std::function<void(InfEvento::Args&)> mudar;
        bool assinar;
        QString violacao;  // a piece of a violation expected; none when empty
        QString recusa{};  // the batch status the reception is scripted to answer
    };
    const auto nada = [](InfEvento::Args&) {};
    // The cases that script status 215 show that a batch refused as a whole still has its events
    // checked.
    const QList<Caso> casos = {
        {"twenty events", 20, nada, true, {}},
        {"a confirmation", 1,
         [](InfEvento::Args& a) {
             // The type, its copy inside the Id and the description have to change together, or
             // this valid case would leave a violation.
             a.tpEvento = QStringLiteral("210200");
             a.id.replace(2, 6, QStringLiteral("210200"));
             a.detEvento = DetEvento({.descEvento = QStringLiteral("Confirmacao da Operacao")});
         },
         true, {}},
        {"twenty-one events", 21, nada, true, QStringLiteral("21 eventos no lote")},
        {"a state's body", 1, [](InfEvento::Args& a) { a.cOrgao = QStringLiteral("35"); }, true, QStringLiteral("cOrgao 35")},
        {"a second sequence", 1, [](InfEvento::Args& a) { a.nSeqEvento = QStringLiteral("2"); }, true,
         QStringLiteral("nSeqEvento 2")},
        {"an Id of another sequence", 1, [](InfEvento::Args& a) { a.id.replace(52, 2, QStringLiteral("02")); }, true,
         QStringLiteral("Id ID210210")},
        {"a cancellation", 1,
         [](InfEvento::Args& a) {
             // The Id follows the new type so that it stays consistent. The description may stay
             // as it was, since the server compares it only for the types it accepts.
             a.tpEvento = QStringLiteral("110111");
             a.id.replace(2, 6, QStringLiteral("110111"));
         },
         true, QStringLiteral("tpEvento 110111")},
        {"the other kind's description", 1,
         [](InfEvento::Args& a) { a.detEvento = DetEvento({.descEvento = QStringLiteral("Confirmacao da Operacao")}); }, true,
         QStringLiteral("descEvento Confirmacao da Operacao")},
        {"another company", 1, [](InfEvento::Args& a) { a.CNPJ = QStringLiteral("98765432000198"); }, true,
         QStringLiteral("autor 98765432000198 difere")},
        {"unsigned", 1, nada, false, QStringLiteral("assinatura")},
        {"unsigned, in a batch refused", 1, nada, false, QStringLiteral("assinatura"), QStringLiteral("215")},
        {"a state's body, in a batch refused", 1, [](InfEvento::Args& a) { a.cOrgao = QStringLiteral("35"); }, true,
         QStringLiteral("cOrgao 35"), QStringLiteral("215")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QStringList violacoes = enviar(caso.eventos, caso.mudar, caso.assinar, caso.recusa);
        // A case without an expected text demands no violation at all; the others only need one
        // that contains their text, and further violations do not fail them.
        if (caso.violacao.isEmpty()) {
            EXPECT_TRUE(violacoes.isEmpty()) << violacoes.join(u'\n').toStdString();
            continue;
        }
        // A schema package at hand refuses some of these batches as well.
        EXPECT_FALSE(violacoes.filter(caso.violacao).isEmpty()) << violacoes.join(u'\n').toStdString();
    }
}

}  // namespace
