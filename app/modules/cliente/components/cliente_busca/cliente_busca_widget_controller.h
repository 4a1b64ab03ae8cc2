/*
 * Adapts the generic entity search to ClienteDto: the base class keeps the choice and opens the
 * route, and the methods here only give its operations customer names.
 */
#pragma once

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_controller.h"

// The customer chosen in a customer search box.
class ClienteBuscaWidgetController : public EntidadeBusca<ClienteDto> {
    Q_OBJECT
public:
    inline static const QString kRotaBusca = QStringLiteral("/cliente/buscar");

    // The function given to the base supplies the chosen customer's text, its name.
    explicit ClienteBuscaWidgetController(AbrirRota abrirRota = {}, QObject* parent = nullptr)
        : EntidadeBusca(kRotaBusca, [](const ClienteDto& c) { return c.nome; }, std::move(abrirRota), parent) {}

    const std::optional<ClienteDto>& cliente() const { return escolha(); }
    void setCliente(std::optional<ClienteDto> cliente) { escolher(std::move(cliente)); }
    QCoro::Task<> selecionarCliente() { return selecionar(); }
};
