#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/cliente/stores/cliente_store.h"
#include "app/modules/pdv/components/cliente_delivery/campo_requerido.h"

class ICidadeService;
class IClienteService;
class VendaClienteStore;

// What the customer and delivery pane knows and decides apart from its widgets: the customer
// of the form as the sale's snapshot opens it, the "Salvar cliente" switch, the addresses the
// cards list and the answer a confirmation gives.
class PdvClienteDeliveryController {
public:
    struct Entrada {
        std::shared_ptr<ICidadeService> cidadeService;
        // Where a new address starts: the shop's own city.
        std::optional<CidadeDto> cidadeEmpresa;
        std::shared_ptr<IClienteService> clienteService;
        QList<CampoRequerido> camposRequeridos;
        std::shared_ptr<VendaClienteStore> cliente;
        bool exibirPular = false;
        bool modoNotaFiscal = false;
    };

    explicit PdvClienteDeliveryController(Entrada entrada);

    const Entrada& entrada() const { return entrada_; }
    const std::shared_ptr<ClienteStore>& cliente() const { return cliente_; }
    bool salvarCliente() const { return salvarCliente_; }
    void setSalvarCliente(bool salvar) { salvarCliente_ = salvar; }
    bool cpfCnpjRequerido() const { return entrada_.camposRequeridos.contains(CampoRequerido::cpfCnpj); }
    // The search button stands aside while a registered customer is edited for a fiscal note.
    bool exibirBusca() const;

    // Fills the form's customer from the snapshot (reading a registered one by id) and sets
    // the switch. A failure leaves an empty customer and passes on.
    void init();
    // A customer picked by the search or the phone suggestions replaces the form's one.
    void substituirCliente(const std::optional<ClienteDto>& cliente);
    // After a search or a pick: the first address becomes the selected and main one.
    void selecionarPrimeiroEndereco();
    // The cards' addresses: the deleted ones go, except the sale's own selected address.
    void removerEnderecosDeletados();

    // The record the confirmation stores or sends on (no id while the switch is off).
    ClienteDto registroParaConfirmar() const;
    // Off the user-interface thread: registers or updates the record (switch on); else gives it
    // back untouched.
    ClienteDto gravar(const ClienteDto& registro) const;
    // The sale's snapshot of what was confirmed, with the selected address of the form.
    std::shared_ptr<VendaClienteStore> resposta(ClienteDto registro) const;

private:
    Entrada entrada_;
    std::shared_ptr<ClienteStore> cliente_ = std::make_shared<ClienteStore>();
    bool salvarCliente_ = true;
};
