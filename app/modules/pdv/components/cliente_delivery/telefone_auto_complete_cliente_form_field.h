#pragma once

#include <functional>
#include <QPointer>
#include <memory>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/shared/components/type_ahead/type_ahead_field.h"

class IClienteService;

// "Telefone" with the registered customers whose phone holds what was typed listed under it
// (name and phone), read on a worker after the typing pause; picking one or pressing Enter on
// the only match hands that customer to the screen and moves on to the next field.
class TelefoneAutoCompleteClienteFormField : public TypeAheadField<ClienteDto> {
    Q_OBJECT
public:
    TelefoneAutoCompleteClienteFormField(std::shared_ptr<IClienteService> clienteService,
                                         std::function<void(const ClienteDto&)> onSelected,
                                         std::function<void(const QString&)> onChanged, const QString& textoInicial = {},
                                         QWidget* parent = nullptr);

private:
    // `campo` learns the field once built, so a pick can move the focus on from it.
    TelefoneAutoCompleteClienteFormField(std::shared_ptr<IClienteService> clienteService,
                                         std::function<void(const ClienteDto&)> onSelected,
                                         std::function<void(const QString&)> onChanged, const QString& textoInicial,
                                         QWidget* parent, std::shared_ptr<QPointer<QWidget>> campo);
};
