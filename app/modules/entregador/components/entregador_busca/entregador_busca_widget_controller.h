/*
 * Specialises the shared search controller for drivers: it fixes the route to open and the text
 * shown for a choice, and puts driver names on the inherited choice calls.
 */
#pragma once

#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_controller.h"

// The delivery driver chosen in a driver search box.
class EntregadorBuscaWidgetController : public EntidadeBusca<EntregadorConfigDto> {
    Q_OBJECT
public:
    inline static const QString kRotaBusca = QStringLiteral("/configuracoes/entregador/buscar");

    // `abrirRota` may be left empty; a caller can pass a function to answer the route itself.
    explicit EntregadorBuscaWidgetController(AbrirRota abrirRota = {}, QObject* parent = nullptr)
        : EntidadeBusca(kRotaBusca, [](const EntregadorConfigDto& e) { return e.nome; }, std::move(abrirRota), parent) {}

    const std::optional<EntregadorConfigDto>& entregador() const { return escolha(); }
    void setEntregador(std::optional<EntregadorConfigDto> entregador) { escolher(std::move(entregador)); }
    QCoro::Task<> selecionarEntregador() { return selecionar(); }
};
