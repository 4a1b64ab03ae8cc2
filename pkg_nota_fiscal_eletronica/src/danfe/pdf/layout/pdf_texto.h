#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

#include <QString>
#include <QTextLayout>

// A run of text of one style inside a paragraph; a size of 0 is the page's base size.
struct PdfTrecho {
    QString texto;
    bool negrito = false;
    double tamanho = 0;
};

// A paragraph of one or more runs, wrapped at word boundaries (anywhere inside a word longer
// than the line), in the page's font family. Line breaks in the text start new lines.
class PdfTexto : public PdfElemento {
public:
    struct Estilo {
        bool negrito = false;
        double tamanho = 0;
        Qt::Alignment alinhamento = Qt::AlignLeft;
        // At most this many lines are kept; 0 keeps them all.
        int maxLinhas = 0;
    };

    PdfTexto(QList<PdfTrecho> trechos, Qt::Alignment alinhamento = Qt::AlignLeft, int maxLinhas = 0);
    static PdfElementoPtr de(const QString& texto, const Estilo& estilo);

    double altura(const PdfContexto& contexto, double largura) const override;
    double larguraNatural(const PdfContexto& contexto) const override;
    void desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const override;

private:
    // Lays the paragraph out at `largura` points (unbounded when negative) unless it already is.
    const QTextLayout& disposto(const PdfContexto& contexto, double largura) const;

    QList<PdfTrecho> trechos_;
    Qt::Alignment alinhamento_;
    int maxLinhas_;
    // Measuring and drawing happen at the same width, so one layout serves both.
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable double larguraDisposta_ = -2;
    mutable double alturaDisposta_ = 0;
    mutable double larguraNatural_ = -1;
};
