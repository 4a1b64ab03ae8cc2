#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"

class AdicionarProdutoDevolucaoWidget;
class ListagemProdutosDevolucaoWidget;
class LoadWidget;
class QFrame;
class QStackedWidget;
class QVBoxLayout;

// "Devolução fornecedor": one return being registered. Wider than 720 the add panel (while the
// return can be edited) or its documents stand beside the list; narrower, the list's buttons
// open them. Leaving with unsaved changes asks first; the page closes with the return's record
// after "Salvar", a complete issue or the deletion, and with nothing when left.
class DevolucaoFornecedorCadastroPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLarguraLarga = 720;

    DevolucaoFornecedorCadastroPage(std::shared_ptr<DevolucaoFornecedorCadastroController> controller,
                                    std::shared_ptr<DevolucaoFornecedorStore> devolucao, QWidget* parent = nullptr);

    DevolucaoFornecedorCadastroController& controller() const { return *controller_; }
    ListagemProdutosDevolucaoWidget* listagem() const { return listagem_; }
    bool larga() const { return width() > kLarguraLarga; }

    QCoro::Task<> voltar();
    QCoro::Task<> salvar();
    QCoro::Task<> gerarNFe();
    QCoro::Task<> excluir();
    QCoro::Task<> selecionarFornecedor();
    QCoro::Task<> personalizarInfCpl();
    QCoro::Task<> abrirItem(std::shared_ptr<DevolucaoFornecedorItemStore> item);
    // The documents as their own full-screen dialog "Notas fiscais".
    QCoro::Task<> notasFiscais();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> carregar();
    // Runs a link action of the list, showing its failure.
    QCoro::Task<> executar(std::function<QCoro::Task<>(DevolucaoFornecedorCadastroController&, QWidget*)> acao);
    void mostrar();
    void mostrarNotas();
    void fechar(std::optional<DevolucaoFornecedorDto> devolucao);

    std::shared_ptr<DevolucaoFornecedorCadastroController> controller_;
    std::shared_ptr<DevolucaoFornecedorStore> aberta_;
    bool iniciado_ = false;
    bool fechado_ = false;
    QWidget* excluir_;
    QStackedWidget* corpo_;
    LoadWidget* carregando_;
    ListagemProdutosDevolucaoWidget* listagem_;
    QFrame* divisor_;
    QStackedWidget* lateral_;
    AdicionarProdutoDevolucaoWidget* painel_;
    QWidget* notas_;
    QVBoxLayout* colunaNotas_;
};
