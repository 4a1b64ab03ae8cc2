#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/nota_fiscal_inutilizacao/controllers/nota_fiscal_inutilizacao_cadastro_controller.h"

class DropDownButtonWidget;
class QGridLayout;
class QLabel;
class TextAreaFormFieldWidget;
class TextFormFieldWidget;

// "Inutilização de nota fiscal": the model, series, first and last number and the reason of a
// range to void, with a search for the numbers a series skipped; saving sends it to SEFAZ.
class NotaFiscalInutilizacaoCadastroPage : public QWidget {
    Q_OBJECT
public:
    explicit NotaFiscalInutilizacaoCadastroPage(std::shared_ptr<NotaFiscalInutilizacaoCadastroController> controller,
                                                QWidget* parent = nullptr);

    QCoro::Task<> buscarNumeracoes();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the store's values in the fields.
    void mostrarValores();
    void arrumar();
    void contar();

    std::shared_ptr<NotaFiscalInutilizacaoCadastroController> controller_;
    DropDownButtonWidget* modelo_;
    TextFormFieldWidget* serie_;
    TextFormFieldWidget* inicial_;
    TextFormFieldWidget* final_;
    TextAreaFormFieldWidget* justificativa_;
    QLabel* contador_;
    QGridLayout* grade_;
    bool estreito_ = false;
};
