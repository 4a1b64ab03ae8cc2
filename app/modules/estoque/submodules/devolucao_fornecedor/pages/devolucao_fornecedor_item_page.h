#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"

class FormWidget;
class TextFormFieldWidget;
class QLineEdit;

// "Item da devolução": a copy of one line of the return, its quantity, price, expenses and the
// fiscal data of the return NF-e. Saving puts the copy in the place of the line of the same id;
// leaving with changes asks first. Read-only while the return cannot be edited.
class DevolucaoFornecedorItemPage : public QWidget {
    Q_OBJECT
public:
    DevolucaoFornecedorItemPage(std::shared_ptr<DevolucaoFornecedorCadastroController> controller,
                                std::shared_ptr<DevolucaoFornecedorItemStore> item, QWidget* parent = nullptr);

    bool isEditable() const { return controller_ && controller_->podeEditar(); }
    const std::shared_ptr<DevolucaoFornecedorItemStore>& item() const { return item_; }
    QLineEdit* campo(const QString& chave) const;

    QCoro::Task<> salvar();
    QCoro::Task<> voltar();
    QCoro::Task<> escolherCsosn();
    QCoro::Task<> escolherCfop();

private:
    // `valor`: price and expenses, kept with the places they came with; `tributo`: money of the
    // NF-e's tax groups, saved as shown, to the cent; `percentual`: a rate, two decimals shown.
    enum class Formato { valor, tributo, percentual };
    // A money or rate field: its text from the store, its setter on every change.
    TextFormFieldWidget* campoValor(const QString& rotulo, const QString& chave, std::optional<double> inicial, Formato formato,
                                    std::function<void(std::optional<double>)> setter);
    // Puts in the store each tax amount as its field shows it, rounded to the cent as the NF-e
    // carries it: a value recomputed at full precision would otherwise leave 5.175 behind a
    // field showing 5,18.
    void guardarTributosComoMostrados();
    // Shows the store's computed values again in the fields that did not change them.
    void mostrarValores();

    std::shared_ptr<DevolucaoFornecedorCadastroController> controller_;
    std::shared_ptr<DevolucaoFornecedorItemStore> item_;
    FormWidget* form_;
    bool alterado_ = false;
    bool fechado_ = false;
    TextFormFieldWidget* csosn_;
    TextFormFieldWidget* cfop_;
    QList<std::pair<TextFormFieldWidget*, std::function<std::optional<double>()>>> valores_;
    QList<std::pair<TextFormFieldWidget*, std::function<void(std::optional<double>)>>> tributos_;
};
