#include <QCryptographicHash>
#include <QRegularExpression>
#include <functional>
#include <typeinfo>

#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_emissao_nota_fiscal.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "app/modules/pdv/submodules/venda/exceptions/cliente_venda_nota_fiscal_exception.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_nota_fiscal_fixture.h"

namespace venda_service_emissao_test {

using Situacao = EnumSituacaoNotaFiscal;

// A sale saved through the sale service, its document sent to the SEFAZ stand-in by the real
// fiscal document service.
class VendaEmissaoTest : public VendaNotaFiscalTest {
protected:
    // The lines add up to 2 × 10 + 1 × 30 = 50, matching the cash payment and the total that the
    // authorisation test expects. The customer is set before saving, so it goes through
    // saveOrUpdate with the rest of the sale.
    VendaDto vendaSalva(std::optional<VendaClienteDto> cliente = std::nullopt) {
        VendaDto v = venda({item("p1", "Arroz", 2, 10), item("p2", "Refrigerante", 1, 30)}, {}, 0,
                           {pagamento(EnumFormaPagamento::dinheiro, 50)});
        v.cliente = std::move(cliente);
        return servico.saveOrUpdate(v);
    }

    // What the database holds for a sale, kept apart from the VendaDto so that a test can tell a
    // stored link from one that was only set in memory.
    struct Linha {
        QString idNotaFiscal;
        int versao = 0;
        bool deletada = false;
    };
    // Deleted sales are still found, because the query does not filter on data_hora_deletado but
    // turns it into a flag. A sale with no row gives an empty id, version 0 and not deleted.
    Linha linha(const VendaDto& v) {
        const QList<SqlRow> rows = db()->rawQuery(
            "SELECT id_nota_fiscal, versao, data_hora_deletado IS NOT NULL AS deletada FROM venda WHERE id_venda = ?",
            {v.base->id});
        if (rows.isEmpty()) return {};
        const SqlRow& r = rows.first();
        return {r.value(QStringLiteral("id_nota_fiscal")).toString(), r.value(QStringLiteral("versao")).toInt(),
                r.value(QStringLiteral("deletada")).toBool()};
    }

    // Declared ahead of servico, so it is constructed first and destroyed last.
    BaseCentralizadaDeTeste base;
    VendaService servico = vendaService();
};

TEST_F(VendaEmissaoTest, AnAuthorisedDocumentIsLinkedToTheSaleWithOneVersionMore) {
    VendaDto v = vendaSalva();
    // Read from the row before issuing, since the issue itself raises the version.
    const int versao = linha(v).versao;
    const NotaFiscalDto nota = servico.emitirNotaFiscal(v);
    EXPECT_EQ(nota.situacao, Situacao::autorizada);
    EXPECT_EQ(nota.modelo, EnumModelo::NFCe);
    EXPECT_DOUBLE_EQ(nota.valorTotal, 50);
    ASSERT_TRUE(sefaz.nota(nota.chaveAcesso));
    EXPECT_EQ(sefaz.nota(nota.chaveAcesso)->situacao, SefazNota::Situacao::Autorizada);
    EXPECT_EQ(armazenada(nota.chaveAcesso)->situacao, Situacao::autorizada);
    EXPECT_EQ(v.idNotaFiscal, nota.base->id);
    EXPECT_EQ(linha(v).idNotaFiscal, nota.base->id);
    // Linking goes through updateIdNotaFiscal once, which accounts for exactly one step in the
    // version.
    EXPECT_EQ(linha(v).versao, versao + 1);

    // A sale whose document is authorised is not issued again.
    try {
        // Without the retry flag, a live document is only accepted in the indefinite state, where
        // it can be resolved first. An authorised one is turned away before anything is built.
        servico.emitirNotaFiscal(v);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Erro ao tratar nota pendente.\nNota fiscal pendente da venda em situação "
                                              "diferente de indefinida."));
    }
    try {
        // The last argument asks for a retry, which takes the other branch: it accepts only a
        // document not yet sent, hence the different message.
        servico.emitirNotaFiscal(v, std::nullopt, false, true);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nota fiscal pendente da venda em situação diferente de não enviada."));
    }
    // Still the single message of the first issue, so both refusals came before any transmission.
    EXPECT_EQ(sefaz.mensagens(SefazServico::Autorizacao).size(), 1);
}

TEST_F(VendaEmissaoTest, RecipientAndCompanyRefusalsOfAnNfeBecomeTheirOwnErrors) {
    // Holding type_info by reference is sound because typeid objects live until the program ends.
    struct Caso {
        const char* cStat;
        const std::type_info& tipo;
    } casos[] = {
        {"209", typeid(ExcDadosEmpresaInvalido)},
        {"719", typeid(NFeSemAIdentificacaoDoDestinatarioException)},
        {"726", typeid(NFeSemEnderecoDoDestinatarioException)},
        {"210", typeid(NFeIEDestinatarioInvalidaException)},
        {"233", typeid(NFeIEDestinatarioNaoCadastradaException)},
    };
    // Makes the company customer below receive an NF-e. Codes 719, 726, 210 and 233 get their own
    // exception only on that model, and the check for model 55 after the loop confirms the setting
    // took effect.
    db()->execute("UPDATE config_nfe SET emitir_nfe_automaticamente_para_pessoa_juridica = 1");
    const VendaClienteDto empresa = clienteComEndereco("cli2", QString(), "11.222.333/0001-81");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cStat);
        // A fresh sale for each code, so no case starts from what the one before it left behind.
        VendaDto v = vendaSalva(empresa);
        sefaz.roteirizar(SefazServico::Autorizacao, QString::fromLatin1(caso.cStat));
        try {
            servico.emitirNotaFiscal(v, empresa);
            // Records the failure without leaving the test, so the remaining codes still run.
            ADD_FAILURE() << "no refusal";
        } catch (const std::exception& e) {
            // Through a reference to a polymorphic base, typeid gives the dynamic type, so this
            // demands the exact class and a derived one would not pass.
            EXPECT_EQ(typeid(e), caso.tipo) << typeid(e).name();
        }
        // A refused document must not stay attached: the id is empty in memory and in the row,
        // leaving the sale free to be issued again.
        EXPECT_TRUE(v.idNotaFiscal.isEmpty());
        EXPECT_TRUE(linha(v).idNotaFiscal.isEmpty());
    }
    // One message per case. It is an ASSERT because the next line calls first(), which needs a
    // list that is not empty.
    ASSERT_EQ(sefaz.mensagens(SefazServico::Autorizacao).size(), 5);
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Autorizacao).first().contains("<mod>55</mod>"));

    // On an NFC-e the same refusal is the transmission's error, wrapping SEFAZ's.
    VendaDto consumidor = vendaSalva();
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("233"));
    try {
        servico.emitirNotaFiscal(consumidor);
        FAIL();
    } catch (const ExcEmissaoNotaFiscal& e) {
        // The wrapper marks a transmission error while the cause keeps SEFAZ's code, so a caller
        // can still reach the 233 through rethrowCause.
        EXPECT_TRUE(e.erroTransmissao());
        try {
            e.rethrowCause();
            FAIL();
        } catch (const ExcRejeicao& r) {
            EXPECT_EQ(r.codigo(), QStringLiteral("233"));
        }
    }
}

TEST_F(VendaEmissaoTest, ARefusalNamingALineEndsWithThatLinesProduct) {
    VendaDto v = vendaSalva();
    // SEFAZ counts lines from 1, so nItem:2 is index 1 in the document, the Refrigerante line. The
    // service appends that name after the bracket.
    sefaz.roteirizar(SefazServico::Autorizacao,
                     SefazRoteiro{.cStat = QStringLiteral("778"), .xMotivo = QStringLiteral("Rejeição: NCM inexistente [nItem:2]")});
    try {
        servico.emitirNotaFiscal(v);
        FAIL();
    } catch (const ExcEmissaoNotaFiscal& e) {
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("[nItem:2] Refrigerante"))) << e.message().toStdString();
        try {
            e.rethrowCause();
        } catch (const ExcRejeicao& r) {
            EXPECT_EQ(r.codigo(), QStringLiteral("778"));
        }
    }
}

// SEFAZ refuses a line whose quantity × unit price misses its total by more than a cent, and a
// number it voided.
TEST_F(VendaEmissaoTest, ASaleGoesOutUnderTheFirstNumberNoVoidedRangeHoldsWithItsUnitPricesDecimals) {
    // Voiding 1 to 3 leaves 4 as the first free number, which is what the issued document must
    // carry.
    const NotaFiscalInutilizacaoDto faixa = faixaInutilizacao(1, 3);
    auto inutilizacao = inutilizacaoServico();
    inutilizacao->salvarInutilizada(inutilizacao->inutilizar(faixa));

    // 5 × 1.005 is 5.025 and goes out as 5.02, half a cent away. A unit price cut to two decimals
    // would give 5.05 or 5.00, two cents or more from the total, and be refused.
    VendaDto nova = venda({item("p1", "Arroz", 5, 1.005)}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 5.025)});
    VendaDto v = servico.saveOrUpdate(nova);
    const NotaFiscalDto nota = servico.emitirNotaFiscal(v);
    EXPECT_EQ(nota.situacao, Situacao::autorizada);
    EXPECT_EQ(nota.numero, 4);
    EXPECT_TRUE(nota.autorizacao.xmlEnviado.contains("<qCom>5.0000</qCom><vUnCom>1.005</vUnCom><vProd>5.02</vProd>"))
        << nota.autorizacao.xmlEnviado.toStdString();
}

TEST_F(VendaEmissaoTest, TheDocumentListsTheLinesInTheOrderOfTheSale) {
    // The products are deliberately out of id order (2, 3, 1), so a document sorted by product
    // would fail.
    VendaDto nova = venda({item("p2", "Refrigerante", 1, 30), item("p3", "Serviço de montagem", 1, 5), item("p1", "Arroz", 2, 10)},
                          {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 55)});
    VendaDto v = servico.saveOrUpdate(nova);
    // Issuing from a sale read back from the database shows that the line order survives storage,
    // not just the trip through memory.
    std::optional<VendaDto> lida = servico.getById(v.base->id);
    ASSERT_TRUE(lida);
    const NotaFiscalDto nota = servico.emitirNotaFiscal(*lida);
    const QByteArray& xml = nota.autorizacao.xmlEnviado;
    const qsizetype refrigerante = xml.indexOf("<cProd>2</cProd>"), montagem = xml.indexOf("<cProd>3</cProd>"),
                    arroz = xml.indexOf("<cProd>1</cProd>");
    // indexOf gives -1 for missing text. Requiring the first position to be at least 0 and the
    // others to rise strictly also proves that all three lines are present.
    EXPECT_TRUE(refrigerante >= 0 && refrigerante < montagem && montagem < arroz) << xml.toStdString();
}

TEST_F(VendaEmissaoTest, ALostAnswerKeepsTheIndefiniteDocumentOnTheSaleUntilItIsResolved) {
    VendaDto v = vendaSalva();
    // A server error says nothing about whether the document was authorised, unlike a rejection
    // code, so it must not be handled as a refusal.
    sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.httpStatus = 500, .httpBody = "<soap:Fault/>"});
    EXPECT_THROW(servico.emitirNotaFiscal(v), ExcEmissaoNotaFiscal);
    ASSERT_FALSE(v.idNotaFiscal.isEmpty()) << "the sale keeps the document it may have issued";
    // Taken before the second issue, which removes this document from storage; its key is needed
    // afterwards for the comparisons.
    const std::optional<NotaFiscalDto> indefinida = notaFiscalService->getById(v.idNotaFiscal);
    ASSERT_TRUE(indefinida);
    EXPECT_EQ(indefinida->situacao, Situacao::indefinida);

    // SEFAZ never got it: the next issue voids its number and sends a new document.
    const NotaFiscalDto nova = servico.emitirNotaFiscal(v);
    EXPECT_EQ(nova.situacao, Situacao::autorizada);
    EXPECT_NE(nova.chaveAcesso, indefinida->chaveAcesso);
    EXPECT_EQ(linha(v).idNotaFiscal, nova.base->id);
    EXPECT_FALSE(armazenada(indefinida->chaveAcesso));
}

TEST_F(VendaEmissaoTest, AnOfflineDocumentIsKeptAndARetryTakesItAgainUnderTheSameKey) {
    VendaDto v = vendaSalva();
    const NotaFiscalDto offline = servico.emitirNotaFiscal(v, std::nullopt, true);
    EXPECT_TRUE(offline.offline);
    // An offline issue stores the document without contacting SEFAZ.
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Autorizacao).isEmpty());
    EXPECT_TRUE(offline.autorizacao.xmlEnviado.contains("<tpEmis>9</tpEmis>"));
    EXPECT_EQ(linha(v).idNotaFiscal, offline.base->id);

    // A retry takes the pending document again unchanged: same key, no second row, no link.
    const NotaFiscalDto outraVez = servico.emitirNotaFiscal(v, std::nullopt, false, true);
    EXPECT_EQ(outraVez.chaveAcesso, offline.chaveAcesso);
    EXPECT_EQ(outraVez.base->id, offline.base->id);
    EXPECT_EQ(linha(v).idNotaFiscal, offline.base->id);
    // Counts the whole table, so a duplicate document would show even if the sale did not point to
    // it.
    EXPECT_EQ(db()->rawQuery("SELECT 1 FROM nota_fiscal").size(), 1);
    EXPECT_TRUE(armazenada(offline.chaveAcesso)->idNotaFiscalSubstituta.isEmpty());
}

TEST_F(VendaEmissaoTest, ASaleWhoseDocumentWasCancelledGetsANewOneLinkedAsItsSubstitute) {
    VendaDto v = vendaSalva();
    const NotaFiscalDto primeira = servico.emitirNotaFiscal(v);
    // Cancels only the document, directly in the table. Going through servico.cancelar would
    // delete the sale as well, and there would be nothing left to issue again.
    db()->execute("UPDATE nota_fiscal SET situacao = ? WHERE id_nota_fiscal = ?",
                  {EnumSituacaoNotaFiscalHelper::value(Situacao::cancelada), primeira.base->id});
    const NotaFiscalDto segunda = servico.emitirNotaFiscal(v);
    EXPECT_NE(segunda.chaveAcesso, primeira.chaveAcesso);
    EXPECT_EQ(linha(v).idNotaFiscal, segunda.base->id);
    // The link runs from the old document to the new one, so it is read from the first.
    EXPECT_EQ(notaFiscalService->getById(primeira.base->id)->idNotaFiscalSubstituta, segunda.base->id);
}

TEST_F(VendaEmissaoTest, ACancellationSefazRefusesKeepsTheSaleAndAnAcceptedOneDeletesIt) {
    VendaDto v = vendaSalva();
    const NotaFiscalDto nota = servico.emitirNotaFiscal(v);
    // Scripts a refusal for the cancellation event. The second cancelar below runs without a
    // script and is accepted.
    sefaz.roteirizar(SefazServico::Evento, QStringLiteral("573"));
    EXPECT_THROW(servico.cancelar(v), ExcRejeicao);
    // The sale may be deleted only after SEFAZ accepts the event; otherwise an authorised document
    // would be left without its sale.
    EXPECT_FALSE(linha(v).deletada);
    EXPECT_EQ(armazenada(nota.chaveAcesso)->situacao, Situacao::autorizada);

    servico.cancelar(v);
    EXPECT_TRUE(linha(v).deletada);
    EXPECT_EQ(sefaz.nota(nota.chaveAcesso)->situacao, SefazNota::Situacao::Cancelada);
    EXPECT_EQ(armazenada(nota.chaveAcesso)->situacao, Situacao::cancelada);
}

// The CSC is sealed at rest; one this installation cannot read (sealed by another, after a restore
// or on a new machine), a blank one or a missing id stops the NFC-e before it takes a number, with
// the operator sent to type it. Typed again, the next document is number 1 and its QR hash is
// the one the CSC gives.
TEST_F(VendaEmissaoTest, AnNfceWithoutAReadableCscIsRefusedBeforeItTakesANumber) {
    const QString mensagem = QStringLiteral(
        "A NFC-e não foi emitida: o CSC não está configurado ou não pôde ser lido nesta instalação. "
        "Digite o Id CSC e o CSC em Configurações > Nota fiscal e emita novamente.");
    // The column must not contain the CSC as typed.
    EXPECT_FALSE(db()->rawQuery("SELECT csc FROM config_nfe").first().first().toString().contains("CSC-TESTE"));
    const auto selarComOutraInstalacao = [this] {
        const QByteArray proprio = qgetenv("OSKEL_LOCAL_KEY_SECRET");
        qputenv("OSKEL_LOCAL_KEY_SECRET", "another-installations-secret-0123456789abcdef");
        NfeConfigService(nfeConfig).saveOrUpdate(*nfeConfig->get());
        // The environment belongs to the whole process, so the installation's own secret has to be
        // back before the issue tries to read what the other one sealed.
        qputenv("OSKEL_LOCAL_KEY_SECRET", proprio);
    };
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
    };
    const Caso casos[] = {
        {"sealed by another installation", selarComOutraInstalacao},
        {"no CSC", [this] { db()->execute("UPDATE config_nfe SET csc = ''"); }},
        {"no CSC id", [this] { db()->execute("UPDATE config_nfe SET id_csc = 0"); }},
    };
    // One sale serves all three cases, which works because a refusal must leave it untouched.
    VendaDto v = vendaSalva();
    const int versao = linha(v).versao;
    // Captured while the CSC is still readable. It is used to restore the configuration and as the
    // reference for the number counter.
    const NfeConfigDto digitada = *nfeConfig->get();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Undoes the damage of the previous case, so each refusal has a single cause.
        NfeConfigService(nfeConfig).saveOrUpdate(digitada);
        caso.preparar();
        try {
            servico.emitirNotaFiscal(v);
            ADD_FAILURE() << "emitted";
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), mensagem);
        }
        EXPECT_TRUE(v.idNotaFiscal.isEmpty());
        EXPECT_TRUE(linha(v).idNotaFiscal.isEmpty());
        // An unchanged version shows that the refusal did not reach updateIdNotaFiscal.
        EXPECT_EQ(linha(v).versao, versao);
        EXPECT_TRUE(db()->rawQuery("SELECT 1 FROM nota_fiscal").isEmpty());
        // The counter must not move either: a number taken for a document that is not issued would
        // leave a gap in the series.
        EXPECT_EQ(db()->rawQuery("SELECT ultimo_numero_nfce FROM config_nfe").first().first().toLongLong(),
                  digitada.ultimoNumeroNfce);
    }
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Autorizacao).isEmpty());

    NfeConfigService(nfeConfig).saveOrUpdate(digitada);
    const NotaFiscalDto nota = servico.emitirNotaFiscal(v);
    EXPECT_EQ(nota.situacao, Situacao::autorizada);
    // Three refusals came before this, and the first number is still available.
    EXPECT_EQ(nota.numero, 1);
    const QString xml = QString::fromUtf8(nota.autorizacao.xmlEnviado);
    // Group 1 is the parameter text after "?p=" and group 2 the 40 hex digits after the last bar,
    // the length of a SHA-1 digest.
    const QRegularExpressionMatch qr = QRegularExpression(QStringLiteral("<qrCode><!\\[CDATA\\[[^?]*\\?p=(.*)\\|([0-9A-F]{40})\\]\\]>")).match(xml);
    ASSERT_TRUE(qr.hasMatch()) << xml.toStdString();
    EXPECT_EQ(qr.captured(1), nota.chaveAcesso + QStringLiteral("|2|2|1"));
    // The hash covers the parameters with the CSC appended directly, with no bar between them,
    // written in upper-case hex. A CSC altered by sealing and unsealing would give a different
    // digest.
    EXPECT_EQ(qr.captured(2),
              QString::fromLatin1(QCryptographicHash::hash((qr.captured(1) + QStringLiteral("CSC-TESTE")).toUtf8(),
                                                           QCryptographicHash::Sha1)
                                      .toHex()
                                      .toUpper()));
}

// The version-3 QR code carries no CSC: a shop on it issues without one.
TEST_F(VendaEmissaoTest, AQrCodeOfVersionThreeNeedsNoCsc) {
    // The same blank CSC and zero id that the previous test sees refused, so the QR code version
    // alone makes the difference.
    db()->execute("UPDATE config_nfe SET versao_qrcode = '3', csc = '', id_csc = 0");
    VendaDto v = vendaSalva();
    EXPECT_EQ(servico.emitirNotaFiscal(v).situacao, Situacao::autorizada);
}

}  // namespace venda_service_emissao_test
