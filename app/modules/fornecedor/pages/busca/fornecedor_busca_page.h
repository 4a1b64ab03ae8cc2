#pragma once

#include <memory>

#include "app/modules/fornecedor/pages/busca/fornecedor_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// The list of suppliers ("Fornecedores"): the trade name over the formatted CPF/CNPJ. In
// picking mode a tap closes it with the tapped FornecedorDto; otherwise a tap opens the
// supplier's form.
class FornecedorBuscaPage : public DefaultList<FornecedorDto> {
public:
    FornecedorBuscaPage(std::shared_ptr<FornecedorBuscaController> controller, bool selecionar, QWidget* parent = nullptr);

    // A supplier's row is keyed "Fornecedor " and its id.
    static QString chave(const FornecedorDto& fornecedor) { return QStringLiteral("Fornecedor ") + fornecedor.base->id; }
};
