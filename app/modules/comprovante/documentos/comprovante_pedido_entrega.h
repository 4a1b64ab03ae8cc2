#pragma once

#include "app/modules/comprovante/documentos/comprovante_conferencia.h"

// The delivery order: the conference bill of a delivery, with what the driver collects.
class ComprovantePedidoEntrega : public ComprovanteConferencia {
public:
    ComprovantePedidoEntrega(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                             Dados dados)
        : ComprovanteConferencia(std::move(dadosEmpresa), std::move(impressora), logoHabilitada, std::move(dados), true) {}
};
