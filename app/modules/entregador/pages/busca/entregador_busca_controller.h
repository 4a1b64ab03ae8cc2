#pragma once

#include <atomic>
#include <memory>

#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

class IEntregadorService;
class IRovixService;

// The drivers' list: every live driver, searched in memory word by word (each word must match
// the name without accents, the CPF/CNPJ's letters and digits, or the phone). It also reads
// whether the driver app is on, for the "vinculado" badge.
class EntregadorBuscaController : public IDefaultListController<EntregadorConfigDto> {
public:
    EntregadorBuscaController(std::shared_ptr<IEntregadorService> service, std::shared_ptr<IRovixService> rovix);

    // The driver-app flag, then every live driver in name order.
    QList<EntregadorConfigDto> fetch() override;
    QList<EntregadorConfigDto> where(const QList<EntregadorConfigDto>& records, const QString& text) const override;
    // By name folded to lower case without accents.
    void sort(QList<EntregadorConfigDto>& records) const override;
    // Opens the driver's registration page with "rovix" as the list was given it.
    void onTap(const EntregadorConfigDto& record) override;
    void addItem() override;

    bool rovixHabilitado() const { return rovixHabilitado_; }
    // The registration page turned the app on or off: the rows shown from now on follow it
    // without the list being read again.
    void setRovixHabilitado(bool habilitado) { rovixHabilitado_ = habilitado; }
    // The list's own "rovix" argument, passed on to the registration page.
    void setRovixArgumento(bool rovix) { rovixArgumento_ = rovix; }

private:
    std::shared_ptr<IEntregadorService> service_;
    std::shared_ptr<IRovixService> rovix_;
    std::atomic<bool> rovixHabilitado_{false};
    bool rovixArgumento_ = false;
};
