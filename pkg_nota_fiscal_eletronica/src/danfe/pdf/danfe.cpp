/*
 * Renders a stored document as PDF bytes in memory and saves them as one file. generate asks
 * layout for the model first, which also proves that infNFe is present, then runs the roll or the
 * A4 builder, and names and writes the file last. Both builders share the Pdf helper and measure
 * their blocks before painting starts: the roll to size its page, the A4 to place rows and count
 * pages. A PDF or file that can't be produced ends in AppException.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/mask.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_cabecalho.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_informacoes_documento.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_itens.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_rodape.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_totais.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_coluna.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_espaco.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/safe_file_name.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace danfe_impl {

// Device units per inch of the PDF writer; the layout works in points.
constexpr int kResolucao = 720;
// 210 x 297 mm in points: 210 / 25.4 * 72 = 595.28 and 297 / 25.4 * 72 = 841.89.
constexpr double kLarguraA4 = 595.28;
constexpr double kAlturaA4 = 841.89;

struct Pdf {
    // Members are built in declaration order and destroyed in reverse, so the buffer exists before
    // the writer that points to it and outlives it.
    QBuffer destino;
    QPdfWriter writer{&destino};
    PdfContexto contexto;

    Pdf(const QString& familia, double tamanhoBase) {
        destino.open(QIODevice::WriteOnly);
        writer.setResolution(kResolucao);
        writer.setCreator(QStringLiteral("Oskel"));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        contexto = {&writer, kResolucao / 72.0, familia, tamanhoBase};
    }

    void comecar(QPainter& pintor) {
        if (!pintor.begin(&writer)) throw AppException(QStringLiteral("Não foi possível gerar o PDF do DANFE."));
    }

    QByteArray terminar(QPainter& pintor) {
        // end() makes the writer finish the PDF, so the bytes are complete only after it; reading
        // destino earlier would give a truncated document.
        if (!pintor.end() || destino.data().isEmpty())
            throw AppException(QStringLiteral("Não foi possível gerar o PDF do DANFE."));
        return destino.data();
    }
};

bool chaveValida(const QString& chave) {
    if (chave.size() != 44) return false;
    // Plain ASCII ranges: isLetterOrNumber would also let accented and other Unicode letters into
    // the file name.
    for (const QChar c : chave)
        if (!(c >= u'0' && c <= u'9') && !(c >= u'A' && c <= u'Z') && !(c >= u'a' && c <= u'z')) return false;
    return true;
}

}  // namespace danfe_impl

Danfe::Layout Danfe::layout() const {
    if (nfe.infNFe) {
        if (nfe.infNFe->ide.mod == u"65") return Layout::Rolo;
        if (nfe.infNFe->ide.mod == u"55") return Layout::A4;
    }
    throw AppException(QStringLiteral("Modelo não implementado."));
}

QString Danfe::chaveAcesso() const {
    if (!nfe.infNFe) return {};
    // A FormatException becomes an empty key, which nomeArquivo then replaces with series and
    // number; other exceptions pass through.
    try {
        return nfe.infNFe->chaveAcesso();
    } catch (const FormatException&) {
        return {};
    }
}

QString Danfe::nomeArquivo() const {
    const QString chave = chaveAcesso();
    QString identificacao = chave;
    if (!danfe_impl::chaveValida(chave)) {
        // Needs infNFe, which generate has already established through layout. Series "1" and
        // number "123" give "1-123".
        const Ide& ide = nfe.infNFe->ide;
        identificacao = Mask::keepNumber(ide.serie) + u'-' + Mask::keepNumber(ide.nNF);
    }
    return SafeFileName::of(QStringLiteral("NFe") + identificacao + QStringLiteral("-via-consumidor.pdf"));
}

QString Danfe::generate(const QDateTime& agora) const {
    const QByteArray bytes = layout() == Layout::Rolo ? modelo65(agora) : modelo55(agora);
    // Joined without a separator, so the folder text has to end in one.
    const QString caminho = getCustomTemporaryDirectory() + nomeArquivo();
    QSaveFile arquivo(caminho);
    // QSaveFile writes to a temporary file that commit renames over the target. A failed open or a
    // short write skips commit, and the destructor then discards the partial file.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw AppException(QStringLiteral("Não foi possível gravar o arquivo do DANFE: ") + arquivo.errorString());
    return caminho;
}

QByteArray Danfe::modelo65(const QDateTime& agora) const {
    danfe_impl::Pdf pdf(PdfFontes::sans(), 18);
    PdfElementos blocos;
    blocos << DanfeCabecalho(*this, agora).build() << PdfEspaco::vertical(20) << DanfeItens(*this).build()
           << PdfEspaco::vertical(10) << DanfeTotais(*this).build() << PdfEspaco::vertical(20)
           << DanfeInformacoesDocumento(*this, agora).build() << PdfEspaco::vertical(20) << DanfeRodape(*this).build();
    const PdfColuna pagina(blocos);
    const QMarginsF margens(25, 30, 25, 30);
    const double largura = danfe_impl::kLarguraA4 - margens.left() - margens.right();
    const double altura = pagina.altura(pdf.contexto, largura);
    // The page is as tall as its content plus 60 points of margins, and is set before begin so
    // that it applies to the first page. ExactMatch keeps Qt from swapping it for a close standard
    // size.
    pdf.writer.setPageSize(QPageSize(QSizeF(danfe_impl::kLarguraA4, altura + margens.top() + margens.bottom()),
                                     QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter pintor;
    pdf.comecar(pintor);
    pagina.desenhar(pintor, pdf.contexto, QRectF(margens.left(), margens.top(), largura, altura));
    return pdf.terminar(pintor);
}

QByteArray Danfe::modelo55(const QDateTime& agora) const {
    using danfe_impl::kAlturaA4;
    using danfe_impl::kLarguraA4;
    danfe_impl::Pdf pdf(PdfFontes::serif(), 6);
    pdf.writer.setPageSize(QPageSize(QPageSize::A4));
    const double margem = 20;
    const double largura = kLarguraA4 - 2 * margem;
    const double alturaUtil = kAlturaA4 - 2 * margem;

    // Page 1 carries the header and the footer; the items flow between them and then over
    // whole pages. The header's height does not depend on the page count it prints.
    const PdfColuna rodape(DanfeRodape(*this).build());
    const double alturaRodape = rodape.altura(pdf.contexto, largura);
    // Measured on a throwaway header, because the page count is known only after the rows are
    // placed.
    const double alturaCabecalho = PdfColuna(DanfeCabecalho(*this, agora).build()).altura(pdf.contexto, largura);

    struct Colocado {
        PdfElementoPtr elemento;
        double y;
        double altura;
    };
    // Starts with one empty page, so last() is valid and page 1 is drawn even without items.
    QList<QList<Colocado>> paginas{{}};
    double y = margem + alturaCabecalho;
    // With a header of 300 and a footer of 100 points, rows run from 320 to 721.89. Rows of 12
    // points fit 33 times, down to 716; the next would reach 728 and moves to page 2, where y
    // restarts at 20 and the limit is 821.89.
    double limite = kAlturaA4 - margem - alturaRodape;
    for (const PdfElementoPtr& elemento : DanfeItens(*this).build()) {
        const double h = elemento->altura(pdf.contexto, largura);
        // A row taller than a whole page still goes on a page of its own.
        if (y + h > limite && !paginas.last().isEmpty()) {
            paginas.append(QList<Colocado>());
            y = margem;
            limite = margem + alturaUtil;
        }
        paginas.last().append({elemento, y, h});
        y += h;
    }

    const PdfColuna cabecalho(DanfeCabecalho(*this, agora, int(paginas.size())).build());
    QPainter pintor;
    pdf.comecar(pintor);
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        // After begin the writer is already on its first page, so newPage is for the later ones.
        if (i > 0) pdf.writer.newPage();
        if (i == 0) {
            cabecalho.desenhar(pintor, pdf.contexto, QRectF(margem, margem, largura, alturaCabecalho));
            rodape.desenhar(pintor, pdf.contexto, QRectF(margem, kAlturaA4 - margem - alturaRodape, largura, alturaRodape));
        }
        for (const Colocado& c : paginas[i]) c.elemento->desenhar(pintor, pdf.contexto, QRectF(margem, c.y, largura, c.altura));
    }
    return pdf.terminar(pintor);
}
