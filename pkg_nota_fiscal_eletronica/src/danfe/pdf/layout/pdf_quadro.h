#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

#include <QMarginsF>
#include <optional>

// A piece inside a box: an inner inset, an optional height and a border. The given height is
// the least the box takes: content that needs more makes it grow rather than be cut.
class PdfQuadro : public PdfElemento {
public:
    enum class Borda { Nenhuma, Completa, TopoTracejado };

    struct Opcoes {
        QMarginsF padding{2, 2, 2, 2};
        std::optional<double> altura{};
        Borda borda = Borda::Completa;
        bool centralizarVertical = false;
    };

    PdfQuadro(PdfElementoPtr filho, Opcoes opcoes) : filho_(std::move(filho)), opcoes_(opcoes) {}

    double altura(const PdfContexto& contexto, double largura) const override;
    double larguraNatural(const PdfContexto& contexto) const override;
    void desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const override;

private:
    PdfElementoPtr filho_;
    Opcoes opcoes_;
};
