#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_cadastro_controller.h"

class AdicionarItemBalancoEstoqueWidget;
class ListagemItensBalancoEstoqueWidget;
class LoadWidget;
class QFrame;
class QStackedWidget;

// "Balanço de estoque": the count being taken. Wider than 720 the add panel stands beside the
// list; narrower, "Adicionar produto" opens it as a dialog. A finished count is shown by the
// differences step instead, read-only. The screen closes with the record saved or deleted in
// the visit, or nothing.
class BalancoEstoqueCadastroPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLarguraLarga = 720;

    BalancoEstoqueCadastroPage(std::shared_ptr<BalancoEstoqueCadastroController> controller,
                               std::shared_ptr<BalancoEstoqueStore> balanco, QWidget* parent = nullptr);

    BalancoEstoqueCadastroController& controller() const { return *controller_; }
    ListagemItensBalancoEstoqueWidget* listagem() const { return listagem_; }
    AdicionarItemBalancoEstoqueWidget* painel() const { return painel_; }
    bool larga() const;

    QCoro::Task<> voltar();
    QCoro::Task<> continuar();
    QCoro::Task<> excluir();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> carregar();
    QCoro::Task<> alterarGrupos();
    QCoro::Task<> adicionarProduto();
    void mostrar();
    void fechar(std::optional<BalancoEstoqueDto> balanco);

    std::shared_ptr<BalancoEstoqueCadastroController> controller_;
    std::shared_ptr<BalancoEstoqueStore> aberto_;
    bool iniciado_ = false;
    bool fechado_ = false;
    QWidget* excluir_;
    QStackedWidget* corpo_;
    LoadWidget* carregando_;
    ListagemItensBalancoEstoqueWidget* listagem_;
    QFrame* divisor_;
    AdicionarItemBalancoEstoqueWidget* painel_;
};
