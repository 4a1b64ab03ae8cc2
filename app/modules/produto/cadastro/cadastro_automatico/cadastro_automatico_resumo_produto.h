#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>

class ProdutoCadastroController;
class ProdutoStore;

// "Dados encontrados": what the product lookup found for the edited product, field by field,
// flagging what it did not find, with "Utilizar dados" to take it. A found product equal to
// the edited one shows "O produto já está atualizado ..." and "Entendi" instead. However it
// goes, its end clears the controller's verification moment, so the next summary shows only
// its own.
class CadastroAutomaticoResumoProduto : public QWidget {
    Q_OBJECT
public:
    CadastroAutomaticoResumoProduto(std::shared_ptr<ProdutoCadastroController> controller,
                                    std::shared_ptr<ProdutoStore> produtoAtual,
                                    std::shared_ptr<ProdutoStore> produtoEncontrado, QWidget* parent = nullptr);
    ~CadastroAutomaticoResumoProduto() override;

    // Opens the summary over the whole window: true from "Utilizar dados", false from
    // "Entendi" or when left with the back button.
    static QCoro::Task<bool> show(std::shared_ptr<ProdutoCadastroController> controller,
                                  std::shared_ptr<ProdutoStore> produtoAtual,
                                  std::shared_ptr<ProdutoStore> produtoEncontrado);

    // "% " and the rate with two decimals ("% 18,00"); "% " alone without one.
    static QString percentual(std::optional<double> valor);

private:
    QWidget* vistaDadosEncontrados(const ProdutoStore& encontrado);
    QWidget* vistaAtualizado(const ProdutoStore& encontrado);

    std::shared_ptr<ProdutoCadastroController> controller_;
};
