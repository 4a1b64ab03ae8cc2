#include <gtest/gtest.h>

#include "app/modules/nota_fiscal/exceptions/exc_lote_nao_localizado.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao_consumo_indevido.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_utils/exceptions/connection_exception.h"

namespace nota_fiscal_service_emissao_test {

using Situacao = EnumSituacaoNotaFiscal;

// Adds nothing to the shared fixture; it gives these tests their own suite name. Googletest builds
// a new fixture object for each test.
class EmissaoTest : public SefazEmissaoTest {};

// What an answer of SEFAZ to a new document's authorisation leaves behind.
struct CasoAutorizacao {
    const char* cStat;
    // Independent of the message: a denial has both a message and a stored state, because `emitir`
    // throws although the document is kept.
    std::optional<Situacao> armazenada;  // none: nothing stored
    const char* mensagem;                // empty: no failure
    const char* codigo;                  // the refusal's code, empty when none
};

TEST_F(EmissaoTest, EveryAuthorisationStatusGivesItsMessageAndStoredState) {
    // Three outcomes are covered. 100 and 150 authorise and store, 110, 301 and 302 deny but still
    // store, and the remaining statuses refuse and leave no row.
    const std::vector<CasoAutorizacao> casos = {
        {"100", Situacao::autorizada, "", ""},
        {"150", Situacao::autorizada, "", ""},
        {"225", std::nullopt, "Rejeição 225: Falha no Schema XML do lote de NFe", "225"},
        {"108", std::nullopt, "Rejeição 108: Serviço Paralisado Momentaneamente (curto prazo)", "108"},
        {"109", std::nullopt, "Rejeição 109: Serviço Paralisado sem Previsão", "109"},
        {"539", std::nullopt, "Rejeição 539: Duplicidade de NF-e com diferença na Chave de Acesso", "539"},
        {"297", std::nullopt, "Rejeição 297: Assinatura difere do calculado", "297"},
        {"213", std::nullopt, "Rejeição 213: CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital", "213"},
        {"110", Situacao::denegada, "Rejeição 110: Uso Denegado", "110"},
        {"301", Situacao::denegada, "Rejeição 301: Uso Denegado: Irregularidade fiscal do emitente", "301"},
        {"302", Situacao::denegada, "Rejeição 302: Uso Denegado: Irregularidade fiscal do destinatário", "302"},
    };
    qint64 numero = 1;
    for (const CasoAutorizacao& caso : casos) {
        SCOPED_TRACE(caso.cStat);
        sefaz.roteirizar(SefazServico::Autorizacao, QString::fromLatin1(caso.cStat));
        // A new number for each case gives each document its own access key, so the lookup at the
        // end of the loop cannot find the row of an earlier case.
        NotaFiscalDto nota = novaNota(numero++);
        NotaFiscalService service = servico();
        // Wrapping the text in a QByteArray tests its content; the bare pointer is non-null even
        // for an empty message.
        if (QByteArray(caso.mensagem).isEmpty()) {
            const NotaFiscalDto emitida = service.emitir(nota);
            EXPECT_EQ(emitida.situacao, Situacao::autorizada);
            EXPECT_GT(emitida.autorizacao.protocolo.value_or(0), 0);
        } else {
            try {
                service.emitir(nota);
                ADD_FAILURE() << "no refusal";
            } catch (const ExcRejeicao& e) {
                EXPECT_EQ(e.mensagem(), QString::fromUtf8(caso.mensagem));
                EXPECT_EQ(e.codigo(), QString::fromLatin1(caso.codigo));
                EXPECT_EQ(e.xml(), nota.autorizacao.xmlEnviado);
                // Only a stopped service lets the counter go on offline. For 108 and 109 both
                // sides are true; for 225, which is about the document itself, both are false.
                EXPECT_EQ(ExcRejeicao::podeEmitirOfflineByCodigo(e.codigo()), QByteArray(caso.cStat) == "108" ||
                                                                                 QByteArray(caso.cStat) == "109");
            }
        }
        // Reached after a success and after a refusal alike. With 110 the call has thrown and the
        // row must exist all the same; with 225 it must not.
        const std::optional<NotaFiscalDto> stored = armazenada(nota.chaveAcesso);
        // An ASSERT, because a wrong presence would make the state checks below meaningless.
        ASSERT_EQ(stored.has_value(), caso.armazenada.has_value());
        if (stored) {
            EXPECT_EQ(stored->situacao, caso.armazenada);
            EXPECT_FALSE(stored->pendente);
            // A denial carries a protocol as well, so this holds for each stored case;
            // `value_or(0)` turns a missing protocol into a failure.
            EXPECT_GT(stored->autorizacao.protocolo.value_or(0), 0);
            EXPECT_TRUE(stored->autorizacao.xmlRetornado.contains("<protNFe"));
            EXPECT_EQ(stored->idDispositivo, BaseCentralizadaState::idDispositivo());
        }
    }
}

// The accents in the expected text are the probe. The UTF-8 bytes of "ç" read as ISO-8859-1 become
// "Ã§", and its single ISO-8859-1 byte followed by "o" is not valid UTF-8, so trusting the header
// in either mismatched case would spoil the message.
TEST_F(EmissaoTest, AnAnswerIsReadByItsBytesWhateverCharsetItsHeaderNames) {
    struct Caso {
        const char* nome;
        SefazRoteiro roteiro;
    };
    const Caso casos[] = {
        {"UTF-8 under an ISO-8859-1 header", {.cStat = QStringLiteral("109"), .charsetAnunciado = "iso-8859-1"}},
        {"ISO-8859-1 under a UTF-8 header", {.cStat = QStringLiteral("109"), .corpoLatin1 = true}},
        {"ISO-8859-1 under its own header", {.cStat = QStringLiteral("109"), .charsetAnunciado = "ISO-8859-1", .corpoLatin1 = true}},
    };
    qint64 numero = 20;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        sefaz.roteirizar(SefazServico::Autorizacao, caso.roteiro);
        NotaFiscalDto nota = novaNota(numero++);
        try {
            servico().emitir(nota);
            ADD_FAILURE() << "no refusal";
        } catch (const ExcRejeicao& e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Rejeição 109: Serviço Paralisado sem Previsão"));
        }
    }
}

TEST_F(EmissaoTest, SefazRefusesALineWhoseUnitPriceMissesItsTotalAndANumberItVoided) {
    // Builds the second line of a document. The taxable quantity and price repeat the commercial
    // ones, so the only mismatch a case can introduce is between quantity times price and the line
    // total.
    const auto linha = [](double qCom, double vUnCom, double vProd) {
        Det det = nfceItem();
        Prod::Args prod{.cProd = QStringLiteral("1"), .xProd = QStringLiteral("PRODUTO"), .NCM = QStringLiteral("21069090"),
                        .CFOP = QStringLiteral("5102"), .uCom = QStringLiteral("UN"), .qCom = qCom, .vUnCom = vUnCom,
                        .vProd = vProd, .uTrib = QStringLiteral("UN"), .qTrib = qCom, .vUnTrib = vUnCom};
        det.nItem = QStringLiteral("2");
        det.prod = Prod(prod);
        return det;
    };
    struct Caso {
        double qCom, vUnCom, vProd;
        bool recusada;
    };
    // The limit lies between one and two cents. 5 × 1.00 = 5.00 misses 5.02 by 0.02 and is
    // refused, as is 2 × 2.50 against 5.02; 5 × 1.005 = 5.025 misses by 0.005, 3 × 0.3333333333
    // rounds to 1.00, and 2 × 2.50 against 5.01 misses by exactly 0.01, all accepted.
    const Caso casos[] = {{5, 1.00, 5.02, true}, {5, 1.005, 5.02, false}, {3, 0.3333333333, 1.00, false},
                          {2, 2.50, 5.02, true}, {2, 2.50, 5.01, false}};
    qint64 numero = 1;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.vUnCom);
        // The ordinary item goes first so that the tested line is item 2, which is the item the
        // refusal must name at its end.
        NotaFiscalDto nota = novaNota(numero++, EnumModelo::NFCe, {nfceItem(), linha(caso.qCom, caso.vUnCom, caso.vProd)});
        try {
            servico().emitir(nota);
            EXPECT_FALSE(caso.recusada);
        } catch (const ExcRejeicao& e) {
            EXPECT_TRUE(caso.recusada);
            EXPECT_EQ(e.codigo(), QStringLiteral("629"));
            EXPECT_TRUE(e.mensagem().endsWith(QStringLiteral("[nItem:2]"))) << e.mensagem().toStdString();
        }
    }

    // The cases above used numbers 1 to 5, so 10 to 12 are still free to be voided. Trying both
    // ends shows that the range includes them, and 13 shows that it stops there.
    const NotaFiscalInutilizacaoDto faixa = faixaInutilizacao(10, 12);
    inutilizacaoServico()->inutilizar(faixa);
    for (const qint64 n : {10, 12}) {
        NotaFiscalDto nota = novaNota(n);
        try {
            servico().emitir(nota);
            ADD_FAILURE() << n << " accepted";
        } catch (const ExcRejeicao& e) {
            EXPECT_EQ(e.codigo(), QStringLiteral("206"));
        }
    }
    NotaFiscalDto livre = novaNota(13);
    EXPECT_EQ(servico().emitir(livre).situacao, Situacao::autorizada);
}

// An NFC-e of 10,00 is refused for payments that miss its total: short of it (the money alone of
// an exchange, its returned goods left off), above it without the change, or with a change that
// is not their excess; the goods brought back listed beside the money pay their part.
TEST_F(EmissaoTest, SefazRefusesAnNfcesPaymentsThatMissItsTotal) {
    // Only type 99 gets a description; the others pass a null string. Comparing with a QByteArray
    // compares the characters, not the two pointers.
    const auto pagamento = [](const char* tPag, double vPag) {
        return DetPag({.tPag = QString::fromLatin1(tPag), .vPag = vPag,
                       .xPag = tPag == QByteArray("99") ? QStringLiteral("Outros") : QString()});
    };
    struct Caso {
        const char* nome;
        Pag pag;
        const char* mensagem;  // empty: authorised
    };
    // Against a total of 10.00: 6 falls short, 6 + 4 meets it, 20 without change exceeds it, 20 −
    // 10 meets it, and 20 − 5 = 15 leaves a change that does not match the excess of 10.
    const Caso casos[] = {
        {"the money alone of an exchange", Pag({pagamento("17", 6)}), "Rejeição 865: Total dos pagamentos menor que o total da nota"},
        {"the money and the goods brought back", Pag({pagamento("17", 6), pagamento("99", 4)}), ""},
        {"a note without change", Pag({pagamento("01", 20)}),
         "Rejeição 866: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota"},
        {"a note and its change", Pag({pagamento("01", 20)}, 10), ""},
        {"a note and the wrong change", Pag({pagamento("01", 20)}, 5), "Rejeição 869: Valor do troco incorreto"},
    };
    qint64 numero = 1;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        NotaFiscalDto nota = novaNota(numero++, EnumModelo::NFCe, {}, caso.pag);
        try {
            EXPECT_EQ(servico().emitir(nota).situacao, Situacao::autorizada);
            // Skipped when `emitir` throws, so it catches a case authorised against expectation.
            // The opposite slip is caught in the handler, where the refusal's text would differ
            // from the empty one expected.
            EXPECT_STREQ(caso.mensagem, "") << "authorised";
        } catch (const ExcRejeicao& e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(caso.mensagem));
            EXPECT_FALSE(armazenada(nota.chaveAcesso).has_value()) << "a refused document is stored";
        }
    }
}

// This refusal has its own type and a message built in another form, with the status in the text.
// `codigo()` has no value, so code that branches on the refusal's code gets nothing here and must
// catch the type.
TEST_F(EmissaoTest, ConsumoIndevidoIsItsOwnRefusalWithoutCode) {
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("656"));
    NotaFiscalDto nota = novaNota(7);
    try {
        servico().emitir(nota);
        FAIL() << "no refusal";
    } catch (const ExcRejeicaoConsumoIndevido& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Consumo Indevido - 656 - Consumo Indevido"));
        EXPECT_FALSE(e.codigo());
    }
    EXPECT_FALSE(armazenada(nota.chaveAcesso));
}

TEST_F(EmissaoTest, AuthorisedDocumentStoresTheNumberTheAnswerAsReceivedAndANfeProcThatValidatesAndVerifies) {
    NotaFiscalDto nota = novaNota(42);
    NotaFiscalService service = servico();
    const NotaFiscalDto emitida = service.emitir(nota);
    // `count` returns the single value of a query, here the last number used rather than a row
    // count. Authorising document 42 must move the column to 42.
    EXPECT_EQ(count("SELECT ultimo_numero_nfce FROM config_nfe"), 42);
    const std::optional<SefazNota> naSefaz = sefaz.nota(nota.chaveAcesso);
    ASSERT_TRUE(naSefaz);
    EXPECT_EQ(QString::number(*emitida.autorizacao.protocolo), naSefaz->nProt);
    // The protocol is kept byte for byte as SEFAZ wrote it.
    EXPECT_TRUE(QString::fromUtf8(emitida.autorizacao.xmlRetornado).contains(naSefaz->protNFe.chopped(10)));

    // Built from the row read back, not from the returned document, so it also proves that storing
    // the XML and the protocol loses nothing the final file needs.
    const QByteArray proc = service.gerarNfeProc(*armazenada(nota.chaveAcesso));
    const XmllintValidation validacao =
        validateWithXmllint(proc, nfeSchemaFile(NFeLayout::pacoteSchemas(), QStringLiteral("procNFe_v4.00.xsd")));
    // The number and protocol checks have already run by now. A skip leaves the test here, so the
    // signature check below is not reached either.
    if (!validacao.available) GTEST_SKIP() << "xmllint not available";
    EXPECT_TRUE(validacao.valid) << validacao.output.toStdString();
    // The signature refers to `infNFe` by its Id attribute, and xmlsec has to be told which
    // element carries that Id before it can resolve the reference.
    const XmlsecVerification assinatura = verifyWithXmlsec(proc, sefaz.certificateAuthorityPemPath(),
                                                           {NFeLayout::namespaceNFe() + QStringLiteral(":infNFe")});
    EXPECT_TRUE(assinatura.verified) << assinatura.output.toStdString();
}

TEST_F(EmissaoTest, AnNfeGoesThroughTheSameServiceAndNumberColumn) {
    NotaFiscalDto nota = novaNota(9, EnumModelo::NFe);
    EXPECT_EQ(servico().emitir(nota).situacao, Situacao::autorizada);
    // Each model counts in its own column: an NF-e moves `ultimo_numero_nfe`, where the NFC-e
    // tests read `ultimo_numero_nfce`.
    EXPECT_EQ(count("SELECT ultimo_numero_nfe FROM config_nfe"), 9);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal WHERE modelo = '55'"), 1);
}

TEST_F(EmissaoTest, OfflineEmissionIsStoredPendingWithoutAnyRequest) {
    NotaFiscalDto nota = novaNota(3);
    // The flag is what lets the emission pass with `servico(false)`; the next test makes the same
    // call without it and gets a ConnectionException.
    nota.offline = true;
    const NotaFiscalDto emitida = servico(false).emitir(nota);
    EXPECT_EQ(emitida.situacao, Situacao::naoEnviada);
    EXPECT_TRUE(armazenada(nota.chaveAcesso)->pendente);
    // Looks at requests of every kind, so a status query made on the way would fail the test as
    // well as a transmission.
    EXPECT_TRUE(sefaz.requests().isEmpty());
    EXPECT_EQ(notas->getQuantidadeNotasOfflines(BaseCentralizadaState::idDispositivo()), 1);
}

TEST_F(EmissaoTest, ChecksBeforeEmissionRefuseWithTheirMessagesAndStoreNothing) {
    NotaFiscalDto semInternet = novaNota(1);
    EXPECT_THROW(servico(false).emitir(semInternet), ConnectionException);
    for (const Situacao s : {Situacao::autorizada, Situacao::denegada, Situacao::cancelada, Situacao::loteEmProcessamento}) {
        // Number 2 can be reused in each round because only `validarEmissao` runs: it judges the
        // state set by hand and nothing is sent or stored.
        NotaFiscalDto nota = novaNota(2);
        nota.situacao = s;
        try {
            servico().validarEmissao(nota);
            ADD_FAILURE();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Nota fiscal na situação \"%1\" não pode ser emitida.")
                                       .arg(EnumSituacaoNotaFiscalHelper::descricao(s)));
        }
    }
    NotaFiscalDto semSituacao = novaNota(2);
    // A missing state is refused like an unsuitable one and shows as empty quotes in the message,
    // without a failure of its own.
    semSituacao.situacao.reset();
    try {
        servico().validarEmissao(semSituacao);
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nota fiscal na situação \"\" não pode ser emitida."));
    }
    // No SEFAZ address for the company's state: its own message, not a communication failure.
    db()->execute("DELETE FROM nfe_web_service");
    NotaFiscalDto semEndereco = novaNota(5);
    try {
        servico().emitir(semEndereco);
        ADD_FAILURE();
    } catch (const ConnectionException&) {
        // This handler has to stand before the AppException one, its base, which would otherwise
        // take the exception and hide the wrong kind. The kind matters because a
        // ConnectionException opens the way to contingency.
        ADD_FAILURE() << "offered as a communication failure";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Endereço da SEFAZ não encontrado para o estado da empresa."));
    }
    // The SEFAZ addresses are still deleted at this point, so getting the expired certificate's
    // message also shows that the certificate is checked before the address is missed.
    NfeConfigDto config = *nfeConfig->get();
    config.certificadoDigital->vencimento = QDateTime::currentDateTime().addDays(-1);
    NfeConfigService(nfeConfig).saveOrUpdate(config);
    NotaFiscalDto vencido = novaNota(4);
    try {
        servico().emitir(vencido);
        ADD_FAILURE();
    } catch (const ExpiredCertificateException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Certificado digital está vencido."));
    }
    // Counted once at the end, over all the attempts above: not one of them may leave a row or
    // reach the authorisation service.
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal"), 0);
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Autorizacao).isEmpty());
}

// A transport fault stores the document for follow-up and tells the operator in one of two texts.
TEST_F(EmissaoTest, TransportFaultsStoreTheDocumentIndefiniteAndPending) {
    const char* instavel = "Não foi possível realizar uma comunicação estável com o servidor da SEFAZ.";
    struct Caso {
        const char* nome;
        SefazRoteiro roteiro;
        const char* mensagem;
        // SEFAZ was out of reach: the counter may issue the document in contingency.
        bool contingencia;
    };
    // The unanswered request comes last, under the short limit: a handshake that limit cuts
    // short leaves its held answer scripted, where no later case can meet it.
    const std::vector<Caso> casos = {
        {"403", {.httpStatus = 403, .httpBody = "Forbidden"}, instavel, false},
        {"404", {.httpStatus = 404, .httpBody = "Not Found"}, instavel, false},
        {"302", {.httpStatus = 302, .httpBody = "Moved"}, instavel, false},
        {"500", {.httpStatus = 500, .httpBody = "<soap:Fault/>"}, instavel, true},
        {"503", {.httpStatus = 503, .httpBody = "Service Unavailable"}, instavel, true},
        {"connection closed mid-body", {.cortarCorpo = true}, "Tempo de espera de resposta excedido.", true},
        {"no answer element", {.semElementoResposta = true}, instavel, false},
        {"no answer within the limit", {.retida = true}, instavel, true},
    };
    qint64 numero = 20;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Shortens the wait for the held answer only, so the other cases keep the ordinary limit
        // and cannot fail by being slow.
        if (caso.roteiro.retida) limitarEspera();
        sefaz.roteirizar(SefazServico::Autorizacao, caso.roteiro);
        NotaFiscalDto nota = novaNota(numero++);
        try {
            servico().emitir(nota);
            ADD_FAILURE() << "no failure";
        } catch (const AppException& e) {
            // Contingency is told by the exception's type, not by its text: 403 and 500 show the
            // same message, but only 500 arrives as a ConnectionException.
            EXPECT_EQ(dynamic_cast<const ConnectionException*>(&e) != nullptr, caso.contingencia);
            EXPECT_EQ(e.message(), QString::fromUtf8(caso.mensagem));
        }
        const std::optional<NotaFiscalDto> stored = armazenada(nota.chaveAcesso);
        // Unlike a refusal, a fault leaves it unknown whether SEFAZ took the document, so the row
        // must exist in each case, contingency or not.
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->situacao, Situacao::indefinida);
        EXPECT_TRUE(stored->pendente);
    }
    // The operator reads the same text for 403 as for 404; the specific cause is kept in the log.
    EXPECT_TRUE(logText(QStringLiteral("message")).contains(QStringLiteral("403 - Acesso negado.")));
}

TEST_F(EmissaoTest, RefusedConnectionAndUnknownServerCertificateAreTransportFaultsToo) {
    // A second server with a certificate the application does not know. Only the authorisation
    // address of the SP row is pointed at it.
    SefazServer desconhecido(SefazServer::Opcoes{.servidorDesconhecido = true});
    db()->execute("UPDATE nfe_web_service SET endereco_nfe_autorizacao = ? WHERE uf = 'SP' AND ambiente = 2",
                  {desconhecido.url(SefazServico::Autorizacao)});
    NotaFiscalDto nota = novaNota(30);
    try {
        servico().emitir(nota);
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível realizar uma comunicação estável com o servidor da SEFAZ."));
    }
    // The connection fails during the handshake, before the document is sent, yet the operator
    // gets the text of an unstable communication.
    EXPECT_TRUE(desconhecido.mensagens(SefazServico::Autorizacao).isEmpty());

    // The port is read before the server stops, giving an address where nothing listens any more
    // and the connection is refused.
    const int porta = desconhecido.port();
    desconhecido.stop();
    db()->execute("UPDATE nfe_web_service SET endereco_nfe_autorizacao = ? WHERE uf = 'SP' AND ambiente = 2",
                  {QStringLiteral("https://127.0.0.1:%1/sefaz/NFeAutorizacao4").arg(porta)});
    NotaFiscalDto recusada = novaNota(31);
    try {
        servico().emitir(recusada);
        ADD_FAILURE();
    } catch (const AppException& e) {
        // A refused connection shares the text of an exceeded wait, not that of the unknown
        // certificate above; both leave the document for follow-up.
        EXPECT_EQ(e.message(), QStringLiteral("Tempo de espera de resposta excedido."));
    }
    EXPECT_EQ(armazenada(recusada.chaveAcesso)->situacao, Situacao::indefinida);
}

TEST_F(EmissaoTest, AnIndefiniteDocumentIsAskedForBeforeItIsSentAgain) {
    sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.semElementoResposta = true});
    NotaFiscalDto nota = novaNota(50);
    EXPECT_THROW(servico().emitir(nota), AppException);
    NotaFiscalDto pendente = *armazenada(nota.chaveAcesso);
    // SEFAZ got it after all: the next transmission finds it authorised and sends nothing new.
    sefaz.autorizarSemResposta(nota.chaveAcesso);
    // `transmitir` gets the stored row, whose state is `indefinida`; that state is what makes it
    // ask first instead of sending.
    const NotaFiscalDto resultado = servico().transmitir(pendente);
    EXPECT_EQ(resultado.situacao, Situacao::autorizada);
    // The single message is the one from the first, unanswered emission. A second would mean the
    // document was sent again.
    EXPECT_EQ(sefaz.mensagens(SefazServico::Autorizacao).size(), 1);
    EXPECT_EQ(armazenada(nota.chaveAcesso)->situacao, Situacao::autorizada);
}

TEST_F(EmissaoTest, DuplicateIsAnsweredWithTheAuthorisationSefazAlreadyHolds) {
    NotaFiscalDto nota = novaNota(60);
    // SEFAZ holds the authorisation before the first transmission, so the emission meets a
    // duplicate and must return the existing authorisation instead of throwing.
    sefaz.autorizarSemResposta(nota.chaveAcesso);
    const NotaFiscalDto resultado = servico().emitir(nota);
    EXPECT_EQ(resultado.situacao, Situacao::autorizada);
    EXPECT_EQ(armazenada(nota.chaveAcesso)->situacao, Situacao::autorizada);

    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("204"));
    NotaFiscalDto desconhecida = novaNota(61);
    try {
        servico().emitir(desconhecida);
        FAIL();
    } catch (const ExcRejeicao& e) {
        EXPECT_EQ(e.codigo(), QStringLiteral("204"));
    }
    EXPECT_FALSE(armazenada(desconhecida.chaveAcesso));
}

// Status 103 only acknowledges the batch. The service keeps the receipt in `nRec`, asks for the
// result once, and must end in the same state as a direct authorisation, with nothing pending and
// a final file that can be built.
TEST_F(EmissaoTest, BatchTakenForProcessingIsAskedForItsResult) {
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("103"));
    NotaFiscalDto nota = novaNota(70);
    const NotaFiscalDto emitida = servico().emitir(nota);
    EXPECT_EQ(emitida.situacao, Situacao::autorizada);
    EXPECT_FALSE(emitida.nRec.isEmpty());
    EXPECT_EQ(sefaz.mensagens(SefazServico::RetAutorizacao).size(), 1);
    const NotaFiscalDto stored = *armazenada(nota.chaveAcesso);
    EXPECT_EQ(stored.situacao, Situacao::autorizada);
    EXPECT_FALSE(stored.pendente);
    EXPECT_NO_THROW(servico().gerarNfeProc(stored));
}

TEST_F(EmissaoTest, BatchResultsThatFailLeaveTheStatesOfTheTable) {
    struct Caso {
        const char* cStat;
        bool deletada;
        std::optional<Situacao> situacao;
    };
    qint64 numero = 80;
    for (const Caso& caso : {Caso{"105", false, Situacao::loteEmProcessamento}, Caso{"225", true, std::nullopt},
                             Caso{"656", false, Situacao::loteEmProcessamento}, Caso{"106", true, std::nullopt}}) {
        SCOPED_TRACE(caso.cStat);
        sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("103"));
        sefaz.roteirizar(SefazServico::RetAutorizacao, QString::fromLatin1(caso.cStat));
        NotaFiscalDto nota = novaNota(numero++);
        EXPECT_THROW(servico().emitir(nota), AppException);
        const std::optional<NotaFiscalDto> viva = armazenada(nota.chaveAcesso);
        EXPECT_EQ(!viva, caso.deletada);
        if (viva) {
            EXPECT_EQ(viva->situacao, caso.situacao);
        }
        if (caso.deletada) {
            // The second argument widens the search to discarded rows. The document is hidden from
            // the ordinary lookup but its row remains, so a discard marks it and does not erase
            // it.
            EXPECT_TRUE(armazenada(nota.chaveAcesso, true));
        }
    }
}

TEST_F(EmissaoTest, BatchNotFoundButAuthorisedUnderItsKeyIsKept) {
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("103"));
    sefaz.roteirizar(SefazServico::RetAutorizacao, QStringLiteral("106"));
    NotaFiscalDto nota = novaNota(90);
    // The one difference from the 106 case of the previous test. Because the key is found
    // authorised, the missing batch must not discard the document.
    sefaz.autorizarSemResposta(nota.chaveAcesso);
    EXPECT_EQ(servico().emitir(nota).situacao, Situacao::autorizada);
    EXPECT_EQ(armazenada(nota.chaveAcesso)->situacao, Situacao::autorizada);
}

TEST_F(EmissaoTest, ABatchResultWithoutItsHeaderStoresTheDocumentItsProtocolAuthorises) {
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("103"));
    sefaz.roteirizar(SefazServico::RetAutorizacao, SefazRoteiro{.semCabecalhoLote = true});
    NotaFiscalDto nota = novaNota(91);
    EXPECT_EQ(servico().emitir(nota).situacao, Situacao::autorizada);
    const std::optional<NotaFiscalDto> stored = armazenada(nota.chaveAcesso);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->situacao, Situacao::autorizada);
    EXPECT_EQ(QString::number(stored->autorizacao.protocolo.value_or(0)), sefaz.nota(nota.chaveAcesso)->nProt);
    EXPECT_EQ(count("SELECT ultimo_numero_nfce FROM config_nfe"), 91);
    EXPECT_NO_THROW(servico().gerarNfeProc(*stored));

    // An answer with no status anywhere discards nothing: the document is asked for by its key.
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("103"));
    // Status 105 brings no protocol, and dropping the header removes the status as well, so the
    // answer tells nothing about the document.
    sefaz.roteirizar(SefazServico::RetAutorizacao, SefazRoteiro{.cStat = QStringLiteral("105"), .semCabecalhoLote = true});
    NotaFiscalDto muda = novaNota(92);
    sefaz.autorizarSemResposta(muda.chaveAcesso);
    EXPECT_EQ(servico().emitir(muda).situacao, Situacao::autorizada);
    EXPECT_EQ(armazenada(muda.chaveAcesso)->situacao, Situacao::autorizada);
    EXPECT_EQ(count("SELECT ultimo_numero_nfce FROM config_nfe"), 92);

    // Nor does a refusal of the query by key that follows such an answer: SEFAZ may hold the
    // document authorised, so it stays stored and keeps its number.
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("103"));
    sefaz.roteirizar(SefazServico::RetAutorizacao, SefazRoteiro{.cStat = QStringLiteral("105"), .semCabecalhoLote = true});
    sefaz.roteirizar(SefazServico::Consulta, QStringLiteral("999"));
    NotaFiscalDto recusada = novaNota(93);
    // The caller still gets the refusal, but the row stays in process and the number column moves
    // on to 93. Giving the number back could reuse one that SEFAZ has already authorised.
    EXPECT_THROW(servico().emitir(recusada), ExcRejeicao);
    ASSERT_TRUE(armazenada(recusada.chaveAcesso));
    EXPECT_EQ(armazenada(recusada.chaveAcesso)->situacao, Situacao::loteEmProcessamento);
    EXPECT_EQ(count("SELECT ultimo_numero_nfce FROM config_nfe"), 93);
}

TEST_F(EmissaoTest, WithoutABatchResultServiceTheDocumentIsAskedForByItsKey) {
    // With `false` the SP row has no batch result address, so after a 103 the service must go
    // straight to the query by key, exactly once.
    apontarParaStandIn(QStringLiteral("SP"), false);
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("103"));
    NotaFiscalDto nota = novaNota(95);
    sefaz.autorizarSemResposta(nota.chaveAcesso);
    EXPECT_EQ(servico().emitir(nota).situacao, Situacao::autorizada);
    EXPECT_TRUE(sefaz.mensagens(SefazServico::RetAutorizacao).isEmpty());
    EXPECT_EQ(sefaz.mensagens(SefazServico::Consulta).size(), 1);
}

TEST_F(EmissaoTest, TheProxyCarriesEveryOperationWhenTheRowNamesOne) {
    db()->execute("UPDATE nfe_web_service SET proxy_api = ? WHERE uf = 'SP' AND ambiente = 2", {sefaz.proxyBaseUrl()});
    NotaFiscalDto nota = novaNota(100);
    NotaFiscalService service = servico();
    EXPECT_EQ(service.emitir(nota).situacao, Situacao::autorizada);
    NotaFiscalDto autorizada = *armazenada(nota.chaveAcesso);
    EXPECT_EQ(service.consultar(autorizada).situacao, Situacao::autorizada);
    EXPECT_EQ(service.cancelar(autorizada).situacao, Situacao::cancelada);
    // One call each for the emission, the query and the cancellation. The loop below then checks
    // that no request went to a SEFAZ address directly.
    EXPECT_EQ(sefaz.chamadasProxy(), 3);
    for (const LoopbackRequest& request : sefaz.requests()) {
        EXPECT_EQ(request.path, QStringLiteral("/sefaz/proxy/Proxy"));
        // Looks for the certificate's password followed by a quote, the form it would have at the
        // end of a quoted value in the body.
        EXPECT_FALSE(request.body.contains(sefaz.certificadoEmpresa().pkcs12Password.toUtf8() + '"'));
    }
}

TEST_F(EmissaoTest, ItemsWithoutNcmOrCestAreListed) {
    NotaFiscalService service = servico();
    // The result is a zero-based position, so item 3 gives 2. With several marks the last one
    // counts, 5 − 1 = 4, and a mark without a number gives −1, as does a text without a mark.
    EXPECT_EQ(NotaFiscalService::getPosicaoItem(QStringLiteral("Rejeição: [nItem:3] valor")), 2);
    EXPECT_EQ(NotaFiscalService::getPosicaoItem(QStringLiteral("nItem:1 e nItem:5")), 4);
    EXPECT_EQ(NotaFiscalService::getPosicaoItem(QStringLiteral("nItem: sem número")), -1);
    EXPECT_EQ(NotaFiscalService::getPosicaoItem(QStringLiteral("sem marca")), -1);
    EXPECT_EQ(NotaFiscalService::trataMotivo(QStringLiteral("Rejeição: Falha")), QStringLiteral("Falha"));
    EXPECT_EQ(NotaFiscalService::trataMotivo(QString()), QStringLiteral(""));
    // The prefix is written in capitals with its accents as separate combining characters, and it
    // must still be recognised and removed.
    EXPECT_EQ(NotaFiscalService::trataMotivo(QStringLiteral("REJEIC") + QChar(0x0327) + u'A' + QChar(0x0303) +
                                             QStringLiteral("O: X")),
              QStringLiteral("X"));

    NotaFiscalDto nota = novaNota(1);
    // The NCM is cut from the XML alone, so the check has to read the XML that would be sent
    // rather than the document's other fields.
    nota.autorizacao.xmlEnviado.replace("<NCM>21069090</NCM>", "");
    try {
        service.validarXmlNcmCest(nota);
        FAIL();
    } catch (const NcmXmlException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("NCM não informado para o produto: \n\t- PRODUTO\n"));
    }
    EnviNFe envi = *novaNota(2).autorizacao.getEnviNFe();
    // The same service and the same object give the opposite answer once the code is registered
    // for SP, so the table is consulted on each call.
    EXPECT_TRUE(service.precisaGerarXmlPorNcm(envi));
    db()->execute("INSERT INTO ncm_config (id_ncm_config, sigla_estado, codigo_ncm, excecao) VALUES ('n1', 'SP', '21069090', '')");
    EXPECT_FALSE(service.precisaGerarXmlPorNcm(envi));
}

// The real limits: a SEFAZ that answers after 31 seconds is given up on at 30.
TEST_F(EmissaoTest, TheRealLimitGivesUpOnAnAnswerAfterThirtySeconds) {
    // Pins the limit so that the 31000 ms delay stays one second beyond it. The test waits in real
    // time, and the document ends `indefinida` like those of the other transport faults.
    ASSERT_EQ(NFeRepository::kTempoLimitePadraoMs, 30000);
    sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.delayMs = 31000});
    NotaFiscalDto nota = novaNota(110);
    EXPECT_THROW(servico().emitir(nota), AppException);
    EXPECT_EQ(armazenada(nota.chaveAcesso)->situacao, Situacao::indefinida);
}

TEST_F(EmissaoTest, TheRealPauseBeforeTheBatchResultIsThreeSeconds) {
    ASSERT_EQ(NotaFiscalService::kEsperaConsultaLoteMs, 3000);
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("103"));
    // Options built here, rather than through `servico()`, leave the pause at its default; only
    // the network check is replaced, so the batch goes through the real wait.
    NotaFiscalService::Opcoes opcoes;
    opcoes.online = [] { return true; };
    NotaFiscalService service(notas, nfeConfig, webServices, dadosEmpresa, inutilizacaoServico(),
                              std::make_shared<NcmConfigRepositoryLocal>(), opcoes);
    NotaFiscalDto nota = novaNota(111);
    EXPECT_EQ(service.emitir(nota).situacao, Situacao::autorizada);
}

}  // namespace nota_fiscal_service_emissao_test
