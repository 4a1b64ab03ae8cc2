#pragma once

#include <QPointer>
#include <QWidget>

#include "app/modules/pdv/pages/pdv_produtos_page.h"
#include "app/modules/pdv/pages/pdv_resumo_page.h"

class QLabel;
class QPushButton;
class QStackedWidget;

// The counter taller than wide: the title bar and, outside the kiosk, the tabs "Produtos" and
// "Resumo" (the latter with the count of live items), over a pager of the two panes. The tabs
// and the pager follow each other and the counter's active page.
class PdvPagePortrait : public QWidget {
    Q_OBJECT
public:
    PdvPagePortrait(PdvProdutosPage::Partes produtos, PdvResumoPage::Partes resumo, QWidget* parent = nullptr);

    PdvProdutosPage* produtos() const { return produtos_; }
    PdvResumoPage* resumo() const { return resumo_; }
    QStackedWidget* pager() const { return pager_; }
    // Shows that page (0 products, 1 summary), as a tab or a swipe does.
    void irParaPagina(int pagina);

private:
    void refresh();

    QPointer<PdvController> controller_;
    QPushButton* abaProdutos_ = nullptr;
    QPushButton* abaResumo_ = nullptr;
    QLabel* badge_ = nullptr;
    QStackedWidget* pager_;
    PdvProdutosPage* produtos_;
    PdvResumoPage* resumo_;
};
