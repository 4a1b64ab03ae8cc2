/*
 * Lays out the roll's closing block: centred lines on where to consult the note, then a row with
 * the QR code beside the consumer and emission details. The column ends with either the
 * contingency notice or the authorization protocol, depending on the emission type. For other
 * layouts the result is an empty list.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_informacoes_documento.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_consumidor.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_coluna.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_espaco.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_linha.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_qr_code.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"
#include "pkg_utils/extensions/string_extension.h"

PdfElementos DanfeInformacoesDocumento::build() const {
    return danfe_.layout() == Danfe::Layout::Rolo ? modelo65() : PdfElementos{};
}

PdfElementos DanfeInformacoesDocumento::protocoloAutorizacao() const {
    const auto centro = Qt::AlignHCenter;
    QString data;
    if (danfe_.infProt) {
        // The fallback is an invalid date, not agora_, so a missing receipt date leaves the line
        // blank instead of printing the moment of generation as the authorization date.
        const QDateTime recebimento = DanfeFormat::dataLocal(danfe_.infProt->dhRecbto, QDateTime());
        if (recebimento.isValid()) data = DanfeFormat::date(recebimento);
    }
    // Both labels are printed even without a protocol; only the values after them are then empty.
    return {std::make_shared<PdfTexto>(QList<PdfTrecho>{{QStringLiteral("Protocolo de autorização: "), true},
                                                        {danfe_.infProt ? danfe_.infProt->nProt : QString()}},
                                       centro),
            std::make_shared<PdfTexto>(QList<PdfTrecho>{{QStringLiteral("Data de autorização "), true}, {data}}, centro)};
}

PdfElementos DanfeInformacoesDocumento::modelo65() const {
    const InfNFe& infNFe = *danfe_.nfe.infNFe;
    const std::optional<InfNFeSupl>& supl = danfe_.nfe.infNFeSupl;
    const auto centro = Qt::AlignHCenter;
    // The state's page for consulting by the key; the QR code's own page where the document
    // names none.
    QString consulta;
    // Taking the section before the first "?" drops the query, so "pagina?p=123" gives "pagina".
    // Without the supplement both this text and the QR code content are empty.
    if (supl) consulta = !supl->urlChave.isEmpty() ? supl->urlChave : supl->qrCode.section(u'?', 0, 0);

    const Ide& ide = infNFe.ide;
    PdfElementos coluna{DanfeConsumidor::build(infNFe.dest), PdfEspaco::vertical(10),
                        PdfTexto::de(QStringLiteral("NFC-e nº ") + ide.nNF.rightJustified(9, u'0') + QStringLiteral("   Série ") +
                                         ide.serie + QStringLiteral("   ") +
                                         DanfeFormat::date(DanfeFormat::dataLocal(ide.dhEmi, agora_)),
                                     {.negrito = true})};
    // This is the same test as DanfeCabecalho::offline(), so the two must change together or the
    // top and bottom of the roll would disagree on contingency.
    if (ide.tpEmis == u"9") {
        coluna << PdfTexto::de(QStringLiteral("Via consumidor"), {.negrito = true}) << PdfEspaco::vertical(10)
               << PdfTexto::de(QStringLiteral("EMITIDA EM CONTINGÊNCIA"), {.negrito = true, .tamanho = 20})
               << PdfTexto::de(QStringLiteral("Pendente de autorização"), {.tamanho = 20});
    } else {
        coluna << protocoloAutorizacao();
    }

    // The QR code is given a size of 200, and the column, the only child with a flex, takes the
    // width left after it and the gap.
    return {PdfEspaco::vertical(20),
            PdfTexto::de(QStringLiteral("Consulte pela Chave de Acesso em"), {.negrito = true, .alinhamento = centro}),
            PdfTexto::de(consulta, {.alinhamento = centro}),
            PdfTexto::de(StringExtension::wordWrap(danfe_.chaveAcesso()), {.alinhamento = centro}),
            PdfEspaco::vertical(20),
            std::make_shared<PdfLinha>(QList<PdfLinha::Filho>{
                {.elemento = std::make_shared<PdfQrCode>(supl ? supl->qrCode : QString(), 200)},
                {.elemento = PdfEspaco::horizontal(15)},
                {.elemento = std::make_shared<PdfColuna>(coluna), .flex = 1},
            })};
}
