#pragma once

#include <QHash>
#include <QList>
#include <QListView>
#include <functional>
#include <memory>

#include "app/modules/produto/dtos/produto_pdv_dto.h"

class FotoProdutoController;
class ProdFotoService;
class ProdutoWidget;
class ProdutosPdvModel;

// The counter's products as a grid or a list on one model: a tile width of 150 from 600 of
// available width on, else 110; as many whole tiles as fit make the columns, which share the
// width; tiles 180 high with the stock shown, else 160. Photos load per tile shown, through a
// bounded set of photo controllers, so scrolling thousands of tiles keeps memory flat.
class ProdutosPdvView : public QListView {
    Q_OBJECT
public:
    ProdutosPdvView(std::shared_ptr<ProdFotoService> fotos, QWidget* parent = nullptr);
    ~ProdutosPdvView() override;

    ProdutosPdvModel* produtosModel() const { return model_; }
    ProdutoWidget* tileDelegate() const { return delegate_; }

    void setGrid(bool grid, bool exibirEstoque);
    bool grid() const { return grid_; }

    // The column rule for an available width.
    static int larguraTile(int largura) { return largura >= 600 ? 150 : 110; }
    static int colunas(int largura) { return std::max(1, largura / larguraTile(largura)); }
    static int alturaTile(bool exibirEstoque) { return exibirEstoque ? 180 : 160; }
    int colunasAtuais() const;
    // How tall all the tiles are at `largura`, for a view shown without scrolling.
    int alturaConteudo(int largura) const;
    // Room kept free under the last row, for a bar laid over the view's foot.
    void setMargemInferior(int margem);
    QSize tamanhoTile() const { return gridSize(); }

    // Photo controllers alive at most: a few screens of tiles.
    static constexpr int kMaxFotos = 240;
    int fotosVivas() const { return static_cast<int>(fotos_.size()); }

signals:
    void produtoEscolhido(ProdutoPdv produto);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ajustarGrade();
    QPixmap fotoDe(const ProdutoPdvDto& produto, int lado);

    std::shared_ptr<ProdFotoService> servicoFotos_;
    ProdutosPdvModel* model_;
    ProdutoWidget* delegate_;
    bool grid_ = true;
    bool exibirEstoque_ = false;
    QHash<QString, FotoProdutoController*> fotos_;
    // Least recently drawn first.
    QList<QString> ordemFotos_;
};
