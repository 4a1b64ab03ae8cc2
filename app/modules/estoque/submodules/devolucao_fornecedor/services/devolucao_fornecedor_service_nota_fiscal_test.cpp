#include <gtest/gtest.h>

#include <QFileInfo>
#include <array>

#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_emissao_nota_fiscal.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/testdata/devolucao_fornecedor_nota_fiscal_fixture.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "testing/app_exception_message.h"

namespace devolucao_fornecedor_service_nota_fiscal_test {

// A company in SP returning to a supplier in MG: another state's return, its ICMS-ST carried as
// other expenses, authorised, every total the sum of its written lines.
TEST_F(DevolucaoFornecedorNotaFiscalTest, AReturnFromSaoPauloToMinasIsAuthorised) {
    DevolucaoFornecedorService s = service();
    const NotaFiscalDto nota = s.emitirNotaFiscalDevolucao(devolucao());
    EXPECT_EQ(nota.situacao, EnumSituacaoNotaFiscal::autorizada);
    const NFe nfe = enviada(nota);
    const InfNFe& inf = *nfe.infNFe;
    EXPECT_EQ(inf.ide.idDest, QStringLiteral("2"));
    EXPECT_EQ(inf.ide.finNFe, QStringLiteral("4"));
    EXPECT_EQ(inf.det[0].prod->CFOP, QStringLiteral("6202"));
    EXPECT_EQ(inf.det[0].prod->vOutro, QStringLiteral("10.00"));
    EXPECT_EQ(inf.det[0].imposto->ICMS->item->campo(QStringLiteral("vICMSST")), QStringLiteral("0.00"));
    EXPECT_TRUE(inf.det[0].imposto->ICMS->item->campo(QStringLiteral("vFCPST")).isNull());
    EXPECT_EQ(inf.det[0].impostoDevol->IPI->vIPIDevol, QStringLiteral("4.29"));
    EXPECT_EQ(inf.det[0].dfeReferenciado->chaveAcesso, kChaveCompra);
    EXPECT_EQ(inf.det[1].prod->vOutro, QString()) << "the item's own other expenses give way in SP";
    EXPECT_EQ(inf.det[0].prod->xProd, QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    EXPECT_EQ(inf.det[1].prod->xProd, QStringLiteral("Biscoito recheado"));
    EXPECT_EQ(inf.total->ICMSTot->vProd, QStringLiteral("99.75"));  // 91.00 + 8.75
    totaisIguaisAsLinhas(inf);
    EXPECT_FALSE(inf.infRespTec) << "no technical responsible is configured";
    verificarAssinaturaESchema(nota);
}

// A company in MG returning within MG: the ICMS-ST in the item's group and in the totals.
TEST_F(DevolucaoFornecedorNotaFiscalTest, AReturnWithinMinasCarriesItsIcmsSt) {
    mudarEmpresaPara(QStringLiteral("cid-mg"));
    apontarParaStandIn(QStringLiteral("MG"));
    DevolucaoFornecedorService s = service();
    const NotaFiscalDto nota = s.emitirNotaFiscalDevolucao(devolucao());
    EXPECT_EQ(nota.situacao, EnumSituacaoNotaFiscal::autorizada);
    const NFe nfe = enviada(nota);
    const InfNFe& inf = *nfe.infNFe;
    EXPECT_EQ(inf.ide.idDest, QStringLiteral("1"));
    EXPECT_EQ(inf.det[0].prod->CFOP, QStringLiteral("5202"));
    EXPECT_EQ(inf.det[0].imposto->ICMS->item->campo(QStringLiteral("vBCST")), QStringLiteral("50.00"));
    EXPECT_EQ(inf.det[0].imposto->ICMS->item->campo(QStringLiteral("vICMSST")), QStringLiteral("10.00"));
    EXPECT_EQ(inf.det[1].prod->vOutro, QStringLiteral("1.50"));
    EXPECT_EQ(inf.total->ICMSTot->vST, QStringLiteral("10.00"));
    EXPECT_EQ(inf.total->ICMSTot->vNF, QStringLiteral("115.54"));  // 99.75 + 1.50 + 10.00 + 4.29
    totaisIguaisAsLinhas(inf);
    verificarAssinaturaESchema(nota);
}

// Many lines whose amounts fall on half cents: 0.125 exactly, 3 x 0.335 just above (1.0050000000000001)
// and 1.005 just below: each total is the sum of the cents the lines show, never the rounded
// sum of their doubles, which lands 10 cents away here.
TEST_F(DevolucaoFornecedorNotaFiscalTest, TotalsOfManyHalfCentLinesAreTheirWrittenCents) {
    mudarEmpresaPara(QStringLiteral("cid-mg"));
    apontarParaStandIn(QStringLiteral("MG"));
    DevolucaoFornecedorDto d = devolucao();
    const DevolucaoFornecedorItemDto modelo = d.itens[0];
    d.itens.clear();
    double somaDosDoubles = 0;
    for (int i = 0; i < 60; ++i) {
        DevolucaoFornecedorItemDto item = modelo;
        item.quantidade = i % 3 == 1 ? 3 : 1;
        item.precoUnitario = std::array{0.125, 0.335, 1.005}[i % 3];
        item.vBcSt = 0.125;
        item.vIcmsSt = 0.005;
        item.vIpiDevol = 1.005;
        item.vOutros = 0.015;
        somaDosDoubles += item.quantidade * item.precoUnitario;
        d.itens << item;
    }
    const NotaFiscalDto nota = service().emitirNotaFiscalDevolucao(d);
    EXPECT_EQ(nota.situacao, EnumSituacaoNotaFiscal::autorizada);
    const NFe nfe = enviada(nota);
    const InfNFe& inf = *nfe.infNFe;
    ASSERT_EQ(inf.det.size(), 60);
    totaisIguaisAsLinhas(inf);
    const qint64 vProd = DoubleExtension::toCents(inf.total->ICMSTot->vProd.toDouble());
    EXPECT_EQ(vProd, 20 * 13 + 20 * 101 + 20 * 100);
    EXPECT_NE(vProd, DoubleExtension::toCents(somaDosDoubles));
    verificarAssinaturaESchema(nota);
}

// The reimbursement recovers the ICMS-ST and FCP-ST the return NF-e wrote, line by line in
// cents: 60 lines of half a cent each are 60 cents in both, not the 30 of their summed amounts.
TEST_F(DevolucaoFornecedorNotaFiscalTest, TheReimbursementRecoversTheCentsTheReturnWrote) {
    mudarEmpresaPara(QStringLiteral("cid-mg"));
    DevolucaoFornecedorDto d = devolucao();
    d.fornecedor->endereco->cidade->siglaEstado = QStringLiteral("SP");
    const DevolucaoFornecedorItemDto modelo = d.itens[0];
    d.itens.clear();
    for (int i = 0; i < 60; ++i) {
        DevolucaoFornecedorItemDto item = modelo;
        item.vIcmsSt = 0.005;
        item.pFcpSt = 2;
        item.vFcpSt = 0.005;
        d.itens << item;
    }
    DevolucaoFornecedorService s = service();
    const InfNFe devolvida = *enviada(s.montarNotaFiscalDevolucao(d)).infNFe;
    EXPECT_EQ(devolvida.total->ICMSTot->vST, QStringLiteral("0.60"));
    EXPECT_EQ(devolvida.total->ICMSTot->vFCPST, QStringLiteral("0.60"));
    const InfNFe ressarcimento = *enviada(s.montarNotaFiscalRessarcimento(d, std::nullopt)).infNFe;
    ASSERT_EQ(ressarcimento.det.size(), 2);
    EXPECT_EQ(ressarcimento.det[0].imposto->ICMS->item->campo(QStringLiteral("vICMSST")), QStringLiteral("0.60"));
    EXPECT_EQ(ressarcimento.det[1].prod->vProd, QStringLiteral("0.60"));

    // So does the text of a reimbursement to a supplier in PB.
    mudarEmpresaPara(QStringLiteral("cid-sp"));
    d.fornecedor->endereco->cidade->siglaEstado = QStringLiteral("PB");
    const InfNFe paraPb = *enviada(s.montarNotaFiscalRessarcimento(d, std::nullopt)).infNFe;
    EXPECT_EQ(paraPb.det[0].prod->vOutro, QStringLiteral("0.60"));
    EXPECT_TRUE(paraPb.infAdic->infCpl.startsWith(QStringLiteral("Emitida para fins de ressarcimento. Valor do ICMS-ST R$ 0,60. ")))
        << paraPb.infAdic->infCpl.toStdString();
}

// The recipient's IE indicator follows the supplier's registration.
TEST_F(DevolucaoFornecedorNotaFiscalTest, TheRecipientsIeIndicatorFollowsTheSupplier) {
    struct Caso {
        QString ie;
        QString indicador;
        QString ieEscrita;
    };
    const QList<Caso> casos{{QStringLiteral("0623079040081"), QStringLiteral("1"), QStringLiteral("0623079040081")},
                            {QStringLiteral("ISENTO"), QStringLiteral("2"), QString()},
                            {QStringLiteral("isento"), QStringLiteral("2"), QString()},
                            {QString(), QStringLiteral("9"), QString()}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ie.toStdString());
        const NotaFiscalDto nota = service().montarNotaFiscalDevolucao(devolucao(caso.ie));
        const Dest& dest = *enviada(nota).infNFe->dest;
        EXPECT_EQ(dest.indIEDest, caso.indicador);
        EXPECT_EQ(dest.IE.isEmpty() ? QString() : dest.IE, caso.ieEscrita);
    }
}

// The technical responsible comes from the installation's settings: a company in PR writes the
// CSRT's id and the hash of its code and the key; without settings no group, and PR refuses.
TEST_F(DevolucaoFornecedorNotaFiscalTest, TheTechnicalResponsibleAndTheCsrtComeFromTheSettings) {
    const InfNFe sp = *enviada(service(responsavel()).montarNotaFiscalDevolucao(devolucao())).infNFe;
    ASSERT_TRUE(sp.infRespTec);
    EXPECT_EQ(sp.infRespTec->CNPJ, QStringLiteral("11222333000181"));
    EXPECT_TRUE(sp.infRespTec->idCSRT.isEmpty());

    mudarEmpresaPara(QStringLiteral("cid-pr"));
    const NotaFiscalDto nota = service(responsavel()).montarNotaFiscalDevolucao(devolucao());
    const InfNFe pr = *enviada(nota).infNFe;
    ASSERT_TRUE(pr.infRespTec);
    EXPECT_EQ(pr.infRespTec->idCSRT, QStringLiteral("01"));
    EXPECT_EQ(pr.infRespTec->hashCSRT, InfRespTec::calculaHashCSRT(kCsrt, nota.chaveAcesso));
    EXPECT_EQ(pr.infRespTec->hashCSRT.size(), 28);
    const QString recusa = QStringLiteral(
        "A nota fiscal do Paraná exige o código de segurança do responsável técnico (CSRT), que não está configurado "
        "nesta instalação. Entre em contato com o suporte.");
    EXPECT_EQ(appExceptionMessage([&] { service().montarNotaFiscalDevolucao(devolucao()); }), recusa);
    EXPECT_EQ(appExceptionMessage([&] { service(responsavel(QStringLiteral("02"))).montarNotaFiscalDevolucao(devolucao()); }), recusa);
}

// A rejection naming an item gets that item's product; an exchange without an answer leaves
// the record undefined and returns it.
TEST_F(DevolucaoFornecedorNotaFiscalTest, ARejectionNamesItsProductAndAnUnknownOutcomeIsReturned) {
    sefaz.roteirizar(SefazServico::Autorizacao,
                     SefazRoteiro{.cStat = QStringLiteral("806"), .xMotivo = QStringLiteral("Rejeicao: Operacao com ICMS-ST sem informacao do CEST [nItem:2]")});
    try {
        service().emitirNotaFiscalDevolucao(devolucao());
        ADD_FAILURE() << "no rejection";
    } catch (const ExcEmissaoNotaFiscal& e) {
        EXPECT_TRUE(e.text().endsWith(QStringLiteral(" Biscoito recheado"))) << e.text().toStdString();
        EXPECT_TRUE(e.erroTransmissao());
    }

    limitarEspera();
    sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.retida = true});
    const NotaFiscalDto nota = service().emitirNotaFiscalDevolucao(devolucao());
    EXPECT_EQ(nota.situacao, EnumSituacaoNotaFiscal::indefinida);
    sefaz.releaseHeldAnswers();
}

// A company in MG recovering the ICMS-ST of goods returned to a supplier in SP: one line of the
// ICMS-ST and one of the FCP-ST, the purchase invoice referenced once, authorised.
TEST_F(DevolucaoFornecedorNotaFiscalTest, TheReimbursementOfAMinasCompanyForASaoPauloSupplierIsAuthorised) {
    mudarEmpresaPara(QStringLiteral("cid-mg"));
    apontarParaStandIn(QStringLiteral("MG"));
    DevolucaoFornecedorDto d = devolucao();
    d.fornecedor->endereco->cidade->codigoCidade = 3550308;
    d.fornecedor->endereco->cidade->descricao = QStringLiteral("São Paulo");
    d.fornecedor->endereco->cidade->siglaEstado = QStringLiteral("SP");
    d.itens[1].vIcmsSt = 5;
    d.itens[1].vFcpSt = 1;
    const NotaFiscalDto nota = service().emitirNotaFiscalRessarcimento(d, std::nullopt);
    EXPECT_EQ(nota.situacao, EnumSituacaoNotaFiscal::autorizada);
    const NFe nfe = enviada(nota);
    const InfNFe& inf = *nfe.infNFe;
    EXPECT_EQ(inf.ide.natOp, QStringLiteral("Restituicao de ICMS-ST - Abatimento")) << "the layout writes texts without accents";
    EXPECT_EQ(inf.ide.finNFe, QStringLiteral("3"));
    EXPECT_EQ(inf.ide.tpNF, QStringLiteral("0"));
    ASSERT_EQ(inf.ide.nfRef.size(), 1);
    ASSERT_EQ(inf.det.size(), 2);
    EXPECT_EQ(inf.det[0].prod->CFOP, QStringLiteral("1603"));
    EXPECT_EQ(inf.det[1].prod->CFOP, QStringLiteral("1603"));
    EXPECT_EQ(inf.det[0].prod->vProd, QStringLiteral("15.00"));
    EXPECT_EQ(inf.det[0].imposto->ICMS->item->campo(QStringLiteral("vICMSST")), QStringLiteral("15.00"));
    EXPECT_EQ(inf.det[1].prod->vProd, QStringLiteral("1.00"));
    EXPECT_EQ(inf.total->ICMSTot->vProd, QStringLiteral("16.00"));
    EXPECT_EQ(inf.total->ICMSTot->vST, QStringLiteral("15.00"));
    EXPECT_EQ(inf.total->ICMSTot->vNF, QStringLiteral("31.00"));
    EXPECT_EQ(inf.infAdic->infCpl, QStringLiteral("Restituicao de ICMS/ST- art. 39 da Parte 1 do Anexo VII do RICMS. "
                                                  "Periodo de apuracao em 03/2026."))
        << inf.infAdic->infCpl.toStdString();
    verificarAssinaturaESchema(nota);

    // Typed amounts replace the lines' sums, a typed 0 falls back to them.
    const InfNFe manual = *enviada(service().montarNotaFiscalRessarcimento(d, ValoresRessarcimentoManual{12, 0})).infNFe;
    EXPECT_EQ(manual.det[0].prod->vProd, QStringLiteral("12.00"));
    EXPECT_EQ(manual.det[1].prod->vProd, QStringLiteral("1.00"));
}

// An authorised return NF-e is shared as one zip named after its key and cancelled by event
// 110111; a body cut during the cancellation never leaves it stuck, and only an authorised
// document is sent to be cancelled.
TEST_F(DevolucaoFornecedorNotaFiscalTest, AnAuthorisedReturnNfeIsSharedAndCancelled) {
    DevolucaoFornecedorService s = service();
    const NotaFiscalDto nota = s.emitirNotaFiscalDevolucao(devolucao());
    ASSERT_EQ(nota.situacao, EnumSituacaoNotaFiscal::autorizada);
    const CompartilhamentoNotaFiscal compartilhado = s.arquivosCompartilhamento(nota);
    EXPECT_EQ(compartilhado.titulo, QStringLiteral("NF-e Devolução ") + nota.chaveAcesso);
    ASSERT_EQ(compartilhado.arquivos.size(), 1);
    EXPECT_TRUE(compartilhado.arquivos.first().endsWith(QStringLiteral("/NF-e Devolução ") + nota.chaveAcesso + QStringLiteral(".zip")));
    EXPECT_TRUE(QFileInfo::exists(compartilhado.arquivos.first()));
    // A stored key that is not one names no file after itself.
    NotaFiscalDto adulterada = nota;
    adulterada.chaveAcesso = QStringLiteral("../../etc/passwd");
    EXPECT_EQ(s.arquivosCompartilhamento(adulterada).titulo, QStringLiteral("NF-e Devolução sem chave"));

    sefaz.roteirizar(SefazServico::Evento, SefazRoteiro{.cortarCorpo = true});
    EXPECT_ANY_THROW(s.cancelarNFe(nota));
    NotaFiscalDto atual = *s.buscarNotaFiscal(nota.base->id);
    if (atual.situacao == EnumSituacaoNotaFiscal::autorizada) atual = s.cancelarNFe(atual);
    EXPECT_EQ(atual.situacao, EnumSituacaoNotaFiscal::cancelada);
    EXPECT_EQ(s.buscarNotaFiscal(nota.base->id)->situacao, EnumSituacaoNotaFiscal::cancelada);

    const qsizetype eventos = sefaz.mensagens(SefazServico::Evento).size();
    EXPECT_EQ(appExceptionMessage([&] { s.cancelarNFe(atual); }),
              QStringLiteral("Somente NF-e na situação Autorizada pode ser cancelada."));
    EXPECT_EQ(sefaz.mensagens(SefazServico::Evento).size(), eventos);
}

// A return NF-e whose answer was lost is resolved by asking SEFAZ: one it never got is voided
// and discarded, one it authorised is cancelled there.
TEST_F(DevolucaoFornecedorNotaFiscalTest, AnUndeterminedReturnNfeIsSettledBySefaz) {
    DevolucaoFornecedorService s = service();
    sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.semElementoResposta = true});
    const NotaFiscalDto perdida = s.emitirNotaFiscalDevolucao(devolucao());
    ASSERT_EQ(perdida.situacao, EnumSituacaoNotaFiscal::indefinida);
    EXPECT_FALSE(s.tratarNotaFiscalIndefinida(perdida));
    EXPECT_FALSE(s.buscarNotaFiscal(perdida.base->id));

    sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.semElementoResposta = true});
    const NotaFiscalDto chegou = s.emitirNotaFiscalDevolucao(devolucao());
    ASSERT_EQ(chegou.situacao, EnumSituacaoNotaFiscal::indefinida);
    sefaz.autorizarSemResposta(chegou.chaveAcesso);
    const std::optional<NotaFiscalDto> resolvida = s.tratarNotaFiscalIndefinida(chegou);
    ASSERT_TRUE(resolvida);
    EXPECT_EQ(resolvida->situacao, EnumSituacaoNotaFiscal::cancelada);
}

}  // namespace devolucao_fornecedor_service_nota_fiscal_test
