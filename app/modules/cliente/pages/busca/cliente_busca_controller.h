#pragma once

#include <memory>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

class IClienteService;

// The customer list: the summaries of every customer, searched in memory as the operator
// types. Each word typed must match the name (accents and case ignored), the CPF or CNPJ
// (mask ignored on both sides) or the phone as stored.
class ClienteBuscaController : public IDefaultListController<ClienteSimplesDto> {
public:
    explicit ClienteBuscaController(std::shared_ptr<IClienteService> service);

    // Every live customer, by name.
    QList<ClienteSimplesDto> fetch() override;
    QList<ClienteSimplesDto> where(const QList<ClienteSimplesDto>& records, const QString& text) const override;
    // The folded name, the documents' letters and digits and the phone as stored, worked out
    // once per customer; each word typed is looked for in them.
    std::optional<PreparedSearch<ClienteSimplesDto>> preparedSearch() const override;
    // By the name trimmed, in lower case and without accents; no name first.
    void sort(QList<ClienteSimplesDto>& records) const override;
    // Opens the customer's registration on its full record, unless it is gone.
    void onTap(const ClienteSimplesDto& record) override;
    void addItem() override;

    // The full record of a summary; none when the customer was deleted meanwhile.
    std::optional<ClienteDto> buscarClienteCompleto(const ClienteSimplesDto& resumo) const;

private:
    std::shared_ptr<IClienteService> service_;
};
