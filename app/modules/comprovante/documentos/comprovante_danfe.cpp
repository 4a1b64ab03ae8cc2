/*
 * Lays out the NFC-e on the receipt printer, reading the fiscal data from the NFe tree and the
 * authorisation, messages and notes from dados_. Emission type "9" steers the document: it adds
 * the contingency notice near the top and puts a second one where the protocol would stand.
 * Optional branches of the tree are tested before use, so a missing one leaves out its text or
 * prints a blank in its place. Long texts pass through a local helper that breaks them between
 * words for the printer's width.
 */
#include "app/modules/comprovante/documentos/comprovante_danfe.h"

#include "app/modules/comprovante/blocos/cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/consumidor_nfe_bloco.h"
#include "app/modules/comprovante/blocos/contingencia_bloco.h"
#include "app/modules/comprovante/blocos/danfe_itens_bloco.h"
#include "app/modules/comprovante/blocos/linhas_de_palavras.h"
#include "app/shared/time/clock.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

ComprovanteDANFE::ComprovanteDANFE(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                                   Dados dados)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada), dados_(std::move(dados)) {}

void ComprovanteDANFE::build() {
    IComprovante& c = comprovante();
    const DadosEmpresaDto& e = dadosEmpresa();
    // The column count is captured by value when the lambda is created, while the receipt is
    // captured by reference and must outlive it.
    const auto paragrafo = [&c, colunas = numeroColunas()](const QString& texto, const TextoOpcoes& opcoes = {}) {
        c.text(comprovante_texto::emLinhasDePalavras(texto, colunas), opcoes);
    };
    // Replaces a null QString with an empty one that is not null, so the header fields and the
    // consultation address are never passed on as null.
    const auto texto = [](const QString& v) { return v.isNull() ? QStringLiteral("") : v; };
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    const TextoOpcoes destaque{.alignment = ComprovanteAlignment::center, .bold = true};
    // Without an infNFe the document is built from a default one, so the fields below can be read
    // without testing it again.
    const InfNFe infNFe = dados_.nfe.infNFe.value_or(InfNFe());
    const bool contingencia = infNFe.ide.tpEmis == QLatin1String("9");

    CabecalhoBloco(c, {texto(e.razaoSocial), texto(e.nome), texto(e.cpfCnpj), texto(e.inscricaoEstadual), texto(e.fone),
                       texto(e.endereco.enderecoCompleto())},
                   e.logoEmpresa, true, logoHabilitada(), false)
        .build();
    c.line();
    paragrafo(QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"), centro);
    if (contingencia) ContingenciaBloco(c).build();
    c.line();
    c.textLeftAndRight(QStringLiteral("Cód"), QStringLiteral("Desc Qtd Un Vl Unit Vl Tot"), {.bold = true});
    // The block is kept in a variable because items and totals are two calls on the same data and
    // options. Under 48 columns it uses its compact form.
    DanfeItensBloco itens(c, infNFe, {.compacto = numeroColunas() < 48, .comCodigo = true, .valorComSimbolo = true});
    itens.itens();
    itens.totaisEPagamentos();

    c.line();
    c.text(QStringLiteral("Consulte pela Chave de Acesso em"), destaque);
    const QString urlChave = dados_.nfe.infNFeSupl ? dados_.nfe.infNFeSupl->urlChave : QString();
    paragrafo(texto(urlChave), centro);
    paragrafo(StringExtension::wordWrap(infNFe.chaveAcesso()), centro);
    c.line();
    if (infNFe.dest)
        ConsumidorNFeBloco(c, *infNFe.dest).build();
    else
        c.text(QStringLiteral("Consumidor não identificado"), destaque);
    // The number is padded to nine digits: "123" becomes "000000123". A longer one is not cut.
    c.text(QStringLiteral("NFC-e n ") + infNFe.ide.nNF.rightJustified(9, u'0') + QStringLiteral(" Série ") + infNFe.ide.serie,
           centro);
    const QDateTime agora = Clock::current().now();
    c.text(DanfeFormat::dataLocal(infNFe.ide.dhEmi, agora).toString(QStringLiteral("dd/MM/yy HH:mm:ss")), centro);
    if (contingencia) {
        // This second notice is given viaConsumidor, which tells the consumer's copy from the
        // establishment's.
        ContingenciaBloco(c, dados_.viaConsumidor).build();
    } else {
        c.text(QStringLiteral("Protocolo de Autorização:"), centro);
        c.text(dados_.protocolo, centro);
        c.text(QStringLiteral("Data de autorização:"), centro);
        c.text(dados_.dataAutorizacao.toLocalTime().toString(QStringLiteral("dd/MM/yy HH:mm:ss")), centro);
    }
    // "2" is the code for SEFAZ's test environment, whose documents have no fiscal value and must
    // say so.
    if (infNFe.ide.tpAmb == QLatin1String("2")) {
        c.line();
        paragrafo(QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"), destaque);
    }
    if (!isNullOrWhiteSpace(dados_.mensagemSefaz)) {
        c.line();
        paragrafo(dados_.mensagemSefaz, centro);
    }
    c.line();
    if (dados_.nfe.infNFeSupl && !dados_.nfe.infNFeSupl->qrCode.isEmpty()) c.qrCode(dados_.nfe.infNFeSupl->qrCode);
    c.line();
    // Both total and ICMSTot must be present before vTotTrib is read; otherwise an empty text goes
    // to the number conversion.
    const QString vTotTrib = infNFe.total && infNFe.total->ICMSTot ? infNFe.total->ICMSTot->vTotTrib : QString();
    paragrafo(QStringLiteral("Tributos Totais Incidentes (Lei Federal 12.741/2012): R$") +
              DoubleExtension::moneyWithoutSymbol(DanfeFormat::numero(vTotTrib)));
    // Without a source of the estimate there is nothing to credit.
    if (!isNullOrWhiteSpace(dados_.fonteTributos)) paragrafo(QStringLiteral("Fonte: ") + dados_.fonteTributos);
    QString infCpl = infNFe.infAdic ? infNFe.infAdic->infCpl : QString();
    // Two line breaks go in before the first '#', which itself is kept: "abc#def" becomes "abc", a
    // blank line, then "#def". Later ones are left alone, and a text without one is unchanged.
    if (const qsizetype cerquilha = infCpl.indexOf(u'#'); cerquilha >= 0) infCpl.insert(cerquilha, QStringLiteral("\n\n"));
    paragrafo(infCpl);
    c.line();
    c.text(QStringLiteral("Obrigado, volte sempre!"));
    if (!isNullOrWhiteSpace(dados_.observacao)) paragrafo(QStringLiteral("Obs.: ") + dados_.observacao);
    if (dados_.numeroAtendimento) c.text(QStringLiteral("Nro. atendimento: ") + *dados_.numeroAtendimento);
    // This document ends without the footer block, so it asks for the cut itself, ahead of
    // imprimir().
    c.cut();
    imprimir();
}
