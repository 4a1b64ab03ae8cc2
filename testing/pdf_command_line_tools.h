#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Reads the PDFs we write with poppler's command-line tools, so what a reader sees is checked
// by an independent implementation rather than by our own writer.

// The text of the whole document (or of page `pagina` only, from 1) by pdftotext; with
// `layout` the physical layout is kept, one printed line a line. Null when pdftotext fails.
QString pdfTexto(const QString& pdf, bool layout = false, int pagina = 0);

// What pdfinfo says of the document: the page count and every page's size in points.
struct PdfInfo {
    int paginas = 0;
    QList<QSizeF> tamanhos;
    QString saida;  // pdfinfo's own words, for a failure message
};
PdfInfo pdfInfo(const QString& pdf);

// One page (from 1) rendered in grey by pdftoppm at `dpi`, or only the part `recorte` of it
// (in points from the top left) when one is given; a null image when it fails.
QImage pdfPagina(const QString& pdf, int pagina, int dpi, const QRectF& recorte = {});
