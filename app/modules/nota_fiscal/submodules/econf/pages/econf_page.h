#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/controllers/econf_controller.h"

class ButtonWidget;
class DateTimeFormFieldWidget;
class EconfFormularioFrame;
class EconfSituacaoWidget;
class FormWidget;
class NumericUpDownFormFieldWidget;
class QLabel;
class QVBoxLayout;

// The event editor "ECONF" ("Novo ECONF" before it is stored): the sequence number and the
// emission date, the state, the payment lines with their total, "Transmitir" and
// "Cancelar ECONF". It edits a copy of the given event and closes answering the stored event
// after a transmission or cancellation SEFAZ accepted; any other way out answers nothing.
class EconfPage : public QWidget {
    Q_OBJECT
public:
    EconfPage(std::shared_ptr<EconfController> controller, std::shared_ptr<EconfStore> econf, bool editavel,
              QWidget* parent = nullptr);

    QCoro::Task<> transmitir();
    QCoro::Task<> cancelar();

private:
    void mostrar();
    void mostrarPagamentos();
    QCoro::Task<> adicionarPagamento();
    QCoro::Task<> abrirPagamento(std::shared_ptr<EconfPagamentoStore> pagamento);
    // Runs the one step under the progress dialog; true when it succeeded.
    QCoro::Task<bool> executar(QString rodando, QString sucesso, std::function<void(EconfController&)> operacao);
    void fecharComEvento();

    std::shared_ptr<EconfController> controller_;
    const bool editavel_;
    EconfFormularioFrame* frame_;
    FormWidget* form_;
    NumericUpDownFormFieldWidget* numero_;
    DateTimeFormFieldWidget* emissao_;
    EconfSituacaoWidget* situacao_;
    QVBoxLayout* pagamentos_;
    QLabel* total_;
    ButtonWidget* transmitir_;
    ButtonWidget* cancelar_;
};
