/*
 * Fits the shared search controller to suppliers by giving it the search route and a function that
 * shows a choice by its nomeFantasia. The named methods only forward to the base, which keeps the
 * choice.
 */
#pragma once

#include "app/modules/fornecedor/dtos/fornecedor_dto.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_controller.h"

// The supplier chosen in a supplier search box.
class FornecedorBuscaWidgetController : public EntidadeBusca<FornecedorDto> {
    Q_OBJECT
public:
    inline static const QString kRotaBusca = QStringLiteral("/configuracoes/fornecedor/buscar");

    explicit FornecedorBuscaWidgetController(AbrirRota abrirRota = {}, QObject* parent = nullptr)
        : EntidadeBusca(kRotaBusca, [](const FornecedorDto& f) { return f.nomeFantasia; }, std::move(abrirRota),
                        parent) {}

    // Holds no value while no supplier is chosen.
    const std::optional<FornecedorDto>& fornecedor() const { return escolha(); }
    void setFornecedor(std::optional<FornecedorDto> fornecedor) { escolher(std::move(fornecedor)); }
    QCoro::Task<> selecionarFornecedor() { return selecionar(); }
};
