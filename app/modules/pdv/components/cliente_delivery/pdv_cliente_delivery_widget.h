#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_controller.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"

class FormWidget;
class ListaCardsEnderecos;
class QCheckBox;
class QToolButton;
class TelefoneAutoCompleteClienteFormField;
class TextFormFieldWidget;

// "Cliente": the customer of a sale with its delivery address, found by phone (suggestions as
// the number is typed), by the customer search or typed anew, registered or updated when
// "Salvar cliente" is on. The check mark answers the sale's customer snapshot; leaving with
// changes asks first.
class PdvClienteDeliveryWidget : public QWidget {
    Q_OBJECT
public:
    explicit PdvClienteDeliveryWidget(PdvClienteDeliveryController::Entrada entrada, QWidget* parent = nullptr);

    // Opens the pane as a full-screen page; the task answers the snapshot, none when left.
    static QCoro::Task<std::shared_ptr<VendaClienteStore>> abrir(PdvClienteDeliveryController::Entrada entrada);
    // The pane as a fiscal document opens it over its recipient: CPF/CNPJ and address required,
    // a registered customer edited in place. The recipient confirmed, none when left.
    static QCoro::Task<std::optional<VendaClienteDto>> editarParaNotaFiscal(std::shared_ptr<ICidadeService> cidades,
                                                                            std::shared_ptr<IClienteService> clientes,
                                                                            std::optional<VendaClienteDto> cliente);

    const PdvClienteDeliveryController& controller() const { return controller_; }

private:
    void preencherCampos();
    void atualizar();
    void alterado();
    QCoro::Task<> buscarCliente();
    QCoro::Task<> salvar();
    QCoro::Task<> sair(bool didPop);
    void pular();

    PdvClienteDeliveryController controller_;
    bool alterado_ = false;
    bool saindo_ = false;
    bool preenchendo_ = false;
    FormWidget* form_;
    QCheckBox* salvarCliente_;
    QToolButton* busca_ = nullptr;
    TelefoneAutoCompleteClienteFormField* telefone_;
    TextFormFieldWidget* nome_;
    TextFormFieldWidget* cpfCnpj_;
    TextFormFieldWidget* ie_;
    ListaCardsEnderecos* enderecos_;
};
