#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class DevolucaoFornecedorCadastroController;
class QVBoxLayout;

// "Notas fiscais": the card of the return NF-e, then the reimbursement NF-e's card or, while it
// is owed and the return NF-e is authorised, the manual reimbursement ("Emitir manualmente").
// Rebuilt whenever the registration changes.
class NotasFiscaisEmitidasWidget : public QWidget {
    Q_OBJECT
public:
    explicit NotasFiscaisEmitidasWidget(DevolucaoFornecedorCadastroController* controller, QWidget* parent = nullptr);

    // The panel as a full-screen dialog; ends when it closes.
    static QCoro::Task<> show(QWidget* context, DevolucaoFornecedorCadastroController* controller);

    QCoro::Task<> emitirManualmente();

private:
    void atualizar();

    QPointer<DevolucaoFornecedorCadastroController> controller_;
    QVBoxLayout* cartoes_;
};
