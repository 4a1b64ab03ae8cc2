#pragma once

#include <QStringList>
#include <optional>

#include "app/modules/integracoes/delivery/services/i_venda_versoes_cloud.h"

// The cloud as a test sets it: whether the local copy is the latest and the copy it holds.
class CloudRoteirizada : public IVendaVersoesCloud {
public:
    bool atual = true;
    std::optional<VendaDto> copia;
    QStringList chamadas;

    bool validarVersoesVendasCloud(const VendaDto& venda) override {
        chamadas << QStringLiteral("versao ") + venda.base->id;
        return atual;
    }
    std::optional<VendaDto> buscarVersoesAtualizadasCloud(const VendaDto& venda) override {
        chamadas << QStringLiteral("buscar ") + venda.base->id;
        return copia;
    }
};
