#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/cliente/stores/cliente_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class ClienteBuscaController;
class ContaPagarReceberService;
class FinanceiroConfigService;
class ICidadeService;
class IClienteService;
class RecebimentoPagamentoStore;

// The customer registration's controller: the customer being edited (a new one until the page
// gives a record) and, for a stored one, its open instalments. A customer still owing an
// instalment is never deleted; a saved or deleted one is told to the list behind the page,
// which then closes.
class ClienteCadastroController : public IFormController {
    Q_OBJECT
public:
    ClienteCadastroController(std::shared_ptr<IClienteService> clientes, std::shared_ptr<ClienteBuscaController> lista,
                              std::shared_ptr<ICidadeService> cidades, std::shared_ptr<ContaPagarReceberService> contas,
                              std::optional<CidadeDto> cidadeEmpresa = std::nullopt,
                              std::shared_ptr<FinanceiroConfigService> financeiro = nullptr);
    ~ClienteCadastroController() override;

    const std::shared_ptr<ClienteStore>& clienteStore() const { return clienteStore_; }
    void setClienteStore(std::shared_ptr<ClienteStore> cliente) { clienteStore_ = std::move(cliente); }
    const std::shared_ptr<ICidadeService>& cidadeService() const { return cidades_; }
    // Where a new address of the customer starts.
    const std::optional<CidadeDto>& cidadeEmpresa() const { return cidadeEmpresa_; }

    // Of a stored customer: its instalments no receipt settled yet, by due date, as received today.
    void load() override;
    // The customer with its addresses in one transaction; an address whose city has no name
    // goes without it, so the database refuses the whole save.
    void save() override;
    // Refused with "Existem contas a receber deste cliente." at once while the page shows an
    // open instalment; the service refuses one written since, and the database a customer
    // with live sales.
    void deleteRecord() override;
    // A customer read from the table, with or without a creation time.
    bool canDelete() const override { return clienteStore_->armazenado(); }
    void afterSave() override;
    void afterDelete() override;

    const QList<std::shared_ptr<RecebimentoPagamentoStore>>& recebimentosPagamentos() const { return recebimentos_; }
    // The instalments' net amounts summed in whole cents.
    double valorTotalLiquidoRecebimentosPagamentos() const;

    // Opens the system's e-mail application on "mailto:<email>"; refused with "Não foi
    // possível abrir a aplicação de email." when nothing on the system opens it.
    static void launcherUrlEmail(const QString& email);

private:
    std::shared_ptr<IClienteService> clientes_;
    std::shared_ptr<ClienteBuscaController> lista_;
    std::shared_ptr<ICidadeService> cidades_;
    std::shared_ptr<ContaPagarReceberService> contas_;
    // The rates the open instalments are shown with; without it, none are charged.
    std::shared_ptr<FinanceiroConfigService> financeiro_;
    std::optional<CidadeDto> cidadeEmpresa_;
    std::shared_ptr<ClienteStore> clienteStore_ = std::make_shared<ClienteStore>();
    QList<std::shared_ptr<RecebimentoPagamentoStore>> recebimentos_;
    // What the last save stored, or the last delete deleted, for the user-interface thread.
    std::optional<ClienteSimplesDto> gravado_;
};
