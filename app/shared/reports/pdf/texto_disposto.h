#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <Qt>

class QPainter;

// A text laid out once for a width, so that the writer that measures it before it places it
// draws that same layout instead of breaking the lines again. Measures and draws as
// QPainter::drawText with Qt::TextWordWrap does: lines break between words (a word wider than
// the width runs past it), "\n" starts a line, a carriage return or a tab is a blank, lines
// start on whole units a leading apart, and an empty text is one line high. Sizes are in the
// device's units; the font is made for the device once by its writer (QFont(font, device)),
// not again for every text.
class TextoDisposto {
public:
    TextoDisposto(const QString& texto, const QFont& fonte, double largura, Qt::Alignment alinhamento);
    TextoDisposto(TextoDisposto&&) = default;
    TextoDisposto& operator=(TextoDisposto&&) = default;

    double altura() const { return altura_; }
    // The widest line's width.
    double larguraNatural() const { return larguraNatural_; }
    // Draws inside `area` (as wide as laid out), placed in it by the alignment's vertical part
    // and cut at its edges when it does not fit.
    void desenhar(QPainter& pintor, const QRectF& area) const;

private:
    std::unique_ptr<QTextLayout> layout_;
    Qt::Alignment alinhamento_;
    double altura_ = 0;
    double larguraNatural_ = 0;
};
