#pragma once

#include <QCoroTask>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>

#include "app/shared/dtos/cidade_dto.h"

class CepFormFieldWidget;
class EnderecoController;
class LoadWidget;
class QToolButton;
class TextFormFieldWidget;

struct EnderecoWidgetOptions {
    bool showPontoReferencia = false;  // customer addresses
    bool showTitle = false;            // "Endereço" above the fields
    bool clearCidade = false;          // the city field offers "Limpar"
    // Opens the city search; the task answers the chosen city (none when left without a choice).
    std::function<QCoro::Task<std::optional<CidadeDto>>(QWidget*)> selecionarCidade{};
};

// The address section of registration forms. Its fields validate and save with the form
// around it. A complete CEP looks the address up at once, under a "Procurando CEP" overlay,
// and fills street, complement, district and city; the operator keeps typing by hand when
// the service is offline.
class EnderecoWidget : public QWidget {
    Q_OBJECT
public:
    explicit EnderecoWidget(EnderecoController* controller, EnderecoWidgetOptions options = {},
                            QWidget* parent = nullptr);

    bool searching() const { return searching_; }
    // One lookup with its overlay and messages; never fails.
    void procuraCep(const QString& cep, std::function<void()> finished = {});
    // The text of the city as the field shows it: its name, " - " and its state.
    static QString cidadeText(const CidadeDto& cidade);

private:
    void updateTextControllers();
    void cepChanged(const QString& text);
    void showFailure(std::exception_ptr failure);
    void setCidade(const std::optional<CidadeDto>& cidade);
    QCoro::Task<> escolherCidade();
    void refreshClearCidade();

    EnderecoController* controller_;
    EnderecoWidgetOptions options_;
    bool searching_ = false;
    CepFormFieldWidget* cep_;
    TextFormFieldWidget* logradouro_;
    TextFormFieldWidget* numero_;
    TextFormFieldWidget* complemento_;
    TextFormFieldWidget* bairro_;
    TextFormFieldWidget* cidade_;
    TextFormFieldWidget* pontoReferencia_ = nullptr;
    QToolButton* limparCidade_ = nullptr;
    LoadWidget* overlay_ = nullptr;
};
