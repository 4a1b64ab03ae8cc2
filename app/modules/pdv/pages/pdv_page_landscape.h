#pragma once

#include <QWidget>

#include "app/modules/pdv/pages/pdv_produtos_page.h"
#include "app/modules/pdv/pages/pdv_resumo_page.h"

// The counter wider than tall: the product pane on 55 parts of the width, the summary on 45.
class PdvPageLandscape : public QWidget {
    Q_OBJECT
public:
    PdvPageLandscape(PdvProdutosPage::Partes produtos, PdvResumoPage::Partes resumo, QWidget* parent = nullptr);

    PdvProdutosPage* produtos() const { return produtos_; }
    PdvResumoPage* resumo() const { return resumo_; }

private:
    PdvProdutosPage* produtos_;
    PdvResumoPage* resumo_;
};
