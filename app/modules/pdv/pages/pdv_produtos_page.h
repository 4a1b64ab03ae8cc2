#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/modules/pdv/components/pdv_bottom_widget.h"

class BuscaProdutosPdv;
class ListaGruposWidget;
class PdvController;
class ProdFotoService;
class ProdutoPdvDto;
class ProdutosPdvView;
class QGraphicsOpacityEffect;
class QLabel;
class QStackedWidget;
class QToolButton;
class QVariantAnimation;
class UltimaVendaWidget;

// The half of the sale screen the operator picks products from: the title bar (landscape),
// the search row, the group chips and the products as a grid or a list, the multi-flavour ones
// in a section of their own that folds away; a tap adds the product. In portrait the bottom bar and the last-sale card lie over the products' foot.
class PdvProdutosPage : public QWidget {
    Q_OBJECT
public:
    struct Partes {
        PdvController* controller = nullptr;
        AppController* app = nullptr;
        std::shared_ptr<ProdFotoService> fotos;
        PdvBottomWidget::Acoes acoes;
        // Opens the side menu; absent hides its button.
        std::function<void()> abrirMenu;
        // Opens the product registration page and answers when it closed.
        std::function<void()> cadastrarProduto;
    };

    PdvProdutosPage(Partes partes, bool portrait, QWidget* parent = nullptr);

    ProdutosPdvView* view() const { return view_; }
    ProdutosPdvView* viewMultissabores() const { return viewMultissabores_; }
    BuscaProdutosPdv* busca() const { return busca_; }
    // Portrait only: the last-sale card over the products' foot.
    UltimaVendaWidget* ultimaVenda() const { return ultimaVenda_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void posicionarRodape();
    void desenharSeta(double graus);
    void ajustarMultissabores();
    QWidget* appBar();

    Partes p_;
    QPointer<PdvController> controller_;
    bool portrait_;
    QWidget* appBar_ = nullptr;
    BuscaProdutosPdv* busca_;
    ListaGruposWidget* grupos_;
    QStackedWidget* area_;
    QWidget* carregando_;
    QWidget* vazio_;
    QWidget* gradeArea_;
    QLabel* nenhumEncontrado_;
    ProdutosPdvView* view_;
    QToolButton* cabecalhoMultissabores_;
    ProdutosPdvView* viewMultissabores_;
    QGraphicsOpacityEffect* opacidadeMultissabores_;
    QLabel* cabecalhoProdutos_;
    QVariantAnimation* seta_;
    QVariantAnimation* surgimento_;
    PdvBottomWidget* rodape_ = nullptr;
    UltimaVendaWidget* ultimaVenda_ = nullptr;
    QList<std::shared_ptr<ProdutoPdvDto>> mostrados_;
    QList<std::shared_ptr<ProdutoPdvDto>> filtradosVistos_;
    bool primeiraVez_ = true;
};
