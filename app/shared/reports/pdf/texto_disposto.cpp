#include "app/shared/reports/pdf/texto_disposto.h"

#include <QPainter>
#include <QTextOption>
#include <cmath>

TextoDisposto::TextoDisposto(const QString& texto, const QFont& fonte, double largura, Qt::Alignment alinhamento)
    : alinhamento_(alinhamento) {
    // The painter's own reading of a text: "\n" breaks the line, a carriage return or a tab
    // (a pasted note, an imported description) is one blank.
    QString linhas = texto;
    linhas.replace(u'\n', QChar::LineSeparator).replace(u'\r', u' ').replace(u'\t', u' ');
    // The font is the device's already: the layout takes it as it is.
    layout_ = std::make_unique<QTextLayout>(linhas, fonte);
    QTextOption opcao(alinhamento & Qt::AlignHorizontal_Mask);
    opcao.setWrapMode(QTextOption::WordWrap);
    layout_->setTextOption(opcao);
    layout_->setCacheEnabled(true);
    double y = 0;
    layout_->beginLayout();
    for (QTextLine linha = layout_->createLine(); linha.isValid(); linha = layout_->createLine()) {
        linha.setLineWidth(largura);
        // Lines start on whole device units a leading apart, as the painter places them.
        if (linha.lineNumber() > 0) y = std::ceil(y + linha.leading());
        linha.setPosition(QPointF(0, y));
        y += linha.ascent() + linha.descent();
        larguraNatural_ = std::max(larguraNatural_, linha.naturalTextWidth());
    }
    layout_->endLayout();
    altura_ = y;
}

void TextoDisposto::desenhar(QPainter& pintor, const QRectF& area) const {
    double topo = area.top();
    if (alinhamento_ & Qt::AlignVCenter) topo += (area.height() - altura_) / 2;
    else if (alinhamento_ & Qt::AlignBottom) topo += area.height() - altura_;
    // What runs past the area is cut at its edge, as the painter cuts it.
    const bool transborda = larguraNatural_ > area.width() || altura_ > area.height();
    if (transborda) {
        pintor.save();
        pintor.setClipRect(area, Qt::IntersectClip);
    }
    layout_->draw(&pintor, QPointF(area.left(), topo));
    if (transborda) pintor.restore();
}
