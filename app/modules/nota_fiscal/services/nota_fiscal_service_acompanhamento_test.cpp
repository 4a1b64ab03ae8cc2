/*
 * Exercises what happens to a fiscal document after its emission: consultation, status refresh,
 * cancellation, substitution and the follow-up of documents left indefinite. A test brings a
 * document to a known state, scripts the next answer of the simulated SEFAZ with roteirizar, calls
 * the service, and then compares three views: the returned record or exception, the row read back
 * with armazenada, and the messages SEFAZ recorded. A scripted answer serves one request, after
 * which SEFAZ answers normally again, so the script has to be set right before the call it is
 * meant for. The service changes the record passed in, which is why the stored row is read again
 * instead of trusting the local variable.
 */
#include <gtest/gtest.h>

#include "app/modules/nota_fiscal/exceptions/exc_rejeicao_consumo_indevido.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "app/shared/utils/testdata/coleta_dados_stand_in.h"
#include "testing/screen_testing.h"
#include "pkg_utils/exceptions/connection_exception.h"

namespace nota_fiscal_service_acompanhamento_test {

using Situacao = EnumSituacaoNotaFiscal;

class AcompanhamentoTest : public SefazEmissaoTest {
protected:
    // Goes through the real emission, so SEFAZ knows the document and later consultations and
    // events can find it.
    NotaFiscalDto autorizada(qint64 numero, EnumModelo modelo = EnumModelo::NFCe) {
        NotaFiscalDto nota = novaNota(numero, modelo);
        return servico().emitir(nota);
    }

    // A document stored indefinite after its answer was lost.
    NotaFiscalDto indefinida(qint64 numero, bool sefazAutorizou) {
        // The script must precede emitir, which consumes it; emitir then raises but has already
        // stored the document.
        sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.semElementoResposta = true});
        NotaFiscalDto nota = novaNota(numero);
        EXPECT_THROW(servico().emitir(nota), AppException);
        // The stand-in drops the request it answers without its answer element; SEFAZ may still
        // have authorised the document.
        if (sefazAutorizou) sefaz.autorizarSemResposta(nota.chaveAcesso);
        // Returns the row as persisted, not the local record. The dereference requires that the
        // failed emission did leave a row behind.
        return *armazenada(nota.chaveAcesso);
    }
};

// Runs one authorised document through the possible readings of a consultation: 217 and 613 both
// mean SEFAZ does not hold it and give naoEnviada, 656 has its own exception type, and an unmapped
// code such as 999 becomes a general rejection carrying code and reason.
TEST_F(AcompanhamentoTest, ConsultationMapsEveryStatus) {
    NotaFiscalDto nota = autorizada(1);
    NotaFiscalService service = servico();
    EXPECT_EQ(service.consultar(nota).situacao, Situacao::autorizada);
    sefaz.roteirizar(SefazServico::Consulta, QStringLiteral("217"));
    EXPECT_EQ(service.consultar(nota).situacao, Situacao::naoEnviada);
    sefaz.roteirizar(SefazServico::Consulta, QStringLiteral("613"));
    EXPECT_EQ(service.consultar(nota).situacao, Situacao::naoEnviada);
    sefaz.roteirizar(SefazServico::Consulta, QStringLiteral("656"));
    try {
        service.consultar(nota);
        ADD_FAILURE();
    } catch (const ExcRejeicaoConsumoIndevido& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Consumo Indevido - 656 - Rejeição: Consumo Indevido"));
    }
    sefaz.roteirizar(SefazServico::Consulta, SefazRoteiro{.cStat = QStringLiteral("999"), .xMotivo = QStringLiteral("Outra")});
    try {
        service.consultar(nota);
        ADD_FAILURE();
    } catch (const ExcRejeicao& e) {
        // autorizada(1) issues an NFC-e by default, and that is the model the message names.
        EXPECT_EQ(e.mensagem(), QStringLiteral("Retorno Consulta NFC-e - 999 - Outra"));
        EXPECT_EQ(e.codigo(), QStringLiteral("999"));
    }
    // Being without connection is a different failure from a rejection: no status is returned and
    // no ExcRejeicao is raised.
    EXPECT_THROW(servico(false).consultar(nota), ConnectionException);
}

// An authorised document kept without its XMLs refuses its DANFE with a message saying why,
// rather than printing or sharing an empty document.
TEST_F(AcompanhamentoTest, ADocumentKeptWithoutItsXmlRefusesItsDanfe) {
    const NotaFiscalDto nota = autorizada(2);
    // Clears the XMLs directly in the database, leaving the status authorised. The call below
    // takes just the id, so it works from this row and not from the record in memory.
    db()->execute("UPDATE nota_fiscal SET xml_enviado_autorizacao = NULL, xml_retornado_autorizacao = NULL WHERE chave_acesso = ?",
                  {nota.chaveAcesso});
    try {
        servico().gerarArquivosDanfe(nota.base->id, QString(), std::nullopt);
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O XML desta nota fiscal não está neste dispositivo."));
    }
}

TEST_F(AcompanhamentoTest, RefreshStoresWhatSefazReportsOrIndefiniteWhenItCannotBeAsked) {
    NotaFiscalService service = servico();
    // Here the local status is behind SEFAZ's: stored as indefinite, authorised there. The refresh
    // has to bring back the protocol and the protNFe element as well as the status, since
    // gerarNfeProc raises without them.
    NotaFiscalDto recebida = indefinida(10, true);
    EXPECT_EQ(service.atualizarSituacaoBySefaz(recebida).situacao, Situacao::autorizada);
    const NotaFiscalDto stored = *armazenada(recebida.chaveAcesso);
    EXPECT_EQ(stored.situacao, Situacao::autorizada);
    EXPECT_GT(stored.autorizacao.protocolo.value_or(0), 0);
    EXPECT_TRUE(stored.autorizacao.xmlRetornado.contains("<protNFe"));
    EXPECT_NO_THROW(service.gerarNfeProc(stored));

    // Saved without being emitted, so SEFAZ has no record of this number and the consultation ends
    // in naoEnviada.
    NotaFiscalDto nuncaChegou = novaNota(11);
    nuncaChegou.situacao = Situacao::indefinida;
    service.saveOrUpdateNotaFiscal(nuncaChegou);
    EXPECT_EQ(service.atualizarSituacaoBySefaz(nuncaChegou).situacao, Situacao::naoEnviada);
    EXPECT_EQ(armazenada(nuncaChegou.chaveAcesso)->situacao, Situacao::naoEnviada);

    // Nothing changes: nothing is stored.
    const QString alterada = db()->rawQuery("SELECT data_hora_ultima_alteracao FROM nota_fiscal WHERE chave_acesso = ?",
                                            {stored.chaveAcesso}).first().first().toString();
    // A copy, because the refresh writes into its argument and stored is still needed as the
    // reference below.
    NotaFiscalDto igual = stored;
    service.atualizarSituacaoBySefaz(igual);
    EXPECT_EQ(db()->rawQuery("SELECT data_hora_ultima_alteracao FROM nota_fiscal WHERE chave_acesso = ?",
                             {stored.chaveAcesso}).first().first().toString(),
              alterada);

    // SEFAZ not answering: indefinite, and no failure reaches the caller.
    sefaz.roteirizar(SefazServico::Consulta, SefazRoteiro{.httpStatus = 500, .httpBody = "erro"});
    NotaFiscalDto semResposta = stored;
    // A known authorised status is overwritten too: when SEFAZ cannot be asked, the row stops
    // claiming an answer that could not be confirmed.
    EXPECT_EQ(service.atualizarSituacaoBySefaz(semResposta).situacao, Situacao::indefinida);
    EXPECT_EQ(armazenada(stored.chaveAcesso)->situacao, Situacao::indefinida);
}

TEST_F(AcompanhamentoTest, ACancelledAnswerWithoutItsEventKeepsProtocolZero) {
    NotaFiscalDto nota = autorizada(12);
    sefaz.roteirizar(SefazServico::Consulta, QStringLiteral("101"));
    EXPECT_EQ(servico().atualizarSituacaoBySefaz(nota).situacao, Situacao::cancelada);
    // The protocol is optional and an empty one does not compare equal to 0, so this requires a
    // zero to be really stored.
    EXPECT_EQ(armazenada(nota.chaveAcesso)->cancelamento.protocolo, 0);
}

TEST_F(AcompanhamentoTest, CancellationSendsItsEventAndStoresTheAnswer) {
    NotaFiscalDto nota = autorizada(42);
    const NotaFiscalDto cancelada = servico().cancelar(nota);
    EXPECT_EQ(cancelada.situacao, Situacao::cancelada);
    const QByteArray evento = sefaz.mensagens(SefazServico::Evento).first();
    EXPECT_TRUE(evento.contains("<tpEvento>110111</tpEvento>"));
    // The batch id is the document's number, 42, padded with zeros to fifteen digits.
    EXPECT_TRUE(evento.contains("<idLote>000000000000042</idLote>"));
    const NotaFiscalDto stored = *armazenada(nota.chaveAcesso);
    EXPECT_EQ(stored.situacao, Situacao::cancelada);
    // Cuts out the text between the first pair of nProt tags: "<nProt>123</nProt>" gives "123".
    // The stored number must match the one in the stored answer.
    EXPECT_EQ(QString::number(*stored.cancelamento.protocolo),
              QString::fromUtf8(stored.cancelamento.xmlRetornado).section("<nProt>", 1).section("</nProt>", 0, 0));
    EXPECT_EQ(stored.cancelamento.xmlEnviado, evento);
    EXPECT_EQ(sefaz.nota(nota.chaveAcesso)->situacao, SefazNota::Situacao::Cancelada);

    // Already cancelled at SEFAZ: no event is sent again.
    NotaFiscalDto antiga = novaNota(43);
    servico().emitir(antiga);
    NotaFiscalDto copia = *armazenada(antiga.chaveAcesso);
    servico().cancelar(copia);
    // Simulates a device whose copy is out of date: the row says cancelled, the record in hand
    // says indefinite. The unchanged event count shows that the status was settled by asking SEFAZ
    // first.
    NotaFiscalDto desatualizada = *armazenada(antiga.chaveAcesso);
    desatualizada.situacao = Situacao::indefinida;
    const int eventos = sefaz.mensagens(SefazServico::Evento).size();
    EXPECT_EQ(servico().cancelar(desatualizada).situacao, Situacao::cancelada);
    EXPECT_EQ(sefaz.mensagens(SefazServico::Evento).size(), eventos);
}

// Uses numbers 60 and 61 for the NFC-e pair and 62 and 63 for the NF-e pair. Both cancelled
// documents carry a substitute, yet the NF-e still gets the plain event 110111 without a chNFeRef.
TEST_F(AcompanhamentoTest, SubstitutionIsAnNfceEventOnly) {
    struct Caso {
        EnumModelo modelo;
        const char* tpEvento;
    };
    qint64 numero = 60;
    for (const Caso& caso : {Caso{EnumModelo::NFCe, "110112"}, Caso{EnumModelo::NFe, "110111"}}) {
        SCOPED_TRACE(caso.tpEvento);
        NotaFiscalDto substituta = autorizada(numero++, caso.modelo);
        NotaFiscalDto nota = autorizada(numero++, caso.modelo);
        // The link holds the substitute's local id, whereas the event has to name its access key,
        // so the service must look the substitute up.
        nota.idNotaFiscalSubstituta = substituta.base->id;
        EXPECT_EQ(servico().cancelar(nota).situacao, Situacao::cancelada);
        // Messages accumulate over the loop, so the last one belongs to the current case.
        const QByteArray evento = sefaz.mensagens(SefazServico::Evento).last();
        EXPECT_TRUE(evento.contains(QByteArray("<tpEvento>") + caso.tpEvento + "</tpEvento>"));
        EXPECT_EQ(evento.contains(("<chNFeRef>" + substituta.chaveAcesso + "</chNFeRef>").toUtf8()),
                  caso.modelo == EnumModelo::NFCe);
    }
}

TEST_F(AcompanhamentoTest, SubstituteNotYetSentIsTransmittedFirstAndItsRefusalStopsTheCancellation) {
    NotaFiscalDto nota = autorizada(70);
    NotaFiscalDto substituta = novaNota(71);
    substituta.offline = true;
    // Emitting offline only stores the document, leaving its transmission to the cancellation that
    // refers to it.
    servico(true).emitir(substituta);
    nota.idNotaFiscalSubstituta = substituta.base->id;
    // Consumed by the substitute's transmission, the first authorisation request after this line.
    // The second cancellation below therefore meets a normal answer with the same records.
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("539"));
    EXPECT_THROW(servico().cancelar(nota), ExcRejeicao);
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Evento).isEmpty());
    EXPECT_EQ(armazenada(nota.chaveAcesso)->situacao, Situacao::autorizada);

    // Once the substitute is authorised the cancellation goes through by substitution.
    EXPECT_EQ(servico().cancelar(nota).situacao, Situacao::cancelada);
    EXPECT_EQ(armazenada(substituta.chaveAcesso)->situacao, Situacao::autorizada);
}

// An explicit refusal is a definite answer, unlike a lost one: the stored status stays authorised
// and the caller gets SEFAZ's code and reason.
TEST_F(AcompanhamentoTest, RefusedCancellationLeavesTheDocumentAsStored) {
    NotaFiscalDto nota = autorizada(80);
    sefaz.roteirizar(SefazServico::Evento, QStringLiteral("573"));
    try {
        servico().cancelar(nota);
        FAIL();
    } catch (const ExcRejeicao& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Erro ao cancelar nota fiscal.\n573 - Rejeição: Duplicidade de Evento"));
        EXPECT_EQ(e.codigo(), QStringLiteral("573"));
    }
    EXPECT_EQ(armazenada(nota.chaveAcesso)->situacao, Situacao::autorizada);
}

TEST_F(AcompanhamentoTest, CancellationBuiltWrongSendsNothingAndLeavesTheDocument) {
    NotaFiscalDto nota = autorizada(81);
    NfeConfigDto config = *nfeConfig->get();
    // Five characters, below the fifteen the event layout demands of a justification, so the
    // failure comes before anything is sent.
    config.motivoCancelamentoNfce = QStringLiteral("curto");
    NfeConfigService(nfeConfig).saveOrUpdate(config);
    EXPECT_THROW(servico().cancelar(nota), AppException);
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Evento).isEmpty());
    EXPECT_EQ(armazenada(nota.chaveAcesso)->situacao, Situacao::autorizada);
}

// The call raises even when the event took effect, so callers must read the status from storage
// rather than infer it from the exception.
TEST_F(AcompanhamentoTest, ALostCancellationAnswerIsResolvedByAskingSefaz) {
    NotaFiscalDto nota = autorizada(82);
    // The event reached SEFAZ, but its answer never came back.
    sefaz.roteirizar(SefazServico::Evento, SefazRoteiro{.cortarCorpo = true});
    EXPECT_THROW(servico().cancelar(nota), AppException);
    const NotaFiscalDto stored = *armazenada(nota.chaveAcesso);
    EXPECT_EQ(stored.situacao, Situacao::cancelada);
    EXPECT_GT(stored.cancelamento.protocolo.value_or(0), 0);

    // An event SEFAZ never got: the refresh finds the document authorised again.
    NotaFiscalDto outra = autorizada(83);
    sefaz.roteirizar(SefazServico::Evento, SefazRoteiro{.httpStatus = 500, .httpBody = "erro"});
    try {
        servico().cancelar(outra);
        FAIL();
    } catch (const AppException& e) {
        // The original transmission error reaches the caller; the consultation that follows it
        // does not replace the message.
        EXPECT_EQ(e.message(), QStringLiteral("500 - erro"));
    }
    EXPECT_EQ(armazenada(outra.chaveAcesso)->situacao, Situacao::autorizada);
}

// Codes 135 and 136 report success, but without the event's own answer there is no protocol to
// prove the cancellation.
TEST_F(AcompanhamentoTest, AnAcceptedEventBatchWithoutItsEventIsAFailureResolvedByAskingSefaz) {
    qint64 numero = 84;
    for (const char* cStat : {"135", "136"}) {
        SCOPED_TRACE(cStat);
        NotaFiscalDto nota = autorizada(numero++);
        // Taken after the emission and inside the loop, so the difference counts the
        // cancellation's own consultation: exactly one.
        const int consultas = sefaz.mensagens(SefazServico::Consulta).size();
        sefaz.roteirizar(SefazServico::Evento, SefazRoteiro{.cStat = QString::fromLatin1(cStat), .semRetEvento = true});
        EXPECT_THROW(servico().cancelar(nota), AppException);
        EXPECT_EQ(sefaz.mensagens(SefazServico::Consulta).size(), consultas + 1);
        const NotaFiscalDto stored = *armazenada(nota.chaveAcesso);
        EXPECT_EQ(stored.situacao, Situacao::autorizada);
        // Accepts both an empty protocol and a zero one; what must not appear is a positive
        // number.
        EXPECT_FALSE(stored.cancelamento.protocolo.has_value() && *stored.cancelamento.protocolo > 0);
    }
}

TEST_F(AcompanhamentoTest, FollowUpVoidsANumberSefazNeverGotAndCancelsOneItAuthorised) {
    NotaFiscalDto nuncaChegou = novaNota(90);
    nuncaChegou.situacao = Situacao::indefinida;
    servico().saveOrUpdateNotaFiscal(nuncaChegou);
    // An empty result tells the caller that the document no longer exists, which the next line
    // confirms in storage.
    EXPECT_FALSE(servico().tratarNotaFiscalIndefinida(nuncaChegou));
    EXPECT_FALSE(armazenada(nuncaChegou.chaveAcesso));
    const auto faixa = db()->rawQuery("SELECT numeracao_inicial, numeracao_final, modelo, serie, justificativa, protocolo "
                                      "FROM nota_fiscal_inutilizacao");
    // Stops the test here if the row is missing, since the checks below index faixa[0]. The voided
    // range is a single number, 90 to 90.
    ASSERT_EQ(faixa.size(), 1);
    EXPECT_EQ(faixa[0]["numeracao_inicial"].toInt(), 90);
    EXPECT_EQ(faixa[0]["numeracao_final"].toInt(), 90);
    EXPECT_EQ(faixa[0]["modelo"].toInt(), 65);
    EXPECT_EQ(faixa[0]["justificativa"].toString(), QStringLiteral("Faixa inutilizada devido a erro ao transmitir a NFC-e."));
    EXPECT_GT(faixa[0]["protocolo"].toLongLong(), 0);

    NotaFiscalDto chegou = indefinida(91, true);
    const std::optional<NotaFiscalDto> resultado = servico().tratarNotaFiscalIndefinida(chegou);
    ASSERT_TRUE(resultado);
    EXPECT_EQ(resultado->situacao, Situacao::cancelada);

    // An offline document is only refreshed.
    NotaFiscalDto offline = novaNota(92);
    offline.offline = true;
    servico().emitir(offline);
    const std::optional<NotaFiscalDto> refrescada = servico().tratarNotaFiscalIndefinida(offline);
    ASSERT_TRUE(refrescada);
    // SEFAZ does not know number 92 either, but an offline document still awaits its transmission,
    // so its number must not be voided. The count stays at 1, the row left by number 90.
    EXPECT_EQ(refrescada->situacao, Situacao::naoEnviada);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal_inutilizacao"), 1);
}

// Each document issued and stored is reported to the maker under its model's name, online or
// in offline contingency; one SEFAZ did not take is not.
TEST_F(AcompanhamentoTest, AnIssuedDocumentIsReportedUnderItsModelOnceStored) {
    // Created before the emissions so that it is there to receive their reports.
    ColetaDadosStandIn uso;
    const NotaFiscalDto online = autorizada(5);
    NotaFiscalDto offline = novaNota(6);
    offline.offline = true;
    servico().emitir(offline);
    indefinida(7, false);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return uso.usageRequestsTo(QStringLiteral("Main/Inserir")).size() >= 2; }));
    // The wait above ends at two reports; settling gives a wrongly sent third one, for document 7,
    // time to arrive before the exact count.
    ScreenTest::settle();
    const QList<LoopbackRequest> enviados = uso.usageRequestsTo(QStringLiteral("Main/Inserir"));
    ASSERT_EQ(enviados.size(), 2);
    QList<bool> offlines;
    for (const LoopbackRequest& enviado : enviados) {
        const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(enviado.body.toStdString());
        EXPECT_EQ(corpo.at("evento"), "NFC-e");
        EXPECT_EQ(corpo.at("detalhe").at("ambiente"), online.ambienteProducao ? "produção" : "homologação");
        EXPECT_EQ(corpo.at("detalhe").at("valorTotal"), online.valorTotal);
        offlines << corpo.at("detalhe").at("offline").get<bool>();
    }
    // The order of arrival is not part of the contract. Sorting puts false before true, so one
    // online and one offline report match in either order.
    std::sort(offlines.begin(), offlines.end());
    EXPECT_EQ(offlines, (QList<bool>{false, true}));
}

}  // namespace nota_fiscal_service_acompanhamento_test
