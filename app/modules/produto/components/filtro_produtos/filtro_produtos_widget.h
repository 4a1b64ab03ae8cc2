#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "app/modules/produto/components/filtro_produtos/filtro_produtos_controller.h"

class BuscaWidget;

// The product filter of a listing's panel: "Produtos" over a box that sums the choice up in
// one line. A tap opens the product multi-selection with the choice ticked; confirming there
// replaces it, leaving the page without confirming changes nothing; "Limpar" empties it.
class FiltroProdutosWidget : public QWidget {
    Q_OBJECT
public:
    // Opens the product multi-selection page (with the controller's texts and products of every
    // composition kind) on the rows given, and ends when the page closes; a confirmation there
    // hands its rows to `confirmar` first.
    using AbrirSelecao = std::function<QCoro::Task<>(FiltroProdutosController::Linhas marcadas,
                                                     std::function<void(const FiltroProdutosController::Linhas&)> confirmar)>;

    FiltroProdutosWidget(FiltroProdutosController* controller, AbrirSelecao abrirSelecao, QWidget* parent = nullptr);

    BuscaWidget* busca() const { return busca_; }

private:
    QCoro::Task<> selecionar();

    QPointer<FiltroProdutosController> controller_;
    AbrirSelecao abrirSelecao_;
    BuscaWidget* busca_;
};
