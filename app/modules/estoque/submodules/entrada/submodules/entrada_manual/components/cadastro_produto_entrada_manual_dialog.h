#pragma once

#include <QCoroTask>
#include <QMetaType>
#include <memory>
#include <optional>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/components/dialogs/dialog_route.h"

class BuscaWidget;
class CadastroProdutoEntradaManualController;
class FormWidget;
class NumericUpDownFormFieldWidget;
class QStackedWidget;
class TextFormFieldWidget;

// "Cadastrar produto": a product missing from a manual entry, started from what the operator
// had typed in the product search (digits as its barcode, else its description) with the
// shop's default unit and group, saved with the cost and quantity received, which it gives
// back so that it becomes a line at once. Full screen on narrow screens, a dialog elsewhere.
class CadastroProdutoEntradaManualDialog : public DialogRoute {
    Q_OBJECT
public:
    struct Resultado {
        double precoCustoEntrada = 0;
        ProdutoDto produto;
        double quantidadeEntrada = 0;
    };

    CadastroProdutoEntradaManualDialog(QWidget* context, std::shared_ptr<CadastroProdutoEntradaManualController> controller,
                                       QString texto, bool telaCheia, QString precoCusto, QString quantidade);

    // Takes a new registration controller from the bindings; nothing when it was left unsaved.
    static QCoro::Task<std::optional<Resultado>> show(QWidget* context, QString texto, bool telaCheia, QString precoCusto,
                                                      QString quantidade);

    QCoro::Task<> salvar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> carregar();
    void updateTextControllers();
    QCoro::Task<> escolherGrupo();
    QCoro::Task<> escolherSubgrupo();
    QCoro::Task<> escolherUnidade();
    void mostrarGrupos();

    std::shared_ptr<CadastroProdutoEntradaManualController> controller_;
    QString texto_;
    QString precoCustoInicial_;
    QString quantidadeInicial_;
    bool iniciado_ = false;
    QStackedWidget* corpo_;
    FormWidget* form_;
    TextFormFieldWidget* descricao_;
    BuscaWidget* grupo_;
    BuscaWidget* subgrupo_;
    BuscaWidget* unidade_;
    TextFormFieldWidget* codigoBarras_;
    TextFormFieldWidget* precoCusto_;
    NumericUpDownFormFieldWidget* quantidade_;
    double precoCustoLido_ = 0;
    double quantidadeLida_ = 0;
};

Q_DECLARE_METATYPE(CadastroProdutoEntradaManualDialog::Resultado)
