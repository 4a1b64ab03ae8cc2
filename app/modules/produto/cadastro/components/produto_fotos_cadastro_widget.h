#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

class FotoProdutoController;
class QHBoxLayout;
class QToolButton;

// The photo panel of the product form: the selected photo large, a strip of the photos with
// an add tile (up to seven), and on the large photo a menu to make it the main one or remove
// it. It changes the product in memory; the form's save stores the photos.
class ProdutoFotosCadastroWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaximoFotos = 7;

    explicit ProdutoFotosCadastroWidget(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent = nullptr);

    // Refuses a batch that would pass the limit: "Não é possível salvar mais de 7 imagens.".
    static void verificarQuantidade(int escolhidas, int visiveis);
    void atualizar();
    // Adds the images, each already reduced for storage.
    void adicionarImagens(const QByteArrayList& imagens);

private:
    QCoro::Task<> adicionar();
    void abrirMenu();

    std::shared_ptr<ProdutoCadastroController> controller_;
    FotoProdutoController* grande_;
    QWidget* vazia_;
    QWidget* comFotos_;
    QHBoxLayout* faixa_;
    QList<QWidget*> miniaturas_;
    QToolButton* adicionar_;
};
