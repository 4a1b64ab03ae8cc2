/*
 * Keeps what load() last read from the service, or the text of its failure, for a view that reads
 * it through the accessors once notified.
 */
#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/paf/services/i_registro_paf_nfce_service.h"
#include "app/shared/stores/observable_store.h"

// The identification dialog's records: the developer company and the application. Neither
// reads the database, so the load ends at once.
class IdentificacaoPAFNFCeController : public ObservableStore {
    Q_OBJECT
public:
    explicit IdentificacaoPAFNFCeController(std::shared_ptr<IRegistroPAFNFCeService> service, QObject* parent = nullptr)
        : ObservableStore(parent), service_(std::move(service)) {}

    // Empty until a first load() obtains the record; a later failed load leaves the earlier value.
    const std::optional<RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto>& desenvolvedora() const { return desenvolvedora_; }
    const std::optional<RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto>& aplicativo() const { return aplicativo_; }
    const std::optional<QString>& error() const { return error_; }

    void load();

private:
    // Shared ownership keeps the service alive as long as this controller.
    std::shared_ptr<IRegistroPAFNFCeService> service_;
    std::optional<RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto> desenvolvedora_;
    std::optional<RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto> aplicativo_;
    std::optional<QString> error_;
};
