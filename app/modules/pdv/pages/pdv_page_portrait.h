#pragma once

#include <QPointer>
#include <QWidget>

#include "app/modules/pdv/pages/pdv_produtos_page.h"
#include "app/modules/pdv/pages/pdv_resumo_page.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QVariantAnimation;

// The counter taller than wide: the title bar and, outside the kiosk, the tabs "Produtos" and
// "Resumo" (the latter with the count of live items), over a pager of the two panes. The tabs
// and the pager follow each other and the counter's active page; both move over 500 ms.
class PdvPagePortrait : public QWidget {
    Q_OBJECT
public:
    PdvPagePortrait(PdvProdutosPage::Partes produtos, PdvResumoPage::Partes resumo, QWidget* parent = nullptr);

    PdvProdutosPage* produtos() const { return produtos_; }
    PdvResumoPage* resumo() const { return resumo_; }
    QStackedWidget* pager() const { return pager_; }
    // Shows that page (0 products, 1 summary), as a tab or a swipe does.
    void irParaPagina(int pagina);

    static constexpr int kTrocaPaginaMs = 500;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    // Shows `pagina` at once for whoever reads the pager, sliding the old page out on screen.
    void mostrarPagina(int pagina);
    void terminarDeslize();
    void posicionarIndicador(bool animar);

    QPointer<PdvController> controller_;
    QPushButton* abaProdutos_ = nullptr;
    QPushButton* abaResumo_ = nullptr;
    QLabel* badge_ = nullptr;
    // The line under the active tab.
    QWidget* indicador_ = nullptr;
    QVariantAnimation* indicadorAnimacao_ = nullptr;
    QPointer<QVariantAnimation> deslize_;
    QPointer<QLabel> paginaAnterior_;
    QStackedWidget* pager_;
    PdvProdutosPage* produtos_;
    PdvResumoPage* resumo_;
};
