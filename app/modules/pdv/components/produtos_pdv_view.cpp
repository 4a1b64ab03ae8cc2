#include "app/modules/pdv/components/produtos_pdv_view.h"

#include <QResizeEvent>
#include <QScrollBar>

#include "app/modules/pdv/components/produto_widget.h"
#include "app/modules/pdv/components/produtos_pdv_model.h"
#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"

ProdutosPdvView::ProdutosPdvView(std::shared_ptr<ProdFotoService> fotos, QWidget* parent)
    : QListView(parent), servicoFotos_(std::move(fotos)), model_(new ProdutosPdvModel(this)) {
    setObjectName(QStringLiteral("scroll produtos"));
    delegate_ = new ProdutoWidget([this](const ProdutoPdvDto& p, int lado) { return fotoDe(p, lado); }, this);
    setModel(model_);
    setItemDelegate(delegate_);
    setMouseTracking(true);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(24);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The counter keeps the keyboard: typing goes to the search, not to the grid.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit produtoEscolhido(model_->produto(index.row()));
    });
    setGrid(true, false);
}

ProdutosPdvView::~ProdutosPdvView() {
    for (FotoProdutoController* c : std::as_const(fotos_)) delete c;
}

void ProdutosPdvView::setGrid(bool grid, bool exibirEstoque) {
    if (grid == grid_ && exibirEstoque == exibirEstoque_ && viewMode() == (grid ? IconMode : ListMode)) return;
    grid_ = grid;
    exibirEstoque_ = exibirEstoque;
    delegate_->setGrid(grid);
    delegate_->setExibirEstoque(exibirEstoque);
    if (grid) {
        setViewMode(QListView::IconMode);
        setFlow(QListView::LeftToRight);
        setWrapping(true);
        setMovement(QListView::Static);
        setResizeMode(QListView::Adjust);
        setSpacing(0);
    } else {
        setViewMode(QListView::ListMode);
        setFlow(QListView::TopToBottom);
        setWrapping(false);
        setGridSize(QSize());
    }
    ajustarGrade();
}

void ProdutosPdvView::setMargemInferior(int margem) {
    if (viewportMargins().bottom() != margem) setViewportMargins(0, 0, 0, margem);
}

int ProdutosPdvView::colunasAtuais() const { return grid_ ? colunas(viewport()->width()) : 1; }

int ProdutosPdvView::alturaConteudo(int largura) const {
    const int n = model_->rowCount();
    if (!grid_) return n * ProdutoWidget::kAlturaLinha;
    const int porLinha = colunas(largura);
    return (n + porLinha - 1) / porLinha * alturaTile(exibirEstoque_);
}

void ProdutosPdvView::ajustarGrade() {
    if (!grid_) {
        doItemsLayout();
        return;
    }
    const int largura = viewport()->width();
    const int n = colunas(largura);
    const QSize tamanho(std::max(1, largura / n), alturaTile(exibirEstoque_));
    if (gridSize() != tamanho) setGridSize(tamanho);
}

void ProdutosPdvView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    ajustarGrade();
}

QPixmap ProdutosPdvView::fotoDe(const ProdutoPdvDto& produto, int lado) {
    const QString chave = produto.id + QLatin1Char('/') + QString::number(lado);
    auto it = fotos_.find(chave);
    if (it == fotos_.end()) {
        // The photo of the tile drawn least recently goes, so memory stays bounded.
        if (fotos_.size() >= kMaxFotos && !ordemFotos_.isEmpty()) delete fotos_.take(ordemFotos_.takeFirst());
        auto* controller = new FotoProdutoController(servicoFotos_, QSize(lado, lado));
        connect(controller, &FotoProdutoController::fotoCarregada, viewport(), qOverload<>(&QWidget::update));
        it = fotos_.insert(chave, controller);
        controller->setIdProduto(produto.id);
    } else {
        ordemFotos_.removeOne(chave);
    }
    ordemFotos_.append(chave);
    return (*it)->foto();
}
