/*
 * Closes the printed document, as a run of texts on the roll or as two boxes side by side on the
 * A4. On the roll the notices and the sale's own texts appear only when present, while the tax
 * line, the complementary text and the thanks are added in any case. On the A4 dadosAdicionais()
 * fills the left box. Both paths need infNFe to be set, whereas total and infAdic may be missing.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_rodape.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_visual.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_espaco.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

PdfElementos DanfeRodape::build() const {
    return danfe_.layout() == Danfe::Layout::Rolo ? modelo65() : modelo55();
}

bool DanfeRodape::homologacao() const { return danfe_.nfe.infNFe->ide.tpAmb == u"2"; }

PdfElementos DanfeRodape::modelo65() const {
    const InfNFe& infNFe = *danfe_.nfe.infNFe;
    const auto centro = Qt::AlignHCenter;
    PdfElementos out{PdfEspaco::vertical(20)};
    if (homologacao())
        out << PdfTexto::de(QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"), {.alinhamento = centro});
    out << PdfEspaco::vertical(30);
    if (notIsNullOrWhiteSpace(danfe_.mensagemSefaz))
        out << PdfTexto::de(danfe_.mensagemSefaz, {.alinhamento = centro}) << PdfEspaco::vertical(30);
    // Without totals this stays a null text, and the tax line below is still printed from it.
    const QString vTotTrib = infNFe.total && infNFe.total->ICMSTot ? infNFe.total->ICMSTot->vTotTrib : QString();
    QString infCpl = infNFe.infAdic ? infNFe.infAdic->infCpl : QString();
    // Only the first "#" gets the break, and it stays in the text: "A #B#C" becomes "A ", two line
    // breaks, then "#B#C". With no "#" indexOf gives -1 and the text is left as it is. The
    // insertion works on a copy, so the document is not changed.
    const qsizetype cerquilha = infCpl.indexOf(u'#');
    if (cerquilha >= 0) infCpl.insert(cerquilha, QStringLiteral("\n\n"));
    out << PdfTexto::de(QStringLiteral("Tributos Totais Incidentes (Lei Federal 12.741/2012): ") +
                            DoubleExtension::money(DanfeFormat::numero(vTotTrib)),
                        {.alinhamento = centro});
    // Without a source of the estimate there is nothing to credit, as on the printed receipt.
    if (notIsNullOrWhiteSpace(danfe_.fonteTributos))
        out << PdfTexto::de(QStringLiteral("Fonte: ") + danfe_.fonteTributos, {.alinhamento = centro});
    out << PdfTexto::de(infCpl, {.tamanho = 15, .alinhamento = centro}) << PdfEspaco::vertical(20)
        << PdfTexto::de(QStringLiteral("Obrigado, volte sempre!"), {.alinhamento = centro});
    if (notIsNullOrWhiteSpace(danfe_.observacao)) out << PdfTexto::de(QStringLiteral("Obs.: ") + danfe_.observacao, {});
    if (!danfe_.numeroAtendimento.isNull())
        out << PdfTexto::de(QStringLiteral("Nro. atendimento: ") + danfe_.numeroAtendimento, {});
    return out;
}

QString DanfeRodape::dadosAdicionais() const {
    const std::optional<InfAdic>& infAdic = danfe_.nfe.infNFe->infAdic;
    if (!infAdic) return {};
    QStringList textos{infAdic->infAdFisco, infAdic->infCpl};
    for (const ObsCont& obs : infAdic->obsCont) textos.append(obs.xTexto);
    QStringList pecas;
    // Taken by value, as the loop edits it. Dropping the texts left empty after trimming keeps the
    // join from putting two blanks in a row.
    for (QString texto : textos) {
        texto.remove(u'\n').remove(u'\r').remove(u'\t');
        texto = texto.trimmed();
        if (!texto.isEmpty()) pecas.append(texto);
    }
    return pecas.join(u' ');
}

PdfElementos DanfeRodape::modelo55() const {
    using namespace DanfeVisual;
    QStringList fisco;
    if (danfe_.nfe.infNFe->infAdic)
        for (const ObsFisco& obs : danfe_.nfe.infNFe->infAdic->obsFisco)
            if (!obs.xTexto.isEmpty()) fisco.append(obs.xTexto);
    // Equal weights give each box half the width. Both are drawn even when they have no content.
    return {PdfEspaco::vertical(10),
            linha({{1, quadroComTituloEconteudo(QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), dadosAdicionais(), 90)},
                   {1, quadroComTituloEconteudo(QStringLiteral("RESERVADO AO FISCO"), fisco.join(u' '), 90)}})};
}
