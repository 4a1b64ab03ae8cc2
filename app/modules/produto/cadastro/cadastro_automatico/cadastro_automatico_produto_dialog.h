#pragma once

#include <QCoroTask>

#include <QString>
#include <memory>
#include <optional>

class ProdutoCadastroController;
class QWidget;

// "Cadastro automático": asks for a barcode over a numeric keypad and looks it up ("BUSCAR
// PRODUTO", or Enter in the field or on the keypad), showing "Buscando produto no servidor,
// aguarde..." meanwhile; a found product goes to the summary, and one the operator takes
// becomes the form's product with its defaults loaded. A failed lookup shows its error and
// leaves the dialog open with the code typed.
class CadastroAutomaticoProdutoDialog {
public:
    // True when the found data was taken, false when the summary was left without it, none
    // when the dialog was cancelled. `codigoBarras` starts the field.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, std::shared_ptr<ProdutoCadastroController> controller,
                                                 QString codigoBarras);
};
