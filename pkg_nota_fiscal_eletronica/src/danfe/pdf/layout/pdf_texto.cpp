/*
 * Lays styled runs out as one paragraph with QTextLayout and keeps that layout between calls.
 * Measuring and drawing all go through disposto, which builds the text and formats once and breaks
 * the lines again only when the width changes. The layout works in device units, while the stored
 * width, height and natural width are in points.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"

#include <QPainter>
#include <QTextOption>

PdfTexto::PdfTexto(QList<PdfTrecho> trechos, Qt::Alignment alinhamento, int maxLinhas)
    : trechos_(std::move(trechos)), alinhamento_(alinhamento), maxLinhas_(maxLinhas) {}

PdfElementoPtr PdfTexto::de(const QString& texto, const Estilo& estilo) {
    return std::make_shared<PdfTexto>(QList<PdfTrecho>{{texto, estilo.negrito, estilo.tamanho}}, estilo.alinhamento,
                                      estilo.maxLinhas);
}

const QTextLayout& PdfTexto::disposto(const PdfContexto& contexto, double largura) const {
    // Exact comparison is enough: a slightly different width merely costs another layout.
    if (layout_ && larguraDisposta_ == largura) return *layout_;
    if (!layout_) {
        QString texto;
        QList<QTextLayout::FormatRange> formatos;
        QFont base(contexto.familia);
        base.setPointSizeF(contexto.tamanhoBase);
        for (const PdfTrecho& trecho : trechos_) {
            QFont fonte(contexto.familia);
            fonte.setPointSizeF(trecho.tamanho > 0 ? trecho.tamanho : contexto.tamanhoBase);
            fonte.setBold(trecho.negrito);
            QTextCharFormat formato;
            formato.setFont(fonte);
            QString parte = trecho.texto;
            // QTextLayout breaks lines at the line separator, not at '\n'. The swap is one
            // character for one, so run lengths stay the same.
            parte.replace(u'\n', QChar::LineSeparator);
            // The range starts where the text built so far ends, so it must be recorded before the
            // append: runs "ab" and "cde" get start 0, length 2 and start 2, length 3.
            formatos.append({int(texto.size()), int(parte.size()), formato});
            texto += parte;
        }
        // Passing the device makes font metrics follow its resolution, so heights and widths come
        // out in its units.
        layout_ = std::make_unique<QTextLayout>(texto, base, contexto.dispositivo);
        layout_->setFormats(formatos);
        layout_->setCacheEnabled(true);
    }
    QTextOption opcao(alinhamento_ & Qt::AlignHorizontal_Mask);
    // Without wrapping, line separators still end a line.
    opcao.setWrapMode(largura < 0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(opcao);
    // Unbounded: one line per line break, as wide as its text.
    const double larguraUnidades = largura < 0 ? 1e9 : contexto.unidades(largura);
    double y = 0;
    int linhas = 0;
    layout_->beginLayout();
    for (QTextLine linha = layout_->createLine(); linha.isValid(); linha = layout_->createLine()) {
        // The width decides which text falls on the line, so it must be set before the height is
        // read.
        linha.setLineWidth(larguraUnidades);
        linha.setPosition(QPointF(0, y));
        y += linha.height();
        // Lines past the limit are never created, so they count in neither height nor drawing.
        if (maxLinhas_ > 0 && ++linhas == maxLinhas_) break;
    }
    layout_->endLayout();
    larguraDisposta_ = largura;
    alturaDisposta_ = y / contexto.escala;
    return *layout_;
}

// disposto is called for its effect on alturaDisposta_; the layout it returns is not needed.
double PdfTexto::altura(const PdfContexto& contexto, double largura) const {
    disposto(contexto, largura);
    return alturaDisposta_;
}

double PdfTexto::larguraNatural(const PdfContexto& contexto) const {
    if (larguraNatural_ < 0) {
        // Replaces whatever layout is held, so the next call at a real width breaks the lines
        // again. Caching the result keeps this to once per text.
        const QTextLayout& layout = disposto(contexto, -1);
        double maior = 0;
        for (int i = 0; i < layout.lineCount(); ++i) maior = std::max(maior, layout.lineAt(i).naturalTextWidth());
        // A hair more than measured, so the same text laid out at this width never wraps.
        larguraNatural_ = maior / contexto.escala + 0.01;
    }
    return larguraNatural_;
}

void PdfTexto::desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const {
    // Must run before alturaDisposta_ is read, as it may lay the text out anew. Horizontal
    // alignment is already in the layout; just the vertical offset is left to add here.
    const QTextLayout& layout = disposto(contexto, area.width());
    double deslocamento = 0;
    if (alinhamento_ & Qt::AlignVCenter) deslocamento = std::max(0.0, (area.height() - alturaDisposta_) / 2);
    pintor.setPen(Qt::black);
    layout.draw(&pintor, QPointF(contexto.unidades(area.x()), contexto.unidades(area.y() + deslocamento)));
}
